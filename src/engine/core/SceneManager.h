#pragma once
// Scenes by build index. Each scene is registered with a builder that
// creates its root objects. Loading one replaces every loaded scene except
// the persistent one that holds DontDestroyOnLoad objects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

class GameObject;
class Scene;

// A scene load in progress. Progress climbs to 0.9 and holds there while
// allowSceneActivation is false; once allowed, the scene replaces the old
// ones on the next frame and the operation completes.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Frames a background load takes to reach 0.9, unless the scene was
    // registered with a load time of its own.
    static constexpr int kLoadFrames = 3;
    static constexpr float kHeldProgress = 0.9f;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    // loadFrames: how many frames a background load of the scene takes to
    // reach 0.9 (at least 1), standing in for the scene's loading cost.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder, int loadFrames = kLoadFrames);
    int sceneCountInBuildSettings() const { return static_cast<int>(registered_.size()); }

    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* GetActiveScene() const { return active_; }
    Scene* PersistentScene() const { return persistent_.get(); }
    std::vector<Scene*> LoadedScenes() const;
    // The same into `out` (cleared first, its capacity kept), for code that
    // asks every frame.
    void LoadedScenes(std::vector<Scene*>& out) const;
    int sceneCount() const { return static_cast<int>(loaded_.size()); }

    void DontDestroyOnLoad(GameObject* object);

    // Raised after a scene has been built and activated.
    Event<Scene*> sceneLoaded;

    // Advances background loads; called once per frame by the engine.
    void TickLoads();
    // Destroys every scene (engine shutdown).
    void UnloadAll();

private:
    struct Registered {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
        int loadFrames;
    };
    const Registered* Find(int buildIndex) const;
    void Activate(const Registered& entry);

    std::vector<Registered> registered_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    int loadFramesDone_ = 0;
};

} // namespace engine
