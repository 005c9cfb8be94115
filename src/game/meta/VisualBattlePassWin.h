#pragma once
// The win screen's battle-pass bar: the level's keys fly into the bar's key
// icon, the bar fills from where it stood before the level, and when the
// level made a gift claimable the pass screen opens by itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/DB_BattlePass.h"
#include "meta/VisualBattlePassGift.h"
#include "ui/UIImage.h"

class BattlePassManager;

class VisualBattlePassWin : public engine::Component {
    COMPONENT(, VisualBattlePassWin)
public:
    engine::Prefab keyPrefab;
    engine::Ref<engine::RectTransform> targetKey;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtLevelProgress;
    engine::Ref<UIImage> imgFillProgress;
    engine::Ref<engine::Button> btnShowBattlePass;
    engine::Ref<VisualBattlePassGift> freeGift;
    engine::Ref<VisualBattlePassGift> premiumGift;
    engine::Ref<engine::GameObject> objDone;
    engine::Ref<engine::GameObject> objVfx;
    engine::Ref<BattlePassManager> manager;
    DB_BattlePass db_battlePass;
    bool hasPass = false;
    int currentIndex = 0;
    std::int32_t delProgress = 0;
    std::int32_t delRequire = 0;
    bool canClaim = false;
    bool IsShowBattlePass = false;
    engine::Tween tw_scale;
    glm::vec2 startPosition{0.0f, 0.0f};
    float radius = 30.0f;
    float spawnMoveTime = 0.1f;
    float delayTime = 0.1f;
    float flyTime = 1.0f;
    int amountVisual = 8;
    std::vector<engine::Ref<engine::RectTransform>> listKeyActive;
    engine::PoolStorage poolType = engine::PoolStorage::Stack;
    bool collectionChecks = true;
    int maxPoolSize = 5;

    void Initialized();
    // Flies the keys, fills the bar and, when a gift waits, opens the pass
    // screen; onDone runs at the end (after that screen closed).
    void Visual(std::function<void()> onDone);
    // The bar for progress P: tier, texts, fill and the tier's gift.
    void DrawBar(std::int32_t progress);
    // Flies amountVisual keys to the key icon; the sequence's length.
    float FlyKeys();
    void OnShowBattlePass();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::ObjectPool<engine::RectTransform*>& Pool();
    void OpenPass(std::function<void()> onClosed);

    std::unique_ptr<engine::ObjectPool<engine::RectTransform*>> pool_;
};
