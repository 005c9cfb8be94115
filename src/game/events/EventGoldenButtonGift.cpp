/*
 * Runs the golden event's gift button: it chooses between a hidden, a locked and an open look,
 * answers clicks, and plays the visuals for items and multiplier. While enabled it is reached
 * through the static hook EventGoldenManager::ActionVisual, which leads to an item flight, a bar
 * fill and a multiplier strip, with the completion callback moved from step to step. The manager's
 * static cache values hold what the bar has shown so far, and StageFilled advances them stage by
 * stage. Delayed steps hold a Ref to the button and check it, since the button may be gone by
 * then.
 */
#include "events/EventGoldenButtonGift.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/audio/AudioManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenGift.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/EventGoldenPopup.h"
#include "events/EventGoldenTutPopup.h"
#include "events/EventGoldenWidgets.h"
#include "events/EventGolenCurrentPoint.h"
#include "events/FlyingObject.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kSfxItemJumpEnd = "SFX_Item_Jump_End";
constexpr const char* kSfxItemFlyIn = "SFX_Item_Fly_In";
constexpr const char* kSfxAddHolder = "SFX_Add_Holder";
constexpr const char* kKeyUnlockAtLevel = "desc_unlock_at_level_x";

// Fetched afresh at each use and possibly null, so every caller tests it.
EventGoldenManager* Golden() { return EventGoldenManager::Current(); }

// Effects are optional: an empty reference plays nothing.
void PlayFx(const engine::Ref<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* system = fx.get()) system->Play();
}

void PlaySource(const engine::Ref<engine::AudioSource>& source, bool on) {
    if (engine::AudioSource* audio = source.get()) {
        if (on) {
            audio->Play();
        } else {
            audio->Stop();
        }
    }
}

// Searches the scene on each call and may find nothing, so the result needs a check.
UIManager* Ui() { return engine::FindObjectOfType<UIManager>(); }

} // namespace

// True while the player is still below the level from which the button shows: with a threshold of
// 10, level 9 gives true and level 10 gives false. Without a manager the threshold is 0.
bool EventGoldenButtonGift::IsActiveVisualEventGoldenButtonGift() {
    EventGoldenManager* golden = Golden();
    return DataManager::Level() < (golden ? golden->GetLevelShowUnlock() : 0);
}

// --- life -------------------------------------------------------------------------------------

void EventGoldenButtonGift::OnEnable() {
    IconEventMainBase::OnEnable();
    engine::Ref<EventGoldenButtonGift> self(this);
    // The hook is one static slot, so the button enabled last holds it. If that button is gone
    // when the hook is called, the callback runs at once, so the caller's flow goes on.
    EventGoldenManager::ActionVisual = [self](int state, std::function<void()> onDone) {
        if (EventGoldenButtonGift* button = self.get()) {
            button->ActionVisual(state, std::move(onDone));
        } else if (onDone) {
            onDone();
        }
    };
    // Remembered so that OnDisable empties the slot just when this button had filled it.
    hookRegistered_ = true;
}

void EventGoldenButtonGift::Start() {
    // The holder's resting height must be read before Initialize below, which may move the holder
    // up. DownHolderButton returns to this value.
    if (engine::RectTransform* holder = holderButton.get()) downHolderButtonAnchor = holder->anchoredPosition().y;
    if (engine::Button* button = goldenGiftButton.get()) {
        engine::Ref<EventGoldenButtonGift> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ShowGoldenGiftPopup();
        });
    }
    EventGoldenManager* golden = Golden();
    // An event that has ended, and for which CheckClaimGiftAffterVisual is false, is closed before
    // Initialize reads the state to choose the look.
    if (golden && golden->GetEventState() == EventState::End && !golden->CheckClaimGiftAffterVisual()) {
        if (engine::Text* text = timer.get())
            text->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
        golden->EndEvent();
    }
    Initialize();
    engine::Ref<EventGoldenButtonGift> self(this);
    // Both subscriptions last until OnDestroy rather than OnDisable. Hide switches the whole
    // object off, and TurnOnButton must still be reachable afterwards to switch it on again.
    firebaseDone_ = {GameEvent::OnReceiveFirebaseDataDone, [self] {
                         if (self) self->ReceiveFirebaseDataDone();
                     }};
    updateButton_ = {EventGoldenManager::UpdateButton, [self] {
                         if (self) self->TurnOnButton();
                     }};
}

// The countdown runs against the end time in the event data, so without data or with an inactive
// event the text is left alone.
void EventGoldenButtonGift::Update() {
    EventGoldenManager* golden = Golden();
    if (!golden || !golden->goldenData || golden->GetEventState() == EventState::NotActive) return;
    GoldenCountdown(timer.get(), golden->goldenData->endTime);
}

