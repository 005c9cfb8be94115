#include "core/Battle/TextureTiling.h"

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"

namespace Battle {

namespace {
// The scroll speed every tiling strip runs at, UV units per second.
constexpr float kSpeed = -0.3f;
} // namespace

void TextureTiling::Start() {
    speed = kSpeed;
    rendererTarget = GetComponent<engine::Graphic>();
    engine::Graphic* graphic = rendererTarget.get();
    if (!graphic) {
        engine::Log::Warning("TextureTiling on " + name() + ": no UI graphic on its object; nothing scrolls");
        return;
    }
    // A copy of its own, so other graphics sharing the material stay still.
    target = graphic->material ? std::make_shared<engine::Material>(*graphic->material)
                               : std::make_shared<engine::Material>();
    graphic->material = target;
}

void TextureTiling::Update() {
    x += speed * engine::Time::deltaTime();
    if (!(x > -1.0f && x < 1.0f)) x = 0.0f;
    if (target) target->SetTextureOffset("_MainTex", glm::vec2(x, 0.0f));
}

} // namespace Battle
