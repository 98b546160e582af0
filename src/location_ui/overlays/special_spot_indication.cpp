#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/overlays/progress_bar_view.h"
#include "playfield/camera/camera.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/special_slots/special_slot_booster_view.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/gui/view_registry.h"
#include "shell/widgets/label_placement.h"
#include "shell/widgets/place_search.h"
#include "state/boosters/booster_controller.h"
#include "state/model/enumerations.h"
#include "state/model/feature_states.h"

#include <numeric>

namespace quayvale::location_ui {

namespace {

constexpr int LookAgainFrames = 30;
/// How many frames after one truck's looks the next truck's fall. It shares no factor with `LookAgainFrames`, so that
/// each of up to thirty trucks is looked for in frames of its own, and no frame casts for two.
constexpr int LookStride = 7;
static_assert(std::gcd(LookStride, LookAgainFrames) == 1);

float ShareOfTimeLeft(const state::BoosterState& booster) {
    const Ticks left = SaturatingSubtract(booster.TimerState->ExpireTimeTicks, Time::UtcNow());
    return std::max(static_cast<float>(left) / static_cast<float>(booster.Duration), 0.0f);
}

/// Keeps a bar over every special truck that is bought and parked. Bars are reused, never destroyed.
class SpecialSpotOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override { fields.Required("bar", _barTemplate); }

    void ModelUpdate(float deltaTime) override {
        std::size_t used = 0;
        for (const playfield::ISpecialSlotBoosterView* slot : _views->GetViews<playfield::ISpecialSlotBoosterView>()) {
            if (!slot->IsUnlocked()) {
                continue;
            }
            if (used == _bars.size()) {
                ProgressBarView& bar = _barTemplate->Instantiate<ProgressBarView>(&Object());
                _bars.emplace_back(&bar);
                _keepers.emplace_back(&bar.Object().RequireComponent<shell::LabelPlacement>());
                _sightings.emplace_back();
                _projections.emplace_back();
            }
            Show(used, *slot, deltaTime);
            ++used;
        }
        for (const Handle<ProgressBarView>& spare : std::span(_bars).subspan(used)) {
            spare->Object().SetActive(false);
        }
    }

private:
    void Show(std::size_t index, const playfield::ISpecialSlotBoosterView& slot, float deltaTime) {
        ProgressBarView& bar = *_bars[index];
        shell::LabelPlacement& keeper = *_keepers[index];
        const playfield::ISpecialSlotModel& truck = slot.Model();
        bar.Object().SetActive(!truck.IsMoving());
        if (const state::BoosterState* booster =
                state::FirstActiveBooster(*_boosters, state::BoosterType::HardCurrency)) {
            bar.ShowAdsBooster(ShareOfTimeLeft(*booster), booster->Multiplier);
        } else {
            bar.ShowGauge(slot.FillingValue(), slot.IsBoosted(), truck.SpecialCargoBonus());
        }
        bar.Animate(deltaTime);
        keeper.HangOver(_camera->WorldToScreenSpace(slot.IndicatorPosition()));
        // It speaks of the truck: it is seen while the truck is, beside it, and not while a building hides the truck.
        const Vec3 indicator = slot.IndicatorPosition();
        const std::array<Vec3, 8> corners = slot.TruckCorners();
        Vec3 middle{};
        for (const Vec3& corner : corners) {
            middle += corner / 8.0f;
        }
        // Where the truck is on screen is worked out again only when it or the view has moved.
        const std::optional<playfield::CameraView> view = _camera->CurrentView();
        std::optional<Projected>& projected = _projections[index];
        if (!view || !projected || projected->view != *view || projected->indicator != indicator ||
            projected->corners != corners) {
            const Vec2 point = _camera->WorldToScreenSpace(indicator);
            Rect truck{point, point};
            for (const Vec3& corner : corners) {
                const Vec2 shown = _camera->WorldToScreenSpace(corner);
                truck = truck.Union(Rect{shown, shown});
            }
            projected = Projected{indicator, corners, view.value_or(playfield::CameraView{}), truck};
        }
        const Rect parked = projected->parked;
        // Buildings stand still: while the view does, it is looked for again only twice a second, for what else passes,
        // each truck in its own frames. A view that has just moved is looked at again in the next frame, once it has
        // settled. A truck whose middle is off the screen has no gauge, in sight or not (the stand gives none a place
        // there): it is not looked for until it comes back, and then at once.
        Sighting& sighting = _sightings[index];
        const bool isOffScreen =
            shell::IsOwnerOutOfSight({.owner = parked, .screen = Application::Current().SafeArea()});
        const bool isBack = std::exchange(sighting.isOffScreen, isOffScreen) && !isOffScreen;
        const bool moved = sighting.truck != parked;
        if (!isOffScreen && (moved || sighting.isSettling || isBack ||
                             (Time::FrameCount() - static_cast<int>(index) * LookStride) % LookAgainFrames == 0)) {
            const Ray ray = _camera->ScreenPointToRay(_camera->WorldToScreenSpace(middle));
            sighting = {parked, moved, false, slot.IsTruckFirstAlong(ray)};
        }
        keeper.BelongTo(sighting.isInSight ? std::optional(parked) : std::nullopt);
    }

    Inject<shell::IViewRegistry> _views{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<playfield::ICameraTransformationProvider> _camera{this};
    const Template* _barTemplate = nullptr;
    std::vector<Handle<ProgressBarView>> _bars;
    std::vector<Handle<shell::LabelPlacement>> _keepers;
    /// Where each bar's truck was on screen when it was last looked for, whether it had just moved there, whether its
    /// middle is off the screen now, and whether it was in sight when it was last looked for.
    struct Sighting {
        Rect truck{};
        bool isSettling = false;
        bool isOffScreen = false;
        bool isInSight = false;
    };
    std::vector<Sighting> _sightings;
    /// Where each bar's truck was found on screen, and from what.
    struct Projected {
        Vec3 indicator{};
        std::array<Vec3, 8> corners{};
        playfield::CameraView view;
        Rect parked{};
    };
    std::vector<std::optional<Projected>> _projections;
};

const ComponentType<SpecialSpotOverlayMV> specialSpotOverlayType;

class SpecialSpotIndicationMediator final : public Injectable {
public:
    void PostConstruct() override {
        _createOverlay->Dispatch(
            shell::MakeOverlay<SpecialSpotOverlayMV>(nullptr, "OverlayPrefabs/SpecialSpotOverlayMV"));
    }

private:
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
};

} // namespace

void BindSpecialSpotIndicationMediator(IInjectionBinder& binder) {
    binder.Bind<SpecialSpotIndicationMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
