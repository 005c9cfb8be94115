#pragma once
// The headless renderer: counts frames and draws nothing (the default in
// tests and in a headless run without a screenshot).

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void Render(SceneManager& scenes) override { ++frames_; }
    int framesRendered() const override { return frames_; }
    bool SaveScreenshot(const std::string& path) override;

private:
    int frames_ = 0;
};

} // namespace engine
