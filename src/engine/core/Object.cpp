/*
 * Gives each object an alive flag and an id, and passes destruction requests to the current
 * Engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : alive_(std::make_shared<std::atomic<bool>>(true)), instanceId_(g_nextInstanceId.fetch_add(1)) {}

Object::~Object() { MarkDestroyed(); }

void Object::Destroy(Object* object) {
    // Null and already destroyed objects are ignored, so a repeated request after destruction does
    // nothing.
    if (!object || !object->IsAlive()) return;
    Engine::Current().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    Engine::Current().DestroyNow(object);
}

} // namespace engine
