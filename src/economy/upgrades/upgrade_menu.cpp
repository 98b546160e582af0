/*
 * Carries the values of an UpgradeMenuContext to the upgrade screen. Initialize takes a context
 * and subscribes to it; from then on a raised UpdateStatsIndicator refreshes the picture and the
 * stat rows, while ModelUpdate keeps the operating time current and lets both level bars creep
 * towards the context's progress. Data also flows back: the remaining time and the availability of
 * the time rows are worked out here and written into the context.
 */
#include "economy/upgrades/upgrade_menu.h"

#include "economy/upgrades/upgrade_menu_context.h"
#include "engine/assets/registry.h"
#include "location_ui/upgrade_widgets/group_parameter_view.h"
#include "shell/icons/icon_provider.h"
#include "shell/loop/timers.h"
#include "shell/services/ads/ads_provider.h"
#include "state/offers/offer.h"

namespace quayvale::economy {

namespace {

// In bar lengths: a bar going from 0 to 1 takes 1 / 1.75, about 0.57 seconds.
constexpr float FillPerSecond = 1.75f;

const ComponentType<UpgradeMenuMV> upgradeMenuType;

} // namespace

void UpgradeMenuMV::Describe(Fields& fields) {
    MenuMV::Describe(fields);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("statRows", _statRows);
}

void UpgradeMenuMV::Initialize(const ContextPtr& context) {
    auto menu = std::dynamic_pointer_cast<UpgradeMenuContext>(context);
    // The mediator hands over the same context again and again; taking it twice would subscribe
    // the handlers twice.
    if (!menu || menu == _context) {
        return;
    }
    _context = std::move(menu);
    _context->UpdateStatsIndicator.Subscribe(this, &UpgradeMenuMV::UpdateStatIndicators);
    _context->NextEntitySelected.Subscribe(this, &UpgradeMenuMV::SnapBars);
    _context->PreviousEntitySelected.Subscribe(this, &UpgradeMenuMV::SnapBars);
}

void UpgradeMenuMV::OnDisabled() {
    MenuMV::OnDisabled();
    LevelFill = 0;
    NextLevelFill = 0;
}

void UpgradeMenuMV::ModelUpdate(float deltaTime) {
    if (_context) {
        UpdateOperatingTime();
        MoveBars(FillPerSecond * deltaTime);
    }
}

void UpgradeMenuMV::UpdateStatIndicators() {
    Preview = _icons->LoadEntitySprite(_context->UpgradableEntity->EntityId());
    // Rows without a stat are hidden, and stats beyond the last row are not shown.
    for (std::size_t row = 0; row < _statRows.size(); ++row) {
        const bool isUsed = row < _context->UpgradeStats.size();
        _statRows[row]->Object().SetActive(isUsed);
        if (isUsed) {
            _statRows[row]->Set(_context->UpgradeStats[row]);
        }
    }
    UpdateOperatingTime();
}

void UpgradeMenuMV::UpdateOperatingTime() {
    const auto* crane = dynamic_cast<const ITimedUpgradableEntity*>(_context->UpgradableEntity.Get());
    if (crane == nullptr || !_context->UsesRemainingTime()) {
        return;
    }
    const Ticks left = crane->CurrentRemainingTime();
    // With 30 of 120 ticks left this is 0.25.
    _context->RemainingTimeNormalized =
        InverseLerp(0, static_cast<float>(crane->MaxRemainingTime()), static_cast<float>(left));
    _context->RemainingTimeString = left > 0 ? _timeFormat->FormatTime(left) : "";
    for (const auto& row : _context->TimerAdds) {
        const state::IOffer* offer = row->TimeAddOffer.get();
        // A free row depends on an ad being ready instead of on money. This can change while the
        // screen is open, so it is asked anew at each update.
        row->IsTimeAddAvailable =
            offer != nullptr && offer->InnerRequirements() &&
            (row->GetCostType() == CostType::Free ? _ads->GetRVAvailable() : offer->IsAffordable());
    }
}

void UpgradeMenuMV::MoveBars(float maxStep) {
    LevelFill = MoveTowards(LevelFill(), _context->LevelProgressNormalized(), maxStep);
    NextLevelFill = MoveTowards(NextLevelFill(), _context->BoostedLevelProgressNormalized(), maxStep);
}

void UpgradeMenuMV::SnapBars() {
    // A step of 1 spans the whole bar. The target must already be that of the new page, so this
    // relies on the mediator's handler of the same event, subscribed earlier, having run first.
    MoveBars(1);
}

} // namespace quayvale::economy
