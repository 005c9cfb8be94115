#pragma once
// Base of everything that lives in a scene. An object carries a shared alive
// flag so that references held elsewhere (Ref<T>) read as null once it is
// destroyed, also from plugin threads.

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return alive_->load(std::memory_order_acquire); }
    const std::shared_ptr<std::atomic<bool>>& AliveFlag() const { return alive_; }

    // Destroys the object at the end of the frame (components, objects).
    static void Destroy(Object* object);
    // Destroys the object at once: for scene unloads and tests.
    static void DestroyImmediate(Object* object);

protected:
    void MarkDestroyed() { alive_->store(false, std::memory_order_release); }
    friend class Lifecycle;
    friend class GameObject;

private:
    std::shared_ptr<std::atomic<bool>> alive_;
    int instanceId_;
};

} // namespace engine
