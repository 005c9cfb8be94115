#pragma once
// The frame as a picture: the loaded scenes drawn by the back-end that draws
// the window (installed by the program that opens one), handed back as a
// PNG file in memory. Without a drawing back-end, or when it cannot draw or
// encode, the picture is empty.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class SceneManager;

using FrameDrawer = std::function<std::vector<std::uint8_t>(SceneManager&)>;

// Installs the back-end's frame drawer; an empty one removes it.
void InstallFrameDrawer(FrameDrawer drawer);
std::vector<std::uint8_t> DrawFramePng(SceneManager& scenes);

} // namespace engine
