/*
 * Refuses a screenshot with a warning and false, without touching the path.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Log::Warning("No screenshot written to " + path + ": nothing is drawn without a renderer");
    return false;
}

} // namespace engine
