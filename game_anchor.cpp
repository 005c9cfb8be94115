// Keeps the game library non-empty while subsystem folders are still filling up.
namespace { [[maybe_unused]] constexpr int kGameLibraryAnchor = 0; }
