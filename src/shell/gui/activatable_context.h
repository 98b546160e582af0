#pragma once

namespace quayvale::shell {

/// A context that is on screen only part of the time. While it is not, it takes no popups.
class IActivatableContext {
public:
    virtual ~IActivatableContext() = default;

    virtual bool IsActive() const = 0;
};

} // namespace quayvale::shell
