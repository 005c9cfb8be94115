#pragma once
// The keyboard keys the game reads: developer keys on a desktop build, and
// the keys that edit a text field (erase, move the caret, select, submit).

namespace engine {

enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space,
    Escape,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    Home,
    End,
    Return,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    // The digit keys of the main row.
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
};

// The number of key codes (the size of a table indexed by them).
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Alpha9) + 1;

} // namespace engine
