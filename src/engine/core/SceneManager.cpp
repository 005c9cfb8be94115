/*
 * Registers scene builders, swaps loaded scenes and keeps the persistent scene apart from those
 * swaps. LoadScene swaps at once, while LoadSceneAsync queues an operation that TickLoads carries
 * forward one step per call. Both paths end in Activate, which destroys the old roots and then
 * runs the new scene's builder. Queued loads run one at a time in order, sharing a single frame
 * counter.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"

namespace engine {

SceneManager::SceneManager() {
    persistent_ = std::make_unique<Scene>(-1, kPersistentSceneName);
    // An empty scene stands in until the first load, so active_ points to a scene from the start.
    loaded_.push_back(std::make_unique<Scene>(-1, "Untitled"));
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder, int loadFrames) {
    loadFrames = std::max(loadFrames, 1);
    // Registering an index again replaces its entry, so Find has at most one match.
    for (auto& r : registered_) {
        if (r.buildIndex == buildIndex) {
            r.name = std::move(name);
            r.builder = std::move(builder);
            r.loadFrames = loadFrames;
            return;
        }
    }
    registered_.push_back({buildIndex, std::move(name), std::move(builder), loadFrames});
}

const SceneManager::Registered* SceneManager::Find(int buildIndex) const {
    for (auto& r : registered_)
        if (r.buildIndex == buildIndex) return &r;
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    LoadedScenes(out);
    return out;
}

void SceneManager::LoadedScenes(std::vector<Scene*>& out) const {
    out.clear();
    for (auto& s : loaded_) out.push_back(s.get());
    out.push_back(persistent_.get());
}

// The swap happens inside this call: when it returns, the roots of the previously loaded scenes
// are already destroyed.
void SceneManager::LoadScene(int buildIndex) {
    const Registered* entry = Find(buildIndex);
    if (!entry) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
        return;
    }
    Activate(*entry);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    pending_.push_back(op);
    return op;
}

void SceneManager::TickLoads() {
    if (pending_.empty()) return;
    // Only the front operation advances, so one held by allowSceneActivation keeps those behind it
    // waiting. The shared pointer also keeps the operation alive after it leaves the queue below.
    std::shared_ptr<AsyncOperation> op = pending_.front();
    const Registered* loading = Find(op->buildIndex_);
    const int loadFrames = loading ? loading->loadFrames : kLoadFrames;
    // With loadFrames at 3, three calls report 0.3, 0.6 and 0.9, and the fourth is the earliest
    // that can activate the scene.
    if (loadFramesDone_ < loadFrames) {
        ++loadFramesDone_;
        // The fraction first, so the last frame lands exactly on kHeldProgress
        // and a caller waiting for progress >= 0.9 sees it.
        op->progress_ = kHeldProgress * (static_cast<float>(loadFramesDone_) / static_cast<float>(loadFrames));
        return;
    }
    if (!op->allowSceneActivation) return;
    // The queue and the counter are reset before activation, so a builder or handler that starts
    // another async load finds it counted from zero.
    pending_.erase(pending_.begin());
    loadFramesDone_ = 0;
    if (const Registered* entry = Find(op->buildIndex_)) Activate(*entry);
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Raise(op.get());
}

void SceneManager::Activate(const Registered& entry) {
    Engine& engine = Engine::Current();
    // Unload every loaded scene; persistent objects stay.
    std::vector<std::unique_ptr<Scene>> old = std::move(loaded_);
    loaded_.clear();
    auto scene = std::make_unique<Scene>(entry.buildIndex, entry.name);
    // The new scene is in place before the old roots go, so code that asks for the active scene
    // during their destruction gets the new one.
    active_ = scene.get();
    loaded_.push_back(std::move(scene));
    // The loop ends only because DestroyNow takes the root out of roots_; the scene objects
    // themselves are freed after all roots are gone.
    for (auto& s : old) {
        while (!s->roots_.empty()) engine.DestroyNow(s->roots_.back().get());
        s->loaded_ = false;
    }
    old.clear();

    engine.BeginBuild();
    if (entry.builder) entry.builder(*active_);
    engine.EndBuild();
    sceneLoaded.Raise(active_);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    if (object->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    if (object->scene_ == persistent_.get()) return;
    // Detach hands over the owning pointer, which then moves into the persistent scene. Activate
    // does not touch that scene's roots, and this is what lets the object outlive a load.
    std::unique_ptr<GameObject> self = object->Detach();
    if (!self) return;
    object->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(self));
}

void SceneManager::UnloadAll() {
    Engine& engine = Engine::Current();
    // Waiting operations are dropped without completing: done_ stays false and completed is not
    // raised.
    pending_.clear();
    for (auto& s : loaded_)
        while (!s->roots_.empty()) engine.DestroyNow(s->roots_.back().get());
    while (!persistent_->roots_.empty()) engine.DestroyNow(persistent_->roots_.back().get());
}

} // namespace engine
