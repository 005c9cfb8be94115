/*
 * Fills the draw list in passes whose order is the painting order, since the renderer draws
 * commands from first to last. The passes share one parts cache, which is told of the frame's end
 * only after the last of them. Camera searches walk down from the scene roots, parent before
 * child, and leave out the whole subtree of a switched-off object.
 */
#include "engine/render/SceneCollector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* SceneCollector::FindCameraIn(GameObject* object, bool wantTagged) {
    if (!object->activeSelf()) return nullptr;
    // An effect camera is never picked here. A camera that fails the test does not end the search:
    // the object's children are still tried.
    if (Camera* camera = parts_.Of(*object).camera;
        camera && camera->enabled() && !camera->drawsOverCanvas && (!wantTagged || object->CompareTag("MainCamera")))
        return camera;
    for (const auto& child : object->children())
        if (Camera* found = FindCameraIn(child.get(), wantTagged)) return found;
    return nullptr;
}

void SceneCollector::FindOverlaysIn(GameObject* object) {
    if (!object->activeSelf()) return;
    if (Camera* camera = parts_.Of(*object).camera; camera && camera->enabled() && camera->drawsOverCanvas)
        overlays_.push_back(camera);
    for (const auto& child : object->children()) FindOverlaysIn(child.get());
}

Camera* SceneCollector::FindCamera(SceneManager& scenes) {
    scenes.LoadedScenes(scenes_);
    // Two full rounds, so a tagged camera in the last scene wins over an untagged one in the
    // first.
    for (bool tagged : {true, false})
        for (Scene* scene : scenes_)
            if (scene)
                for (const auto& root : scene->roots())
                    if (Camera* found = FindCameraIn(root.get(), tagged)) return found;
    return nullptr;
}

void SceneCollector::Collect(SceneManager& scenes, Camera* camera, int width, int height, bool texts,
                             DrawList& out) {
    out.Clear();
    if (camera && !(camera->enabled() && camera->gameObject()->activeInHierarchy())) camera = nullptr;
    if (!camera) camera = FindCamera(scenes);
    canvas_.Collect(scenes, width, height, texts, parts_, out, true);
    if (camera) world_.Collect(scenes, *camera, width, height, parts_, out);
    canvas_.Collect(scenes, width, height, texts, parts_, out);
    overlays_.clear();
    // FindCamera fills scenes_ only when it runs; with a given camera the list would be an old
    // one.
    scenes.LoadedScenes(scenes_);
    for (Scene* scene : scenes_)
        if (scene)
            for (const auto& root : scene->roots()) FindOverlaysIn(root.get());
    for (Camera* overlay : overlays_) world_.Collect(scenes, *overlay, width, height, parts_, out);
    parts_.EndFrame();
}

} // namespace engine
