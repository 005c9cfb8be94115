/*
 * Holds a scene's identity and the owning list of its roots, which the friends GameObject and
 * SceneManager may change directly.
 */
#pragma once
// A loaded scene: owns its root objects.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    // A fresh list of borrowed pointers; the scene keeps ownership, so they go stale once a root
    // is destroyed.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;

    int buildIndex_;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
