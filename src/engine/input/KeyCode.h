#pragma once
// The keyboard keys the game reads (developer keys on a desktop build).

namespace engine {

enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space,
    Escape,
};

// The number of key codes (the size of a table indexed by them).
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Escape) + 1;

} // namespace engine
