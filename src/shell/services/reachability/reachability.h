#pragma once

namespace quayvale::shell {

class IInternetReachabilityVerifier {
public:
    virtual ~IInternetReachabilityVerifier() = default;

    /// False until a check has succeeded, and behind a captive portal.
    virtual bool IsInternetReachable() const = 0;
};

} // namespace quayvale::shell