void EventGoldenButtonGift::OnDisable() {
    // The button may go off in the middle of a strip animation, so the strip is hidden here;
    // PlayAnimMultiPoint switches it on again when needed.
    if (EventGoldenMultiPointControl* strip = eventGoldenMultiPointControl.get()) strip->gameObject()->SetActive(false);
    if (EventGolenCurrentPoint* badge = eventGolenCurrentPoint.get()) badge->UpdatePointTemp();
    if (hookRegistered_) {
        EventGoldenManager::ActionVisual = {};
        hookRegistered_ = false;
    }
    IconEventMainBase::OnDisable();
}

void EventGoldenButtonGift::OnDestroy() {
    // Stores the multiplier and the cache even when the multiplier animation, which makes the same
    // UpdateMultiPointAndSave call at its end, did not get that far.
    if (EventGoldenManager* golden = Golden()) {
        golden->UpdateMultiPointAndSave();
        golden->SetCache();
    }
    firebaseDone_.Reset();
    updateButton_.Reset();
}

// --- looks ------------------------------------------------------------------------------------

void EventGoldenButtonGift::Initialize() {
    // Picks the look from level, time and state. With a show level of 8 and an unlock level of 10,
    // level 7 is hidden, level 9 shows the lock once the active time has come, and level 10 opens
    // the button unless the state is NotActive or Complete. An unlock level of 0 or less hides it
    // at any level.
    EventGoldenManager* golden = Golden();
    const int level = DataManager::Level();
    if (golden && level >= golden->GetLevelShowUnlock()) {
        const std::int32_t unlock = golden->GetLevelUnlock();
        if (level < unlock && unlock > 0 && EventGoldenManager::Now() >= golden->GetActiveTime()) {
            SetLockSlider();
            return;
        }
        const EventState state = golden->GetEventState();
        // The End state still opens the button, so the player can see an event that has run out
        // but is not closed.
        if (state != EventState::NotActive && state != EventState::Complete && unlock > 0) {
            if (engine::GameObject* lock = lockGoldenGift.get()) lock->SetActive(false);
            Active();
            return;
        }
    }
    // The holder moves up and the object goes off together; TurnOnButton undoes both before it
    // chooses a look again.
    UpHolderButton();
    Hide();
}

void EventGoldenButtonGift::SetLockSlider() {
    EventGoldenManager* golden = Golden();
    if (!golden || DataManager::Level() < golden->GetLevelShowUnlock()) return;
    if (engine::GameObject* lock = lockGoldenGift.get()) lock->SetActive(true);
    if (engine::Image* lock = lockObject.get()) {
        lock->gameObject()->SetActive(true);
        // Varnet is the fallback picture when no variant's window contains the present time.
        TypeItemCollect kind = TypeItemCollect::Varnet;
        for (const EventGoldenManager::GroupEventGolden& variant : golden->groupEventGolden) {
            std::int64_t start = 0;
            std::int64_t end = 0;
            ConfigEventController::GetEventTime(variant.eventDataConfig, start, end);
            const std::int64_t now = EventGoldenManager::Now();
            // Both ends are excluded: for a window from 1000 to 2000, the times 1001 and 1999
            // match, but 1000 and 2000 do not. The first matching variant decides.
            if (start < now && now < end) {
                kind = variant.goldenConfig.typeItemCollect;
                break;
            }
        }
        for (const Group& group : groups)
            if (group.typeItemCollect == kind) lock->set_sprite(group.lockBg);
    }
    if (engine::GameObject* open = unLockObject.get()) open->SetActive(false);
    if (engine::Text* text = levelUnlockText.get())
        UIExtention::SetText(text, kKeyUnlockAtLevel, zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::F_Int,
                             engine::FormatArg(golden->GetLevelUnlock()));
}

// Switches from lock to open look, then fills in icon, backgrounds and strip, and last the bar,
// which needs both event data and a config.
void EventGoldenButtonGift::Active() {
    if (engine::GameObject* open = unLockObject.get()) open->SetActive(true);
    if (engine::Image* lock = lockObject.get()) lock->gameObject()->SetActive(false);
    SetValue();
    SetBgPopup();
    SetMultiPoint();
    EventGoldenManager* golden = Golden();
    const EventGoldenConfig* config = golden ? golden->goldenConfig() : nullptr;
    if (!golden || !golden->goldenData || !config) return;
    // currentProgress is a zero-based stage index. With 5 stages the valid values are 0 to 4, so 5
    // means that all are done, and the button is taken away instead of drawing a bar.
    if (golden->goldenData->currentProgress >= static_cast<std::int32_t>(config->goldenRewards.size())) {
        if (engine::Button* button = goldenGiftButton.get()) button->gameObject()->SetActive(false);
        return;
    }
    // The bar starts from cachecurrentItem, the amount shown so far. Items still queued are left
    // out here, because ActionVisual adds them with an animation.
    GoldenProgress(progressSlider.get(), progressText.get(), EventGoldenManager::cachecurrentItem,
                   golden->GetUnlockAmount());
}

