#pragma once
// What draws the frames: the world seen from the camera, then the canvases
// on top. The app picks a back-end (nothing drawn headless, a software SDL
// surface for the window and for screenshots) and the engine calls it at the
// end of every frame.

#include <string>

#include "engine/event/Event.h"

namespace engine {

class Engine;
class SceneManager;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws one frame of what the loaded scenes hold.
    virtual void Render(SceneManager& scenes) = 0;
    // Frames drawn so far.
    virtual int framesRendered() const = 0;
    // Writes the last frame drawn as a PNG file; false (with one log line)
    // when there is no picture or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// Lets the engine draw every frame with the renderer at its render phase;
// the token ends that with engine.renderPhase.Unsubscribe.
EventToken AttachRenderer(Engine& engine, Renderer& renderer);

} // namespace engine
