/*
 * Keeps track of which happy hours are running and answers questions about them. At start-up the
 * controller opens the windows that are due and puts the coming ones on a waiting list, which a
 * poll then checks. An opened window moves to the running list, and a timer takes it off again at
 * its end. The requirement looks up ids in that running list, while the view provider separately
 * finds a happy hour's look in an asset.
 */
#include "economy/happy_hour/happy_hour.h"

#include "economy/happy_hour/happy_hour_composition.h"
#include "economy/happy_hour/happy_hour_config.h"
#include "economy/happy_hour/happy_hour_signals.h"
#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "shell/loop/clock.h"
#include "shell/loop/timers.h"
#include "shell/loop/update_controller.h"
#include "state/requirements/requirement.h"

namespace quayvale::economy {

namespace {

// A window can open about this much later than its start or the moment its requirement is met.
constexpr float PollSeconds = 5;
constexpr std::string_view ConfigurationCollectionPath = "Playfield/Common/HappyHourViewConfigurations";

/// Opens the windows by polling, since a requirement may be met at any time, and closes each by a timer.
class HappyHourController final : public IHappyHourController, public Injectable {
public:
    void PostConstruct() override {
        for (const HappyHourData& window : _sheet->GetConfigData()) {
            if (IsDue(window)) {
                Open(window);
            } else if (window.EndDate >= _clock->Ticks()) {
                // Also takes a window that has begun but whose requirement is not met yet. One
                // that has already ended goes on neither list.
                _scheduled.push_back(window);
            }
        }
        if (!_scheduled.empty()) {
            _updates->Register({this, &HappyHourController::OpenDueWindows}, PollSeconds);
        }
    }

    const std::vector<HappyHourData>& GetRunningHappyHours() const override { return _running; }

    bool IsHappyHourRunning(std::string_view id) const override {
        return std::ranges::count(_running, id, &HappyHourData::Id) > 0;
    }

private:
    bool IsDue(const HappyHourData& window) const {
        const Ticks now = _clock->Ticks();
        // Both ends are excluded: a window from 100 to 200 can be due from 101 to 199. A due
        // window therefore has time left for the timer in `Open`.
        if (now <= window.StartDate || now >= window.EndDate) {
            return false;
        }
        return !window.Requirement ||
               _requirements->GetRequirementState(*window.Requirement) == state::RequirementState::Fulfilled;
    }

    void OpenDueWindows() {
        // Goes backwards because erasing shifts the later entries down: with index 2 gone, the old
        // 3 becomes 2, but it was already checked.
        for (auto index = std::ssize(_scheduled) - 1; index >= 0; --index) {
            if (IsDue(_scheduled[index])) {
                // A copy, since the erase below destroys the entry.
                const HappyHourData window = _scheduled[index];
                _scheduled.erase(_scheduled.begin() + index);
                Open(window);
                // Sent after `Open`, so listeners already find the window among the running ones.
                _started->Dispatch(window);
            }
        }
    }

    void Open(const HappyHourData& window) {
        _running.push_back(window);
        // At 150 a window that ends at 200 gets 50 ticks. The callback holds its own copy because
        // the parameter may refer to a local that is gone when the timer fires.
        _timers->AddAndRunTimer(window.EndDate - _clock->Ticks(), {this, [this, window] { Close(window); }});
    }

    void Close(const HappyHourData& window) {
        // Searches for the whole window, not the id, which several windows may share. The result
        // is erased unchecked, so the window must still be on the list; nothing but this method
        // takes windows off it.
        _running.erase(std::ranges::find(_running, window));
        _finished->Dispatch(window);
    }

    Inject<shell::IClock> _clock{this};
    Inject<IHappyHourConfig> _sheet{this};
    Inject<shell::ITimerController> _timers{this};
    Inject<shell::IUpdateController> _updates{this};
    Inject<state::IRequirementContoller> _requirements{this};
    Inject<HappyHourStartedSignal> _started{this};
    Inject<HappyHourFinishedSignal> _finished{this};
    std::vector<HappyHourData> _scheduled;
    std::vector<HappyHourData> _running;
};

/// Lets a requirement ask that a happy hour be running, or that it be not.
class HappyHourRequirement final : public state::IRequirement, public Injectable {
public:
    state::RequirementState GetRequirememtState(const state::RequirementData& data) const override {
        if (!EqualsIgnoringCase(data.ObservedProperty, "Running")) {
            return state::RequirementState::Undefined;
        }
        // The property name is matched in any case, but the id must match exactly.
        return data.StateFor(_happyHours->IsHappyHourRunning(data.ObservedDefinition));
    }

private:
    Inject<IHappyHourController> _happyHours{this};
};

struct HappyHourViewConfigurationCollection final : Asset {
    void Describe(Fields& fields) override { fields("configurations", Configurations); }

    std::vector<HappyHourViewConfiguration> Configurations;
};

class HappyHourViewConfigurationProvider final : public IHappyHourViewConfigurationProvider {
public:
    const HappyHourViewConfiguration* GetGroupConfiguration(std::string_view type) const override {
        // A collection that fails to load gives the same answer as a happy hour without a look.
        const auto* looks = Resources::Load<HappyHourViewConfigurationCollection>(ConfigurationCollectionPath);
        if (looks == nullptr) {
            return nullptr;
        }
        const auto found = std::ranges::find(looks->Configurations, type, &HappyHourViewConfiguration::Type);
        // Points into the loaded asset, so callers must not delete it. If a type is listed twice,
        // the first entry wins.
        return found != looks->Configurations.end() ? &*found : nullptr;
    }
};

const state::RequirementKind<HappyHourRequirement> happyHourKind("HappyHour");
const AssetType<HappyHourViewConfigurationCollection> happyHourViewsType;

} // namespace

void HappyHourViewConfiguration::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields("localizationTag", LocalizationTag);
    fields("thumbnail", Thumbnail);
}

void HappyHourComposition::Compose() {
    Bind<IHappyHourViewConfigurationProvider>().To<HappyHourViewConfigurationProvider>().ToSingleton().CrossContext();
    Bind<IHappyHourController>().To<HappyHourController>().ToSingleton().CrossContext();
}

} // namespace quayvale::economy