// Also called by StageFilled after the stage index has moved on, so that the gift is set up again
// for the next stage.
void EventGoldenButtonGift::SetValue() {
    EventGoldenManager* golden = Golden();
    if (!golden || !golden->goldenData) return;
    if (engine::Image* icon = goldenItem.get()) icon->set_sprite(golden->GetEventIcon());
    if (EventGoldenGift* gift = eventGoldenGift.get()) gift->Init();
}

void EventGoldenButtonGift::SetBgPopup() {
    EventGoldenManager* golden = Golden();
    if (!golden || !golden->goldenData) return;
    for (const Group& group : groups) {
        // The backgrounds follow the item type stored in the running event's data, while the lock
        // picture takes its type from the variants' time windows.
        if (group.typeItemCollect != golden->goldenData->typeItemCollect) continue;
        if (engine::Image* image = bgButton.get()) image->set_sprite(group.bg);
        if (engine::Image* image = bgClock.get()) image->set_sprite(group.clockBg);
    }
}

void EventGoldenButtonGift::SetMultiPoint() {
    if (EventGoldenMultiPointControl* strip = eventGoldenMultiPointControl.get()) {
        strip->Initialized();
        // Duration 0 and an empty callback put the strip in its outer position without a visible
        // slide.
        strip->MoveTransOut({}, 0.0f);
    }
    if (EventGolenCurrentPoint* badge = eventGolenCurrentPoint.get()) {
        badge->Init({});
        badge->UpdatePointTemp();
    }
}

// The object and holder are restored first and Initialize comes last, because it may decide to
// hide the button again.
void EventGoldenButtonGift::TurnOnButton() {
    gameObject()->SetActive(true);
    DownHolderButton();
    Initialize();
}

void EventGoldenButtonGift::ReceiveFirebaseDataDone() {
    EventGoldenManager* golden = Golden();
    if (!golden) return;
    // The timing must be reloaded before the unlock level is read, or the choice below would rest
    // on the old configuration.
    golden->ReLoadEventDataConfig();
    if (golden->GetLevelUnlock() > 0) {
        Initialize();
        return;
    }
    UpHolderButton();
    Hide();
}

// Changes the height alone; the horizontal position is kept.
void EventGoldenButtonGift::SetHolderTop(float top) {
    if (engine::RectTransform* holder = holderButton.get())
        holder->set_anchoredPosition({holder->anchoredPosition().x, top});
}

void EventGoldenButtonGift::Hide() { gameObject()->SetActive(false); }
void EventGoldenButtonGift::UpHolderButton() { SetHolderTop(upHolderButtonAnchor); }
void EventGoldenButtonGift::DownHolderButton() { SetHolderTop(downHolderButtonAnchor); }

void EventGoldenButtonGift::OpenNotify() {
    EventGoldenManager* golden = Golden();
    if (UIManager* ui = Ui()) ui->NotifyContent("", kKeyUnlockAtLevel, golden ? golden->GetLevelUnlock() : 0);
}

void EventGoldenButtonGift::FadeX2(bool isActive, bool) {
    if (engine::Image* fade = img_FadeX2.get()) fade->gameObject()->SetActive(isActive);
}

std::string EventGoldenButtonGift::FillText(float value, std::int32_t requirement) {
    // In single precision, as the bar holds it; nearbyint rounds halves to even.
    const float shown = value * static_cast<float>(requirement);
    // A bar at 0.25 with requirement 10 gives 2.5 and reads "2/10"; at 0.75 it gives 7.5 and reads
    // "8/10".
    return engine::Format("{0}/{1}", static_cast<int>(std::nearbyint(shown)), requirement);
}

// --- the click --------------------------------------------------------------------------------

