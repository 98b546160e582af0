/*
 * Lets a command report that it is done and look up the values its signal carried, and sets how a
 * binding runs its commands.
 */
#include "framework/mvc/command.h"

#include "framework/mvc/command_binder.h"

#include <fmt/format.h>

#include <algorithm>

namespace quayvale::inline framework {

void Command::Release() {
    // The flag must fall first, because `ReleaseCommand` returns at once for a command that is
    // still retained.
    _retained = false;
    if (_commandBinder) {
        _commandBinder->ReleaseCommand(*this);
    }
}

const void* Command::FindPayload(TypeId type) const {
    const auto found = std::ranges::find(_values, type, &SignalValue::type);
    if (found == _values.end()) {
        throw SignalException(
            fmt::format("Could not find an unused injectable value to inject in to Command: {} for Type: {}",
                        ClassNameOf(*this), type->name),
            SignalExceptionType::COMMAND_VALUE_NOT_FOUND);
    }
    return found->value.get();
}

CommandBinding& CommandBinding::InSequence() {
    _isSequence = true;
    return *this;
}

CommandBinding& CommandBinding::Once() {
    _isOneOff = true;
    return *this;
}

} // namespace quayvale::inline framework
