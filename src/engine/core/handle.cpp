/*
 * Keeps a heap flag that outlives the object, made when a token is first asked for and set to
 * false when the tracked life ends.
 */
#include "engine/core/handle.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quayvale::inline engine {

Trackable::~Trackable() {
    if (_alive) {
        *_alive = false;
    }
}

Trackable::Token Trackable::LifeToken() const {
    if (!_alive) {
        _alive = std::make_shared<bool>(true);
    }
    return _alive;
}

void Trackable::Expire() {
    // Makes the flag if nobody has asked yet, so that tokens taken after this also read false.
    LifeToken();
    *_alive = false;
}

void Trackable::Renew() {
    if (_alive) {
        *_alive = false;
        _alive = nullptr;
    }
}

void ThrowEmptyHandle(std::string_view typeName) {
    throw std::logic_error(fmt::format("The {} was never set or has been destroyed.", typeName));
}

void ThrowNotTrackable(std::string_view typeName) {
    throw std::logic_error(fmt::format("This {} does not derive from Trackable.", typeName));
}

} // namespace quayvale::inline engine