void EventGoldenButtonGift::ShowGoldenGiftPopup() {
    EventGoldenManager* golden = Golden();
    if (!golden) return;
    // Below the unlock level a click just brings the notice, and an event that is in any state but
    // NotActive is ended as well.
    if (DataManager::Level() < golden->GetLevelUnlock()) {
        OpenNotify();
        if (golden->GetEventState() != EventState::NotActive) golden->EndEvent();
        return;
    }
    UIManager* ui = Ui();
    switch (golden->GetEventState()) {
    case EventState::Active:
        GoldenVibrate();
        if (!ui) return;
        // While IsFirstShow() is false the tutorial opens in place of the event popup. The opening
        // is logged only if ShowPopup really returned the event popup.
        if (!golden->IsFirstShow()) {
            ui->ShowPopup<EventGoldenTutPopup>();
        } else if (ui->ShowPopup<EventGoldenPopup>()) {
            golden->LogEventOpen(LogEvent::EventPlacement::home_icon);
        }
        return;
    case EventState::Complete:
        if (ui) ui->NotifyContent("You’ve finished the event!", "desc_have_finished_event", 0);
        return;
    case EventState::End:
    case EventState::NotActive:
        if (ui) ui->NotifyContent("The event has ended!", "desc_event_has_ended", 0);
        return;
    }
}

// --- the visual hook --------------------------------------------------------------------------

