#pragma once

#include "framework/mvc/command.h"

#include <map>

namespace quayvale::inline framework {

/// Runs a context's commands when their signals are dispatched, and keeps those that have retained themselves.
class CommandBinder final : public ICommandBinder, public virtual Trackable {
public:
    explicit CommandBinder(IInstanceProvider& instances) : _instances(instances) {}

    using ICommandBinder::Bind;
    CommandBinding& Bind(BaseSignal& signal) override;
    void Unbind(BaseSignal& signal) override;
    void UnbindAll();

    /// Does nothing while the command is retained.
    void ReleaseCommand(Command& command);

private:
    using BindingPointer = std::shared_ptr<const CommandBinding>;

    struct ActiveCommand {
        std::shared_ptr<Command> command;
        BindingPointer binding;
        std::size_t position = 0;
    };

    IInstanceProvider& Instances() const override { return _instances; }
    void ReactTo(BaseSignal* signal, const SignalValues& values);
    void Step(const BindingPointer& binding, std::size_t position, const SignalValues& values);

    IInstanceProvider& _instances;
    std::map<BaseSignal*, std::shared_ptr<CommandBinding>> _bindings;
    std::vector<ActiveCommand> _activeCommands;
};

} // namespace quayvale::inline framework
