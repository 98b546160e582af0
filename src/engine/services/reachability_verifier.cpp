/*
 * Counts down between checks, sends one web request at a time, and turns its answer into a status
 * that listeners hear about only when it changes.
 */
#include "engine/services/reachability_verifier.h"

#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/services/services.h"

namespace quayvale::inline engine {

void ReachabilityVerifier::OnFrame() {
    // The countdown stands still while a request is out, so a full period passes after the answer,
    // however late it comes.
    if (_isChecking) {
        return;
    }
    _secondsToCheck -= Time::UnscaledDelta();
    if (_secondsToCheck <= 0) {
        _secondsToCheck = _checkPeriod;
        Check();
    }
}

void ReachabilityVerifier::Check() {
    std::string address = Application::Current().Settings().GetString("reachability.url");
    if (address.empty()) {
        SetStatus(ReachabilityStatus::Offline);
        return;
    }
    // Set before sending, so that an answer given during `Send` would still clear it.
    _isChecking = true;
    Services::Current().web->Send({.url = std::move(address)}, {this, &ReachabilityVerifier::OnAnswer});
}

void ReachabilityVerifier::OnAnswer(const WebResponse& response) {
    _isChecking = false;
    if (response.IsNetworkError()) {
        SetStatus(ReachabilityStatus::Error);
        return;
    }
    const std::string expected = Application::Current().Settings().GetString("reachability.expected");
    const bool isGenuine = response.IsSuccess() && Trim(response.body) == expected;
    SetStatus(isGenuine ? ReachabilityStatus::Verified : ReachabilityStatus::Mismatch);
}

void ReachabilityVerifier::SetStatus(ReachabilityStatus status) {
    // The new status is stored before the event, so listeners calling `Status()` already see it.
    if (std::exchange(_status, status) != status) {
        StatusChanged.Raise(status);
    }
}

} // namespace quayvale::inline engine