void EventGoldenButtonGift::ActionVisual(int state, std::function<void()> onDone) {
    EventGoldenManager* golden = Golden();
    if (!golden) {
        if (onDone) onDone();
        return;
    }
    // Called before the state is read, so the checks below see the event after the reward progress
    // has been brought up to date.
    golden->SetProgressReward();
    const EventState eventState = golden->GetEventState();
    if (golden->GetLevelUnlock() < 1 || eventState == EventState::NotActive) {
        if (onDone) onDone();
        return;
    }
    // Queued items and state 1 together choose the path: both give flight, fill and multiplier;
    // items alone give just the fill; state 1 alone gives just the multiplier; neither completes
    // at once.
    const std::int32_t queued = EventGoldenManager::cacheGoldItemQueue;
    if (queued >= 1 && state == 1) {
        VisualGoldItem(queued, std::move(onDone));
    } else if (queued >= 1) {
        engine::Ref<EventGoldenButtonGift> self(this);
        // The target is a total, not an increase: 3 items shown and 4 queued fill the bar towards
        // 7.
        VisualFillAmount(EventGoldenManager::cachecurrentItem + queued, [self, onDone = std::move(onDone)]() mutable {
            if (EventGoldenButtonGift* button = self.get()) {
                button->FinishFill(std::move(onDone), false);
            } else if (onDone) {
                onDone();
            }
        });
    } else if (state == 1) {
        PlayAnimMultiPoint(std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

void EventGoldenButtonGift::FinishFill(std::function<void()> onDone, bool thenMultiplier) {
    FadeX2(false, false);
    if (EventGoldenManager* golden = Golden()) {
        // The queue is reset and the event closed only after the fill. VisualFillAmount skips its
        // animation when the event has ended and cacheGoldItemQueue is below 1, so doing this
        // earlier would lose the fill.
        golden->goldItemQueue(0);
        if (golden->IsEndEvent()) golden->EndEvent();
    }
    if (thenMultiplier) {
        PlayAnimMultiPoint(std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

// Sends a copy of the item from the spawn point to the icon, then fills the bar and goes on to the
// multiplier. If the flying object cannot be made, the arrival step runs immediately, so the fill
// still happens.
void EventGoldenButtonGift::VisualGoldItem(std::int32_t amount, std::function<void()> onDone) {
    EventGoldenManager* golden = Golden();
    engine::Image* item = goldenItem.get();
    FlyingObject* flying = nullptr;
    // The copy shares the icon's parent, which puts both in the same local space. The flight below
    // relies on that when it takes the two local positions.
    if (flyingObject.build && item && golden)
        flying = engine::Instantiate<FlyingObject>(flyingObject, item->transform()->parent());
    engine::Ref<EventGoldenButtonGift> self(this);
    // Moves onDone out when it runs, so this lambda serves for one arrival; that is why it is
    // handed on by move.
    auto arrived = [self, amount, onDone = std::move(onDone)]() mutable {
        EventGoldenButtonGift* button = self.get();
        if (!button) {
            if (onDone) onDone();
            return;
        }
        button->FadeX2(false, false);
        PlayFx(button->fxItemGold);
        GoldenVibrate();
        AudioManager::PlayOnce(kSfxItemJumpEnd);
        // The target is worked out on arrival, from the cached amount as it stands then.
        button->VisualFillAmount(amount + EventGoldenManager::cachecurrentItem,
                                 [self, onDone = std::move(onDone)]() mutable {
                                     if (EventGoldenButtonGift* again = self.get()) {
                                         again->FinishFill(std::move(onDone), true);
                                     } else if (onDone) {
                                         onDone();
                                     }
                                 });
    };
    if (!flying) {
        arrived();
        return;
    }
    flying->gameObject()->SetActive(true);
    // The world position is set first, so that the localPosition read for the flight already
    // describes the spawn point in the parent's space.
    if (engine::Transform* spawn = spawnPos.get()) flying->transform()->set_position(spawn->position());
    flying->transform()->set_localEulerAngles(glm::vec3(0.0f));
    flying->SetSprite(golden->GetEventIcon());
    if (engine::Text* text = flying->amount.get()) text->set_text(std::to_string(amount));
    flying->transform()->set_localScale(glm::vec3(0.0f));
    PlayFx(fxSpawnPos);
    GoldenVibrate();
    // Captures nothing but the reference, so the same lambda can be passed for two of the flight's
    // callbacks. The arrival step switches the glow off again.
    auto showX2 = [self] {
        if (EventGoldenButtonGift* button = self.get()) button->FadeX2(true, false);
    };
    flying->VisualFly3(flying->transform()->localPosition(), item->transform()->localPosition(), item->transform(),
                       engine::Ease::InOutQuad, showX2, showX2, std::move(arrived));
}

// Fills the bar of the current stage towards a total amount; what exceeds the requirement is
// carried on by StageFilled, which calls back into this method for the next stage.
void EventGoldenButtonGift::VisualFillAmount(std::int32_t toAmount, std::function<void()> onComplete) {
    EventGoldenManager* golden = Golden();
    const EventGoldenConfig* config = golden ? golden->goldenConfig() : nullptr;
    // An ended event still animates as long as items are queued, so the last ones collected are
    // shown before it closes.
    if (!golden || !config || (golden->IsEndEvent() && EventGoldenManager::cacheGoldItemQueue < 1)) {
        if (onComplete) onComplete();
        return;
    }
    const std::int32_t stageIndex = EventGoldenManager::cacheCurrentProgress;
    // After the last stage the index equals the number of stages and there is nothing to fill, so
    // the callback runs directly.
    if (stageIndex < 0 || stageIndex >= static_cast<std::int32_t>(config->goldenRewards.size())) {
        if (onComplete) onComplete();
        return;
    }
    const GoldenReward& stage = config->goldenRewards[static_cast<std::size_t>(stageIndex)];
    const std::int32_t req = stage.requirement;
    // Held until the tween has finished, when StageFilled shows these rewards.
    dataResources = stage.rewards;
    engine::Slider* slider = progressSlider.get();
    // The bar stops at full: 12 items for a requirement of 5 give 2.4, which is held to 1. The
    // uncut toAmount still reaches StageFilled.
    const float to = std::clamp(static_cast<float>(toAmount) / static_cast<float>(req), 0.0f, 1.0f);
    engine::Ref<EventGoldenButtonGift> self(this);
    engine::Ref<engine::Slider> bar(slider);
    // The tween starts from the bar's present value, and each step writes both bar and text, so
    // the number counts along with the movement.
    engine::Tweener fill = engine::DOTween::To(
        [bar] { return bar ? bar->value() : 0.0f; },
        [self, bar, req](float value) {
            if (engine::Slider* s = bar.get()) s->set_value(value);
            EventGoldenButtonGift* button = self.get();
            if (!button) return;
            if (engine::Text* text = button->progressText.get()) text->set_text(FillText(value, req));
        },
        to, kFillSeconds);
    fill.SetId(this);
    // The counting sound starts with the tween and is stopped on completion, before the next stage
    // can start it again.
    fill.OnStart([self] {
        if (EventGoldenButtonGift* button = self.get()) PlaySource(button->adi_CounterFill, true);
    });
    fill.OnComplete([self, toAmount, req, onComplete = std::move(onComplete)]() mutable {
        EventGoldenButtonGift* button = self.get();
        if (!button) return;
        PlaySource(button->adi_CounterFill, false);
        button->StageFilled(toAmount, req, std::move(onComplete));
    });
}

// Settles the amounts after a fill: a stage that fell short keeps its items, a full one pays out
// and passes the surplus to the next.
void EventGoldenButtonGift::StageFilled(std::int32_t toAmount, std::int32_t req, std::function<void()> onComplete) {
    if (toAmount < req) {
        // With 3 of 5 items the cache becomes 3 and the text "3/5", written from the exact number
        // instead of the rounded bar value.
        EventGoldenManager::cachecurrentItem = toAmount;
        if (engine::Text* text = progressText.get()) text->set_text(engine::Format("{0}/{1}", toAmount, req));
        if (onComplete) onComplete();
        return;
    }
    GoldenVibrate();
    EventGoldenGift* gift = eventGoldenGift.get();
    engine::Image* giftImage = gift ? gift->giftImage.get() : nullptr;
    // The rewards are shown before the next fill starts, because that fill replaces dataResources
    // with those of the following stage.
    if (RewardReceivedHub* hub = engine::FindObjectOfType<RewardReceivedHub>()) {
        // The reward appears above the gift picture, or above the button itself if there is no
        // picture. The lift is applied in world space, before the conversion to screen
        // coordinates.
        glm::vec3 at = giftImage ? giftImage->transform()->position() : transform()->position();
        at.y += kRewardLift * RewardReceivedHub::WorldUnit();
        hub->ShowRewardReceive(dataResources, engine::RectTransformUtility::WorldToScreenPoint(at), kRewardScale);
    }
    PlayFx(fxGift);
    if (giftImage) {
        engine::Transform* box = giftImage->transform();
        // Appended steps run one after another: the gift shrinks to nothing, grows to
        // kGiftPopScale and settles at its normal size.
        engine::Sequence pop = engine::DOTween::Sequence();
        pop.SetTarget(box);
        pop.Append(engine::DOScale(box, 0.0f, kGiftShrinkSeconds));
        pop.Append(engine::DOScale(box, kGiftPopScale, kGiftPopSeconds).SetEase(engine::Ease::InCubic));
        pop.Append(engine::DOScale(box, 1.0f, kGiftSettleSeconds));
    }
    // The surplus becomes the new queue: 12 items against 5 leave 7, with the shown amount back at
    // 0 and the stage index one higher. If the next stage needs 10, its fill ends at 7; if it
    // needs 5, it fills too and leaves 2.
    EventGoldenManager::cacheGoldItemQueue = toAmount - req;
    EventGoldenManager::cachecurrentItem = 0;
    EventGoldenManager::cacheCurrentProgress += 1;
    EventGoldenManager* golden = Golden();
    const EventGoldenConfig* config = golden ? golden->goldenConfig() : nullptr;
    if (config && EventGoldenManager::cacheCurrentProgress < static_cast<std::int32_t>(config->goldenRewards.size())) {
        SetValue();
        // The tween reads its start from the slider, so without this reset the next stage would
        // begin from a full bar.
        if (engine::Slider* slider = progressSlider.get()) slider->set_value(0.0f);
        VisualFillAmount(toAmount - req, std::move(onComplete));
        return;
    }
    // No stage follows: the bar stays full, the gift picture disappears and the text reports
    // completion, whatever surplus is left.
    if (engine::Slider* slider = progressSlider.get()) slider->set_value(1.0f);
    if (giftImage) giftImage->gameObject()->SetActive(false);
    if (engine::Text* text = progressText.get())
        text->set_text(MutilLanguage::getStringWithKeyNormal("_completed", "Completed"));
    if (onComplete) onComplete();
}

// Plays the change of the multiplier as a chain: the strip slides in, the marker moves, the badge
// updates, the strip waits and slides out. Each link starts the next from its callback.
void EventGoldenButtonGift::PlayAnimMultiPoint(std::function<void()> onDone) {
    EventGoldenManager* golden = Golden();
    EventGoldenMultiPointControl* strip = eventGoldenMultiPointControl.get();
    // A result of 0 means that the multiplier has not changed, so there is nothing to play.
    if (!golden || golden->CheckEqualPointState() == 0 || !strip) {
        if (onDone) onDone();
        return;
    }
    AudioManager::PlayOnce(kSfxItemFlyIn);
    strip->gameObject()->SetActive(true);
    // The marker is placed before the strip slides in, so that its later move starts from there.
    if (EventGolenCurrentPoint* marker = strip->currentPoint.get()) marker->SetPosTemp();
    engine::Ref<EventGoldenButtonGift> self(this);
    strip->MoveTransIn(
        [self, onDone = std::move(onDone)]() mutable {
            EventGoldenButtonGift* button = self.get();
            EventGoldenMultiPointControl* shown = button ? button->eventGoldenMultiPointControl.get() : nullptr;
            EventGolenCurrentPoint* marker = shown ? shown->currentPoint.get() : nullptr;
            // A missing button, strip or marker all end up as a null marker, so this one test
            // covers the three and finishes the chain early.
            if (!marker) {
                if (onDone) onDone();
                return;
            }
            PlaySource(button->adi_CounterFill, true);
            marker->MovePos(
                [self, onDone = std::move(onDone)]() mutable {
                    EventGoldenButtonGift* again = self.get();
                    if (!again) {
                        if (onDone) onDone();
                        return;
                    }
                    PlaySource(again->adi_CounterFill, false);
                    AudioManager::PlayOnce(kSfxAddHolder);
                    GoldenVibrate();
                    PlayFx(again->fxMultiPoint);
                    if (EventGolenCurrentPoint* badge = again->eventGolenCurrentPoint.get()) {
                        badge->UpdatePointCurrent();
                        badge->ScaleText();
                    }
                    // Saved once the marker has arrived and the badge shows the new value, not
                    // when the animation starts.
                    if (EventGoldenManager* manager = Golden()) manager->UpdateMultiPointAndSave();
                    // Keeps the strip in view for a moment. Button and strip are looked up again
                    // afterwards, since either may have gone during the wait.
                    engine::DOVirtual::DelayedCall(kStripStaySeconds, [self, onDone = std::move(onDone)]() mutable {
                        EventGoldenButtonGift* last = self.get();
                        EventGoldenMultiPointControl* out = last ? last->eventGoldenMultiPointControl.get() : nullptr;
                        AudioManager::PlayOnce(kSfxItemFlyIn);
                        if (!out) {
                            if (onDone) onDone();
                            return;
                        }
                        // onDone goes to the closing slide, so the caller continues after the
                        // strip has left.
                        out->MoveTransOut(std::move(onDone), kStripSlideSeconds);
                    });
                },
                kMarkerMoveSeconds, engine::Ease::Linear, -1);
        },
        kStripSlideSeconds);
}

// --- the template -----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kButtonWidth = 230.0f;
constexpr float kButtonHeight = 260.0f;
constexpr float kStripWidth = 460.0f;
constexpr float kStripHeight = 90.0f;
constexpr int kSmallFont = 30;
constexpr int kFont = 36;

// Describes the item that VisualGoldItem instantiates. Nothing is created until the lambda runs
// with a parent, and the amount text is left empty because the real number is written at launch.
engine::Prefab FlyingItemTemplate() {
    return engine::Prefab{"FlyingGoldenItem", [](engine::Transform* parent) {
        ui::Node root(parent, "FlyingGoldenItem");
        root.Rect({0.5f, 0.5f}, {100.0f, 100.0f});
        auto* flying = root.go()->AddComponent<FlyingObject>();
        flying->rectTransform = root.rect();
        flying->image = ui::Node(root, "Icon").Stretch().Image("icon_golden_watch").image();
        ui::Node amount = ui::Node(root, "TxtAmount").Rect({0.5f, 0.0f}, {120.0f, 50.0f}, {0.0f, 0.0f}).Text("", kFont);
        flying->amount = amount.text();
        flying->listShadowsText.emplace_back(amount.go()->AddComponent<engine::Shadow>());
        // The multiplier badge starts switched off, so a plain item flight does not show it.
        ui::Node badge = ui::Node(root, "Badge").Rect({0.5f, 0.5f}, {70.0f, 70.0f}, {40.0f, 40.0f}).Image("badge_multiplier")
                             .Active(false);
        auto* marker = badge.go()->AddComponent<EventGolenCurrentPoint>();
        marker->textPoint = ui::Node(badge, "TxtPoint").Stretch().Text("x1", kSmallFont).text();
        flying->eventGolenCurrentPoint = marker;
        return root.go();
    }};
}

} // namespace

// Creates the button in code under the given holder and fills the references that the other
// methods use. Positions are derived from the size constants, so a changed size moves the
// dependent parts with it.
EventGoldenButtonGift* EventGoldenButtonGift::Build(ui::Node& holder) {
    ui::Node root = ui::Node(holder, "EventGoldenButtonGift").Rect({0.5f, 1.0f}, {kButtonWidth, kButtonHeight},
                                                                    {0.0f, -kButtonHeight / 2.0f});
    auto* button = root.go()->AddComponent<EventGoldenButtonGift>();
    button->holderButton = holder.rect();
    // The raised position is one button height, 260, above the resting one: a holder at -20 goes
    // to 240. The holder must therefore be in its final place before Build is called.
    button->upHolderButtonAnchor = holder.rect()->anchoredPosition().y + kButtonHeight;
    ui::Node body = ui::Node(root, "GiftButton").Stretch().Image("bg_golden_button").Button();
    button->goldenGiftButton = body.button();
    button->bgButton = body.image();
    ui::Node open = ui::Node(body, "Unlocked").Stretch();
    // Everything that belongs to the open look hangs under this node, so SetLockSlider can hide it
    // with one switch.
    button->unLockObject = open.go();
    button->eventGoldenGift = BuildGoldenGift(open, {0.0f, 30.0f}, 130.0f);
    const GoldenBar bar = BuildGoldenBar(open, {0.5f, 0.0f}, {kButtonWidth - 50.0f, 44.0f}, {15.0f, 70.0f}, kSmallFont);
    button->progressSlider = bar.slider;
    button->progressText = bar.text;
    ui::Node item = ui::Node(open, "GoldenItem").Rect({0.0f, 0.0f}, {70.0f, 70.0f}, {25.0f, 70.0f}).Image("icon_golden_watch");
    button->goldenItem = item.image();
    button->rectTransform = root.rect();
    button->rect_Icon = item.rect();
    button->spawnPos = ui::Node(open, "SpawnPos").Rect({0.5f, 0.0f}, {10.0f, 10.0f}, {0.0f, -160.0f}).go()->transform();
    button->img_FadeX2 = ui::Node(open, "FadeX2").Stretch().Image("glow_x2", {1.0f, 0.85f, 0.2f, 0.35f}).Active(false).image();
    // The glow covers the whole button, so it must not take part in hit tests or it would catch
    // the clicks meant for the button.
    button->img_FadeX2->set_raycastTarget(false);
    ui::Node clock = ui::Node(open, "Clock").Rect({0.5f, 0.0f}, {kButtonWidth, 44.0f}, {0.0f, 22.0f}).Image("bg_golden_clock");
    button->bgClock = clock.image();
    button->timer = ui::Node(clock, "TxtTimer").Stretch().Text("", kSmallFont).text();
    // Places the badge near the upper right corner: 230 / 2 - 20 = 95 across and 260 / 2 - 20 =
    // 110 up from the middle.
    button->eventGolenCurrentPoint = BuildGoldenBadge(open, {kButtonWidth / 2.0f - 20.0f, kButtonHeight / 2.0f - 20.0f}, 70.0f);
    // The strip waits out of sight, left of its window beside the button.
    ui::Node stripWindow = ui::Node(open, "StripWindow")
                               .Rect({1.0f, 0.5f}, {kStripWidth, kStripHeight}, {kStripWidth / 2.0f + 10.0f, 0.0f});
    // The mask clips the strip to this window, which is what hides it in its outer position. The
    // window's offset of 460 / 2 + 10 = 240 leaves a gap of 10 beside the button.
    stripWindow.go()->AddComponent<engine::RectMask2D>();
    button->eventGoldenMultiPointControl = BuildGoldenStrip(stripWindow, {0.0f, 0.0f}, {kStripWidth, kStripHeight});

    // A sibling of the open node, not a child, so the lock stays visible when the open look is
    // switched off.
    ui::Node lock = ui::Node(body, "Lock").Stretch().Active(false);
    button->lockGoldenGift = lock.go();
    button->lockObject = ui::Node(lock, "LockBg").Stretch().Image("bg_golden_lock").image();
    button->levelUnlockText = ui::Node(lock, "TxtUnlock").Rect({0.5f, 0.0f}, {kButtonWidth, 80.0f}, {0.0f, 50.0f})
                                  .Text("", kSmallFont).text();
    for (TypeItemCollect kind : {TypeItemCollect::Varnet, TypeItemCollect::Item}) {
        // The suffix selects the picture set: Varnet leads to "bg_golden_button_watch", Item to
        // "bg_golden_button_hat". A new item type needs an entry in this loop, because the lookups
        // in groups leave the picture unchanged when no type matches.
        const std::string tone = kind == TypeItemCollect::Varnet ? "_watch" : "_hat";
        button->groups.push_back({kind, engine::Sprite("bg_golden_button" + tone), engine::Sprite("bg_golden_clock" + tone),
                                  engine::Sprite("bg_golden_lock" + tone)});
    }
    button->flyingObject = FlyingItemTemplate();
    // The effects sit under the open node and so disappear with it in the locked look. Capturing
    // open by reference is fine because the lambda does not outlive this function.
    auto fx = [&open](const char* name) {
        ui::Node node = ui::Node(open, name).Stretch();
        return node.go()->AddComponent<engine::ParticleSystem>();
    };
    button->fxItemGold = fx("FxItemGold");
    button->fxGift = fx("FxGift");
    button->fxSpawnPos = fx("FxSpawnPos");
    button->fxMultiPoint = fx("FxMultiPoint");
    // The sound source sits on the root, so switching between locked and open look does not switch
    // it off.
    button->adi_CounterFill = root.go()->AddComponent<engine::AudioSource>();
    return button;
}
