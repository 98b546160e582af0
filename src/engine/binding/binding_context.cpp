/*
 * Members chain themselves into their source as they are constructed, and are found there by name.
 */
#include "engine/binding/binding_context.h"

namespace quayvale::inline engine {

BindingMember::BindingMember(BindingSource* owner, std::string_view name)
    : _name(name), _next(std::exchange(owner->_firstMember, this)) {}

// The member constructed last is met first, so it wins over an earlier one of the same name.
BindingMember* BindingSource::FindMember(std::string_view name) {
    BindingMember* member = _firstMember;
    while (member != nullptr && member->_name != name) {
        member = member->_next;
    }
    return member;
}

void BindingSource::OnPropertyChanged(std::string_view name) {
    if (BindingMember* member = FindMember(name)) {
        member->Changed.Raise();
    }
}

} // namespace quayvale::inline engine
