/*
 * Listens on an observer channel for earned keys and turns each message into a pooled pop-up.
 * Start builds the pool and then subscribes; ShowKeys maps the board point to the overlay, fills
 * in a pop-up and plays its sequence, whose last step returns it to the pool. OnDestroy ends the
 * subscription and the running sequences.
 */
#include "meta/VisualClaimKeyBattlePass.h"

#include <string>

#include "board/building/CameraManager.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/GameManager.h"
#include "meta/WrapKeyBattlePass.h"

using master::Observer;
using master::ObserverName;

void VisualClaimKeyBattlePass::Start() {
    engine::Ref<VisualClaimKeyBattlePass> self(this);
    // Built before the subscription below, because ShowKeys drops a message that arrives while
    // there is no pool.
    pool_ = std::make_unique<engine::ObjectPool<BattlePassKey*>>(
        poolType,
        [self]() -> BattlePassKey* {
            if (!self) return nullptr;
            return engine::Instantiate<BattlePassKey>(self->keyPrefab, self->transform());
        },
        [](BattlePassKey* const& key) {
            if (key) key->gameObject()->SetActive(true);
        },
        [](BattlePassKey* const& key) {
            if (key) key->gameObject()->SetActive(false);
        },
        [](BattlePassKey* const& key) {
            if (key) engine::Object::Destroy(key->gameObject());
        },
        collectionChecks, engine::ObjectPool<BattlePassKey*>::kDefaultCapacity, maxPoolSize);
    hasRegisterEvent = true;
    token_ = Observer::GetObservable(ObserverName::visual_claim_battlepass_point,
                                     master::ObserverValue::Record(WrapKeyBattlePass{}))
                 .Subscribe([self](const master::ObserverValue& value) {
                     if (!self) return;
                     // A value that does not yield this record type is ignored.
                     const auto keys = value.AsRecord<WrapKeyBattlePass>();
                     if (keys) self->ShowKeys(keys->position, keys->value);
                 });
}

void VisualClaimKeyBattlePass::ShowKeys(glm::vec3 worldPosition, int value) {
    if (GameManager::CurrentPointBattlePass < 1 || !pool_) return;
    auto* overlay = dynamic_cast<engine::RectTransform*>(transform());
    // This conversion without a camera is the fallback; the board's main camera replaces the
    // result when one is found.
    glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(worldPosition);
    if (auto* cameras = engine::FindObjectOfType<Vornic::CameraManager>(); cameras && cameras->mainCamera)
        screen = glm::vec2(cameras->mainCamera->WorldToScreenPoint(worldPosition));
    glm::vec2 point{0.0f, 0.0f};
    // Screen coordinates become local ones of this overlay, in which the pop-up is placed. If this
    // object has no RectTransform, the point stays at 0, 0.
    if (overlay) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(overlay, screen, point);
    BattlePassKey* key = pool_->Get();
    if (!key) return;
    if (engine::Text* t = key->txtValue.get()) t->set_text("+" + std::to_string(value));
    // A reused pop-up comes back fully faded from its last run, so its alpha is restored before it
    // shows.
    if (engine::CanvasGroup* group = key->canvasGroup.get()) group->alpha = 1.0f;
    engine::RectTransform* box = key->rectTransform.get();
    if (!box) return;
    box->set_anchoredPosition(point);
    engine::Ref<VisualClaimKeyBattlePass> self(this);
    engine::Ref<BattlePassKey> keyRef(key);
    // With the default timings, a pop-up rises for 0.5 s, waits 1.0 s and fades for 0.8 s, so it
    // is back in the pool after 2.3 s.
    engine::DOTween::Sequence()
        .Append(engine::DOAnchorPosY(box, point.y + delUp, durMoveUp))
        .AppendInterval(durWaitFade)
        .Append(engine::DOFade(key->canvasGroup.get(), 0.0f, kFadeSeconds))
        .AppendCallback([self, keyRef] {
            if (self && keyRef && self->pool_) self->pool_->Release(keyRef.get());
        })
        .SetId(engine::TweenId(this));
}

void VisualClaimKeyBattlePass::OnDestroy() {
    // The flag is set in Start, so an object destroyed before Start does not unsubscribe with an
    // unset token.
    if (hasRegisterEvent) Observer::GetObservable(ObserverName::visual_claim_battlepass_point).Unsubscribe(token_);
    hasRegisterEvent = false;
    engine::DOTween::Kill(engine::TweenId(this));
}
