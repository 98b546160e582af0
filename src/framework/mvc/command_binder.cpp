/*
 * Runs the commands bound to a signal when it is dispatched. `ReactTo` finds the binding and hands
 * positions to `Step`, which makes, fills and executes one command each. `ReleaseCommand` then
 * drops the command and, in a sequence, calls `Step` for the next position. A command that retains
 * itself waits in `_activeCommands` until its `Release` leads back here. The position one past the
 * last command stands for the end of a run, where a one-off binding is unbound.
 */
#include "framework/mvc/command_binder.h"

#include "engine/scene/scene.h"
#include "framework/mvc/binding_registry.h"

#include <fmt/format.h>

#include <algorithm>

namespace quayvale::inline framework {
namespace {

/// Keeps released commands until the frame is over: one that releases itself from a callback is still running.
class ReleasedCommands final : public SceneSystem {
public:
    // The member is empty before the old commands end, so a destructor that releases another
    // command adds to a fresh vector.
    void BeforeFrame() override { std::exchange(commands, {}); }

    std::vector<std::shared_ptr<Command>> commands;
};

// Payloads are looked up by type alone, so two of one type would be ambiguous, and `Payload` would
// dereference a null one.
void CheckValues(const Command& command, const SignalValues& values) {
    for (const SignalValue& value : values) {
        if (std::ranges::count(values, value.type, &SignalValue::type) > 1) {
            throw SignalException(
                fmt::format(
                    "SignalCommandBinder: You have attempted to map more than one value of type: {} in Command: "
                    "{}. Only the first value of a type will be injected. You may want to place your values in "
                    "a VO, instead.",
                    value.type->name, ClassNameOf(command)),
                SignalExceptionType::COMMAND_VALUE_CONFLICT);
        }
        if (!value.value) {
            throw SignalException(
                fmt::format(
                    "SignalCommandBinder attempted to bind a null value from a signal to Command: {} to type: {}",
                    ClassNameOf(command), value.type->name),
                SignalExceptionType::COMMAND_NULL_INJECTION);
        }
    }
}

} // namespace

CommandBinding& CommandBinder::Bind(BaseSignal& signal) {
    std::shared_ptr<CommandBinding>& binding = _bindings[&signal];
    if (binding) {
        throw BinderException::Conflict(ClassNameOf(signal));
    }
    binding = std::make_shared<CommandBinding>();
    binding->_signal = &signal;
    signal.AddBaseListener({this, &CommandBinder::ReactTo});
    return *binding;
}

void CommandBinder::Unbind(BaseSignal& signal) {
    // Steps under way share the ownership of the binding, so a run that unbinds its own signal can
    // still finish.
    _bindings.erase(&signal);
    signal.RemoveBaseListener(MethodId(this, &CommandBinder::ReactTo));
}

void CommandBinder::UnbindAll() {
    // `Unbind` erases from `_bindings`, so the loop walks a map that was moved out. A signal that
    // has already ended leaves an empty handle.
    for (const auto& [key, binding] : std::exchange(_bindings, {})) {
        if (binding->_signal) {
            Unbind(*binding->_signal);
        }
    }
}

void CommandBinder::ReleaseCommand(Command& command) {
    const auto found =
        std::ranges::find(_activeCommands, &command, [](const auto& active) { return active.command.get(); });
    // A command that released itself inside `Execute` is no longer found when `Step` calls this
    // again, so a sequence does not advance twice.
    if (command.IsRetained() || found == _activeCommands.end()) {
        return;
    }
    // Taken out before `Step` runs, since that changes `_activeCommands` and would invalidate
    // `found`.
    const ActiveCommand released = std::move(*found);
    _activeCommands.erase(found);
    Scene::Current().System<ReleasedCommands>().commands.push_back(released.command);
    if (released.binding->_isSequence) {
        Step(released.binding, released.position + 1, command._values);
    }
}

void CommandBinder::ReactTo(BaseSignal* signal, const SignalValues& values) {
    const auto found = _bindings.find(signal);
    if (found == _bindings.end()) {
        return;
    }
    const BindingPointer binding = found->second;
    // With three commands, the loop runs positions 0 to 3, and 3 only ends the run. A sequence
    // starts position 0 here, and `ReleaseCommand` asks for 1, 2 and 3.
    const std::size_t lastPosition = binding->_isSequence ? 0 : binding->_factories.size();
    for (std::size_t position = 0; position <= lastPosition; ++position) {
        Step(binding, position, values);
    }
}

void CommandBinder::Step(const BindingPointer& binding, std::size_t position, const SignalValues& values) {
    if (position == binding->_factories.size()) {
        if (binding->_isOneOff && binding->_signal) {
            Unbind(*binding->_signal);
        }
        return;
    }

    const std::shared_ptr<Command> command = binding->_factories[position]();
    CheckValues(*command, values);
    // Set before the injection, so that `PostConstruct` can already read the payload.
    command->_commandBinder = this;
    command->_values = values;
    _instances.InjectInto(*command);

    // Listed before `Execute`, because a `Release` inside it must find the command.
    _activeCommands.push_back({command, binding, position});
    try {
        command->Execute();
    } catch (...) {
        // Other commands may have come and gone during `Execute`, so the entry is searched for
        // again and may be missing.
        std::erase_if(_activeCommands, [&](const auto& active) { return active.command == command; });
        throw;
    }
    ReleaseCommand(*command);
}

} // namespace quayvale::inline framework
