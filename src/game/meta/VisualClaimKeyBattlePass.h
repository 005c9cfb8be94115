#pragma once
// The in-level overlay that shows each pulled rope's keys as a "+N" rising
// from the rope's place and fading out; pop-ups are pooled.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/event/Event.h"
#include "meta/BattlePassKey.h"

class VisualClaimKeyBattlePass : public engine::Component {
    COMPONENT(, VisualClaimKeyBattlePass)
public:
    // The fade lasts this long whatever durFade says (seconds).
    static constexpr float kFadeSeconds = 0.8f;

    engine::Prefab keyPrefab;
    float delUp = 50.0f;
    float durMoveUp = 0.5f;
    float durFade = 0.3f;
    float durWaitFade = 1.0f;
    engine::PoolStorage poolType = engine::PoolStorage::Stack;
    bool collectionChecks = true;
    int maxPoolSize = 5;
    bool hasRegisterEvent = false;

    // Shows value as "+value" over the board point (ignored while the level earned no keys).
    void ShowKeys(glm::vec3 worldPosition, int value);
    const engine::ObjectPool<BattlePassKey*>* Pool() const { return pool_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::ObjectPool<BattlePassKey*>> pool_;
    engine::EventToken token_{};
};
