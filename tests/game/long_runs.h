#pragma once

#include "engine/core/ticks.h"

#include <filesystem>
#include <string>

namespace quayvale::test {

/// A size of a long test, which its script sets in the environment.
int SizeFromEnvironment(const char* name, int usual);
/// The seed of the safety tests' random numbers.
std::uint64_t Seed();

/// The moment as the driver's `--now` takes it.
std::string IsoMoment(Ticks moment);

} // namespace quayvale::test
