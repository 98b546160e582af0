#pragma once

namespace quayvale::inline framework {
class CommandBinding;
}

namespace quayvale::shell {

/// Binds the steps from an empty scene to a running game. They wait, for many frames, while the loading screen works.
void BindStartChain(CommandBinding& start);

} // namespace quayvale::shell
