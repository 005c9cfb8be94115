#pragma once
// The ice on a knot: it holds a number of hits. Every rope that has left the
// board, anywhere, takes one and chips off a share of the ice's fragments;
// at zero the ice breaks and the knot it covered can be picked again.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Vornic {
class AbsRope;
class KnotBase;
} // namespace Vornic

class IceKnot : public engine::Component {
    COMPONENT(, IceKnot)
public:
    // Template values.
    engine::Ref<engine::Text> txtCount;
    int currentCount = 0;
    int totalCount = 0;
    engine::Ref<engine::Transform> modelHolder;
    bool isRegister = false;
    engine::Ref<Vornic::KnotBase> knotBase;
    engine::Prefab fxFreeze;
    engine::Prefab fxBreak;
    std::shared_ptr<const engine::AudioClip> breakClip;
    std::shared_ptr<const engine::AudioClip> decreaseClip;
    // The ice's pieces, in the order they are chipped off.
    std::vector<engine::Ref<engine::GameObject>> fragments;
    // The chip effect is placed at the chipped fragments rather than at the ice's centre.
    bool fixPosFX = false;

    // Covers the knot with ice that takes `total` hits (a negative count reads 0).
    void Initialize(int total, Vornic::KnotBase* knot);
    // One rope has left the board.
    void DecreaseCount(Vornic::AbsRope* rope);
    void Break(const glm::vec3& position);
    // The fragment the current count points at, clamped into the list.
    engine::GameObject* GetFragment() const;

protected:
    void OnDestroy() override;

private:
    void RemoveListener();
    // A copy of the effect at (x, the effect's own height, z), played.
    static void PlayFx(const engine::Prefab& fx, float x, float z);

    engine::EventToken completeToken_ = engine::kNoEventToken;
};
