#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace quayvale::inline engine {

struct WebResponse;

enum class ReachabilityStatus { Offline, PendingVerification, Error, Mismatch, Verified };

/// Asks a known address from time to time whether the internet can really be reached.
/// An unexpected answer is a `Mismatch`, as behind a captive portal. With no address set it is `Offline`.
class ReachabilityVerifier final : public Component {
public:
    ReachabilityStatus Status() const { return _status; }
    void SetCheckPeriod(float seconds) { _checkPeriod = seconds; }

    Event<ReachabilityStatus> StatusChanged;

private:
    void OnFrame() override;
    void Check();
    void OnAnswer(const WebResponse& response);
    void SetStatus(ReachabilityStatus status);

    ReachabilityStatus _status = ReachabilityStatus::PendingVerification;
    float _checkPeriod = 5;
    float _secondsToCheck = 0;
    bool _isChecking = false;
};

} // namespace quayvale::inline engine
