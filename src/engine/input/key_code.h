#pragma once

#include "engine/core/enum.h"

namespace quayvale::inline engine {

// clang-format off
/// A key that types a character has that character's code. Mouse buttons come after all keys.
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    /// Every key that has no name here.
    Other = 322,
    Mouse0 = 323, Mouse1,
};

BOOST_DESCRIBE_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete, UpArrow, DownArrow, RightArrow, LeftArrow, Other, Mouse0, Mouse1)
// clang-format on

} // namespace quayvale::inline engine
