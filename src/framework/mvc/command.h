#pragma once

#include "framework/mvc/instance_provider.h"
#include "framework/mvc/signal.h"

namespace quayvale::inline framework {

class CommandBinder;

enum class SignalExceptionType { COMMAND_VALUE_CONFLICT, COMMAND_VALUE_NOT_FOUND, COMMAND_NULL_INJECTION };

class SignalException : public std::logic_error {
public:
    SignalException(const std::string& message, SignalExceptionType kind) : logic_error(message), type(kind) {}

    SignalExceptionType type;
};

/// One step of logic, made anew for each dispatch of the signal it is bound to.
/// A command that finishes later calls `Retain` in `Execute` and `Release` when it is done; a sequence waits for it.
/// Its listeners end with it, so one that only waits for a signal must be retained or hold `shared_from_this()`.
class Command : public Injectable, public std::enable_shared_from_this<Command> {
public:
    virtual void Execute() = 0;

    void Retain() { _retained = true; }
    /// Runs the rest of the sequence before it returns. The command stays usable until the end of the frame.
    void Release();
    bool IsRetained() const { return _retained; }

protected:
    /// The signal's value of exactly this type: `Payload<std::shared_ptr<IOffer>>()`.
    template <class T>
    const T& Payload() const {
        return *static_cast<const T*>(FindPayload(TypeOf<T>()));
    }

    IInjectionBinder& Binder() const { return *_injectionBinder; }

private:
    friend class CommandBinder;

    const void* FindPayload(TypeId type) const;

    Inject<IInjectionBinder> _injectionBinder{this};
    Handle<CommandBinder> _commandBinder;
    SignalValues _values;
    bool _retained = false;
};

/// The commands that one signal runs, in the order of the `To` calls.
class CommandBinding {
public:
    template <class T>
    CommandBinding& To() {
        _factories.push_back([]() -> std::shared_ptr<Command> { return std::make_shared<T>(); });
        return *this;
    }

    /// Each command starts only when the one before it is released.
    CommandBinding& InSequence();
    /// The binding ends after its first complete run.
    CommandBinding& Once();

private:
    friend class CommandBinder;

    std::vector<std::shared_ptr<Command> (*)()> _factories;
    Handle<BaseSignal> _signal;
    bool _isSequence = false;
    bool _isOneOff = false;
};

/// Binds signals to commands. A context binds each signal once, with all of its commands.
class ICommandBinder {
public:
    virtual ~ICommandBinder() = default;

    template <class SignalClass>
    CommandBinding& Bind() {
        return Bind(Instances().GetInstance<SignalClass>());
    }

    virtual CommandBinding& Bind(BaseSignal& signal) = 0;
    virtual void Unbind(BaseSignal& signal) = 0;

private:
    virtual IInstanceProvider& Instances() const = 0;
};

} // namespace quayvale::inline framework
