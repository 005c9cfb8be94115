/*
 * Keeps one drawer for the whole process and tests it before the call, since calling an empty
 * std::function throws.
 */
#include "engine/render/FramePicture.h"

#include <utility>

namespace engine {

namespace {

FrameDrawer& Drawer() {
    static FrameDrawer drawer;
    return drawer;
}

} // namespace

void InstallFrameDrawer(FrameDrawer drawer) { Drawer() = std::move(drawer); }

std::vector<std::uint8_t> DrawFramePng(SceneManager& scenes) {
    const FrameDrawer& drawer = Drawer();
    return drawer ? drawer(scenes) : std::vector<std::uint8_t>{};
}

} // namespace engine
