#pragma once

#include "framework/mvc/signal.h"
#include "state/startup/initialization_instructions.h"

namespace quayvale::state {

struct StartLoadingSequenceSignal : Signal<InitializationInstructions> {};
struct ConfigurationResolvedSignal : Signal<std::shared_ptr<ParsedConfigurationCollection>> {};
struct GameStateResolvedSignal : Signal<std::shared_ptr<GameState>> {};
struct InitializationPrerequisitesResolvedSignal
    : Signal<std::shared_ptr<GameState>, std::shared_ptr<ParsedConfigurationCollection>, InitializationInstructions> {};

/// From 0 to 1.
struct LoadingSequenceProgressedSignal : Signal<float> {};
struct LoadingSequenceCompletedSignal : Signal<> {};
/// A line for developers about what is being loaded.
struct CreateLoadingToastSignal : Signal<std::string> {};
/// Raised in every frame in which the loading bar is full.
struct LoadingAnimationCompletedSignal : Signal<> {};

} // namespace quayvale::state
