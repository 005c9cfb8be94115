/*
 * Subscribes a callback holding both arguments by reference, so both must outlive the
 * subscription.
 */
#include "engine/render/Renderer.h"

#include "engine/loop/Engine.h"

namespace engine {

EventToken AttachRenderer(Engine& engine, Renderer& renderer) {
    return engine.renderPhase.Subscribe([&engine, &renderer] { renderer.Render(engine.sceneManager()); });
}

} // namespace engine
