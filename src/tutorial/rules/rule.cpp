/*
 * Sends an objective's id out by signal, except in module A.
 */
#include "tutorial/rules/rule.h"

namespace quayvale::tutorial {

void Rule::StartObjective(std::string id) const {
    if (!IsModuleA()) {
        _setNewObjective->Dispatch(std::move(id));
    }
}

} // namespace quayvale::tutorial
