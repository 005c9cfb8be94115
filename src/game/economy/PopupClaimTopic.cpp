/*
 * Pays out a topic's prize and plays the animation that celebrates it. SetUp does nearly all the
 * work: it copies the topic's data, fills the row and prize view, records and grants the prize,
 * resets the animated parts, then schedules one sequence. The grant does not depend on the
 * animation, so closing early loses nothing. The sequence carries the popup as its id, which lets
 * a later SetUp kill it.
 */
#include "economy/PopupClaimTopic.h"

#include <utility>

#include "core/GameEvent.h"
#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/ItemCollection.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "sdk/LogEvent.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/ResUI.h"

namespace {

// The moves of the topic-complete popup (seconds, scales, strengths).
constexpr float kRowShakeDelay = 0.5f;
constexpr float kRowShakeTime = 0.3f;
constexpr float kRowShakeStrength = 0.1f;
constexpr float kFillTime = 1.0f;
constexpr float kMarkPopDelay = 0.2f;
constexpr float kMarkPopScale = 1.1f;
constexpr float kMarkPopTime = 0.1f;
constexpr float kMarkShrinkTime = 0.3f;
constexpr float kGrowTime = 0.3f;
constexpr float kRewardDelay = 0.1f;
constexpr float kPrizeShakeDelay = 0.3f;
constexpr float kPrizeShakeTime = 1.1f;
constexpr float kPrizeShakeStrength = 0.2f;
constexpr float kCloseDelay = 0.2f;

// Accepts null, so an unassigned part is simply left out.
void AtScale(engine::GameObject* object, float scale) {
    if (object) object->transform()->set_localScale(glm::vec3(scale));
}

} // namespace

void PopupClaimTopic::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<PopupClaimTopic> self(this);
    if (engine::Button* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
}

void PopupClaimTopic::SetUp(CollectionTopic topic) {
    const CollectionItemContainerSO* album = CollectionCardManager::Album();
    const CollectionTopicData* data = album ? album->GetCollectionTopicData(topic) : nullptr;
    if (!data) return;
    // Copied into the member because the prize view is handed a pointer to its dataResource, and
    // that storage has to last longer than this call.
    collectionTopicData = *data;
    if (ItemCollection* row = itemCollection.get()) {
        row->Intialize(collectionTopicData);
        row->CheckProcess();
        row->CountNewCard();
        // The row only shows here; it opens nothing.
        if (engine::Button* button = row->ButtonItem()) button->onClick.RemoveAllListeners();
    }
    if (ResUI* view = resUI.get()) view->Init(&collectionTopicData.dataResource);

    // Runs on each call that finds the topic; deciding whether the prize is due is up to the
    // caller.
    CollectionTopicData::SetGetPrize(topic, true);
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "",
                                       std::vector<DataResource>{collectionTopicData.dataResource});

    // Any earlier run is stopped before the parts are reset, otherwise its tweens would go on
    // writing the same scales and fill.
    engine::DOTween::Kill(this);
    engine::GameObject* close = btnClose ? btnClose->gameObject() : nullptr;
    AtScale(close, 0.0f);
    AtScale(objTick.get(), 0.0f);
    AtScale(objReward.get(), 0.0f);
    AtScale(objProcess.get(), 1.0f);
    if (engine::Image* fill = imgFill.get()) fill->set_fillAmount(0.0f);
    engine::Sequence moves = engine::DOTween::Sequence().SetId(this);
    if (ItemCollection* row = itemCollection.get())
        moves.Insert(kRowShakeDelay, engine::DOShakeScale(row->transform(), kRowShakeTime, kRowShakeStrength));
    if (engine::Image* fill = imgFill.get()) moves.Insert(0.0f, engine::DOFillAmount(fill, 1.0f, kFillTime));
    // Running start time for the later moves. The fill ends at 1.0 s, the mark swells at 1.2 s and
    // shrinks from 1.3 to 1.6 s, so the tick and stars start at 1.6 s, the reward at 1.7 s, the
    // close button at 1.8 s and the prize shake at 1.9 s. Without a mark they all come 0.6 s
    // sooner.
    float at = kFillTime;
    if (engine::GameObject* mark = objProcess.get()) {
        moves.Insert(at + kMarkPopDelay, engine::DOScale(mark->transform(), kMarkPopScale, kMarkPopTime));
        moves.Insert(at + kMarkPopDelay + kMarkPopTime, engine::DOScale(mark->transform(), 0.0f, kMarkShrinkTime));
        at += kMarkPopDelay + kMarkPopTime + kMarkShrinkTime;
    }
    engine::Ref<PopupClaimTopic> self(this);
    moves.InsertCallback(at, [self] {
        if (!self) return;
        if (engine::ParticleSystem* fx = self->fxStarFw.get()) fx->Play();
    });
    if (engine::GameObject* tick = objTick.get()) moves.Insert(at, engine::DOScale(tick->transform(), 1.0f, kGrowTime));
    if (engine::GameObject* reward = objReward.get())
        moves.Insert(at + kRewardDelay, engine::DOScale(reward->transform(), 1.0f, kGrowTime));
    if (ResUI* view = resUI.get())
        moves.Insert(at + kPrizeShakeDelay,
                     engine::DOShakeScale(view->transform(), kPrizeShakeTime, kPrizeShakeStrength));
    if (close) moves.Insert(at + kCloseDelay, engine::DOScale(close->transform(), 1.0f, kGrowTime));
}

void PopupClaimTopic::OnClickClose() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    Hide();
}
