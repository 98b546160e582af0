#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::state {

struct InitializationInstructions;

/// Gets the sheets and the saved game, as the instructions say, and joins the two: the first half of the loading bar.
void AddFirstLoadingSequence(CommandBinding& sequence, const InitializationInstructions& instructions);

/// Binds both for every context and prepares the services that need them: the second half.
void AddSecondLoadingSequence(CommandBinding& sequence);

} // namespace quayvale::state
