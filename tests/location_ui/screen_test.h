#pragma once

#include "engine/binding/context_holder.h"
#include "support/game_test.h"

namespace quayvale::test {

/// The game after its tutorial, with ways to look at a location's screens.
class ScreenTest : public GameTest {
protected:
    ScreenTest() { SkipTutorial(); }

    bool Shows(std::string_view name) const { return Player().Locate(name).has_value(); }

    /// Waits for whatever the button opens to come to rest.
    void Press(std::string_view name) const {
        Player().Press(name);
        Player().Wait(0.6);
    }

    /// The first context of this class that a screen of the location holds, shown or not.
    template <class T>
    T& ContextOf(int locationIndex = 0) const {
        const SceneObject& root = Location(locationIndex).GetContextView();
        for (const ContextHolder* holder : root.GetComponentsInChildren<ContextHolder>(Inactive::Include)) {
            if (const auto context = holder->ContextAs<T>()) {
                return *context;
            }
        }
        throw std::logic_error(fmt::format("No screen has a {}", TypeName<T>()));
    }
};

} // namespace quayvale::test
