/*
 * Puts the engine's reachability verifier on a scene object of its own and offers its result in
 * two ways: as a query and as a signal. Both use the same test, so a listener and a caller cannot
 * be told different things about one status.
 */
#include "shell/services/reachability/reachability_composition.h"

#include "engine/scene/scene_object.h"
#include "engine/services/reachability_verifier.h"
#include "shell/services/reachability/reachability.h"
#include "shell/services/reachability/reachability_signals.h"

namespace quayvale::shell {

namespace {

constexpr float CheckPeriodSeconds = 5;

/// Owns the engine's verifier and tells the game what it finds.
class InternetReachabilityWrapper final : public IInternetReachabilityVerifier, public Injectable {
public:
    void PostConstruct() override {
        _verifier = &SceneObject::Create("Internet Reachability GO").AddComponent<ReachabilityVerifier>();
        _verifier->SetCheckPeriod(CheckPeriodSeconds);
        // The status is reduced to a bool here, so a change between two statuses that are both not
        // Verified sends false a second time.
        _verifier->StatusChanged.Subscribe(this, [this] { _statusChanged->Dispatch(IsInternetReachable()); });
    }

    bool IsInternetReachable() const override {
        // An empty handle, as before PostConstruct, counts as unreachable.
        return _verifier && _verifier->Status() == ReachabilityStatus::Verified;
    }

private:
    Inject<InternetReachabilityStatusChangedSignal> _statusChanged{this};
    Handle<ReachabilityVerifier> _verifier;
};

} // namespace

void InternetReachabilityVerifierComposition::Compose() {
    Bind<IInternetReachabilityVerifier>().To<InternetReachabilityWrapper>().ToSingleton().CrossContext();
}

} // namespace quayvale::shell
