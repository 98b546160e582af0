/*
 * Defines the enumerations that sort objectives by type, by where they are displayed and by icon.
 */
#pragma once

#include "engine/core/enum.h"

namespace quayvale::state {

BOOST_DEFINE_ENUM_CLASS(ObjectiveType, None, Currency, UnlockEntity, UpgradeEntity, Cargo)
BOOST_DEFINE_ENUM_CLASS(ObjectiveDisplayingType, TutorialHUD, InMenu, Daily)
BOOST_DEFINE_ENUM_CLASS(ObjectiveIconType, None, Trucks, Cranes, Trains, Ships, LogisticCentre)

} // namespace quayvale::state
