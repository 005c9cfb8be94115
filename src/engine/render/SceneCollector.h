#pragma once
// Fills a frame's draw list from the loaded scenes: the world as the camera
// sees it, then the canvases on top. The camera is the one given when it is
// active, else the first active one tagged "MainCamera", else the first
// active one; without any, only the canvases are collected. Active effect
// cameras (drawsOverCanvas) add what they see over the canvases.
//
// Main thread only.

#include <vector>

#include "engine/render/CanvasPass.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawParts.h"
#include "engine/render/WorldPass.h"

namespace engine {

class Camera;
class Scene;
class SceneManager;

class SceneCollector {
public:
    // Clears `out` and fills it for a surface of width x height pixels;
    // without texts, texts are left out.
    void Collect(SceneManager& scenes, Camera* camera, int width, int height, bool texts, DrawList& out);

    // The camera the world is seen through when none is given.
    Camera* FindCamera(SceneManager& scenes);

private:
    Camera* FindCameraIn(GameObject* object, bool wantTagged);
    void FindOverlaysIn(GameObject* object);

    DrawPartsCache parts_;
    WorldPass world_;
    CanvasPass canvas_;
    std::vector<Camera*> overlays_;
    // The loaded scenes, asked for again each frame into the same buffer.
    std::vector<Scene*> scenes_;
};

} // namespace engine
