// Keeps the platform library non-empty until the simulated services arrive.
namespace { [[maybe_unused]] constexpr int kPlatformLibraryAnchor = 0; }
