/*
 * Shows the running happy hours with their remaining time. The mediator listens for starts and
 * finishes and rebuilds the list from the controller each time, while the overlay only refreshes
 * the countdown of the entries it finds there. Both hold the same context, which is how a rebuilt
 * list reaches the overlay without a new one being created.
 */
#include "economy/happy_hour/happy_hour.h"
#include "economy/happy_hour/happy_hour_signals.h"
#include "engine/assets/registry.h"
#include "shell/gui/gui_parameters.h"
#include "shell/loop/clock.h"
#include "shell/loop/timers.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

struct HappyHourContext final : BindingContext {
    Property<std::string> LocalizationTag{this, "LocalizationTag"};
    Property<const Sprite*> Thumbnail{this, "Thumbnail"};
    Property<std::string> DurationLeft{this, "DurationLeft"};
    Property<Ticks> FinishTick{this, "FinishTick"};
};

struct HappyHourOverlayContext final : BindingContext {
    Collection<std::shared_ptr<HappyHourContext>> HappyHours{this, "HappyHours"};
};

/// Counts down the happy hours that are running.
class HappyHourOverlayMV final : public shell::OverlayMV {
public:
    void Initialize(const ContextPtr& context) override {
        // The cast leaves null for a context of another type, and `ModelUpdate` then does nothing.
        _context = std::dynamic_pointer_cast<HappyHourOverlayContext>(context);
    }

    void ModelUpdate(float /*deltaTime*/) override {
        if (!_context) {
            return;
        }
        for (const auto& entry : _context->HappyHours) {
            // Worked out anew from the finish time and the clock, so no error adds up over the
            // updates and a jump of the clock shows at once.
            entry->DurationLeft = _timeFormat->FormatTime(entry->FinishTick() - _clock->Ticks());
        }
    }

private:
    Inject<shell::IClock> _clock{this};
    Inject<shell::ITimeFormatProvider> _timeFormat{this};
    std::shared_ptr<HappyHourOverlayContext> _context;
};

const ComponentType<HappyHourOverlayMV> overlayType;

/// Gives a location its list of happy hours when the first one runs. The list then stays, even when it is empty.
class HappyHourMediator final : public Injectable {
public:
    void PostConstruct() override {
        _started->AddListener(this, &HappyHourMediator::ShowOverlay);
        _finished->AddListener(this, &HappyHourMediator::UpdateEntries);
        // Covers happy hours that were already running before the listeners were added, for which
        // no start signal would arrive here.
        if (!_happyHours->GetRunningHappyHours().empty()) {
            ShowOverlay();
        }
    }

private:
    void ShowOverlay() {
        // The overlay is requested only once. Later starts find the context in place and just
        // refill its list.
        if (!_context) {
            _context = std::make_shared<HappyHourOverlayContext>();
            _createOverlay->Dispatch(
                shell::MakeOverlay<HappyHourOverlayMV>(_context, "OverlayPrefabs/HappyHourOverlayMV"));
        }
        UpdateEntries();
    }

    void UpdateEntries() {
        // A finish can be signalled before this mediator has shown anything, and then there is no
        // list to update.
        if (!_context) {
            return;
        }
        std::vector<std::shared_ptr<HappyHourContext>> entries;
        for (const economy::HappyHourData& happyHour : _happyHours->GetRunningHappyHours()) {
            // A happy hour without a configured look is left out of the list, though it is still
            // running.
            if (const auto* look = _looks->GetGroupConfiguration(happyHour.Id)) {
                // The reference is to the shared object, not to the vector's slot, so it would
                // survive the vector growing.
                HappyHourContext& entry = *entries.emplace_back(std::make_shared<HappyHourContext>());
                entry.LocalizationTag = look->LocalizationTag;
                entry.Thumbnail = look->Thumbnail;
                entry.FinishTick = happyHour.EndDate;
            }
        }
        // Replaces the whole list in one step with new entries. Their `DurationLeft` is not set
        // here: the overlay fills it in at its next update.
        _context->HappyHours.Assign(std::move(entries));
    }

    Inject<economy::IHappyHourController> _happyHours{this};
    Inject<economy::IHappyHourViewConfigurationProvider> _looks{this};
    Inject<economy::HappyHourStartedSignal> _started{this};
    Inject<economy::HappyHourFinishedSignal> _finished{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    std::shared_ptr<HappyHourOverlayContext> _context;
};

} // namespace

void HappyHourComposition::Compose() {
    Bind<HappyHourMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::state
