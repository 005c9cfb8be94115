/*
 * Stages the racers on the track, counts the time down and picks what follows from the final
 * place. Show takes the race manager from its owner and branches on isVisualFindUser: FindUsers
 * plays the entrances the first time, ShowUsers slides in the current standings and hands on to
 * EndingStep. Both go through LayOutMarkers, which fills raceObjList, before they position a
 * marker. Sequences carry the panel as their id so that OnDisable can kill them, and delayed
 * callbacks check an engine::Ref before touching anything.
 */
#include "events/PopupEventRace.h"

#include <algorithm>
#include <utility>

#include "core/MasterHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventRaceManager.h"
#include "events/PopupEventRaceController.h"
#include "events/RaceObj.h"
#include "events/RaceScreens.h"
#include "ui/GroupResUI.h"
#include "ui/UIExtention.h"

void PopupEventRace::Start() {
    // Show calls Start directly and the engine may call it too, so the flag keeps the listeners
    // from being added twice.
    if (wired_) return;
    wired_ = true;
    startPosition.clear();
    // Child i gives the lane of racer i. A child that is no RectTransform is skipped, which moves
    // the later lanes down by one.
    if (engine::RectTransform* lanes = startPositionHolder.get())
        for (int i = 0; i < lanes->childCount(); ++i)
            if (auto* lane = dynamic_cast<engine::RectTransform*>(lanes->GetChild(i)))
                startPosition.push_back(lane->anchoredPosition());
    engine::Ref<PopupEventRace> self(this);
    for (std::size_t i = 0; i < btnRankInfor.size(); ++i)
        if (engine::Button* button = btnRankInfor[i].get())
            button->onClick.AddListener([self, i] {
                if (self) self->ShowPreview(static_cast<int>(i));
            });
    race_screens::WireCloseButton(btnClose.get(), this);
    if (engine::Button* again = btnCloseNotiJoinTop.get())
        again->onClick.AddListener([self] {
            if (!self) return;
            if (PopupEventRaceController* popup = self->controller.get()) popup->ShowPopupJoinEvent();
        });
}

// The cast turns a negative lane into a huge number, so one comparison covers both ends: with five
// lanes, 4 gives the last x, while -1 and 5 give 0.
float PopupEventRace::LaneX(int lane) const {
    return static_cast<std::size_t>(lane) < startPosition.size() ? startPosition[static_cast<std::size_t>(lane)].x
                                                                 : 0.0f;
}

void PopupEventRace::Show(PopupEventRaceController* owner, std::function<void()> onClose) {
    // The lane positions must be known before FindUsers asks LaneX for them further down in this
    // same call.
    Start();
    if (GroupResUI* preview = groupRes.get()) preview->gameObject()->SetActive(false);
    if (engine::GameObject* notice = notiFinishEvent.get()) notice->SetActive(false);
    if (engine::GameObject* notice = notiJoinTop.get()) notice->SetActive(false);
    controller = owner;
    if (owner) raceManager = owner->raceManager;
    onClickClose = std::move(onClose);
    gameObject()->SetActive(true);
    // Hidden until the opening animation is over and ShowCloseButton brings it back.
    if (engine::Button* close = btnClose.get()) close->gameObject()->SetActive(false);
    // Height of one level on the track: a raceLength of 1000 and, say, 5 levels would give 200.
    // ShowUsers multiplies by it, so it is set before the branch.
    raceSpace = raceLength / static_cast<float>(EventRaceManager::kNumOfLevelRace);
    EventRaceManager* race = raceManager.get();
    engine::Ref<PopupEventRace> self(this);
    if (race && race->DataEvent->isVisualFindUser) {
        ShowUsers([self] {
            if (self) self->EndingStep();
        });
    } else if (race) {
        // Set before the animation starts, so a panel closed halfway through goes to ShowUsers
        // next time instead of replaying the search.
        race->DataEvent->isVisualFindUser = true;
        FindUsers([self] {
            if (self) self->ShowCloseButton();
        });
        race->SaveData();
    }
    UIExtention::SetText(txtDescription.get(), "_morvel_race_decs", 1.0f, zentrik::sdk::StateCapText::FirstCap,
                         zentrik::sdk::FormatText::F_String,
                         engine::FormatArg(std::to_string(EventRaceManager::kNumOfLevelRace)));
}

void PopupEventRace::LayOutMarkers() {
    EventRaceManager* race = raceManager.get();
    const std::vector<DataUserEventRace>* entries = race && race->DataEvent->userEvents ? &*race->DataEvent->userEvents
                                                                                        : nullptr;
    const int player = race ? race->PlayerIndex() : -1;
    master::MasterHelper::InitListObj<DataUserEventRace, RaceObj>(
        entries, raceObjPf, &raceObjList, holderUser ? holderUser->transform() : transform(),
        [entries, player](RaceObj* marker, int i) {
            marker->Initialize((*entries)[static_cast<std::size_t>(i)], i == player);
        });
}

void PopupEventRace::FindUsers(std::function<void()> onDone) {
    // A ShowUsers killed in mid-slide leaves the holder below its resting place, so it is put back
    // to zero first.
    if (engine::RectTransform* holder = holderUser.get()) holder->set_anchoredPosition({0.0f, 0.0f});
    LayOutMarkers();
    EventRaceManager* race = raceManager.get();
    const int player = race ? race->PlayerIndex() : -1;
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    float at = 0.0f;
    for (std::size_t i = 0; i < raceObjList.size(); ++i) {
        RaceObj* marker = raceObjList[i];
        auto* rect = dynamic_cast<engine::RectTransform*>(marker->transform());
        const float x = LaneX(static_cast<int>(i));
        // The player's own marker stands in its lane from the start and takes no time slot, so it
        // doesn't delay the others.
        if (static_cast<int>(i) == player) {
            rect->set_anchoredPosition({x, 0.0f});
            marker->gameObject()->SetActive(true);
            continue;
        }
        marker->gameObject()->SetActive(false);
        // The gaps add up, so racers appear one after another. With four opponents the last starts
        // between 1.6 and 2.8 seconds in and lands half a second later.
        at += engine::Random::Range(kEnterGapMin, kEnterGapMax);
        engine::Ref<RaceObj> shown(marker);
        // The marker is moved to its starting height and shown when its turn comes, at the same
        // moment the tween to y 0 begins. The Ref covers a marker destroyed during the wait.
        sequence.InsertCallback(at, [shown, x] {
            if (RaceObj* later = shown.get()) {
                auto* moving = dynamic_cast<engine::RectTransform*>(later->transform());
                moving->set_anchoredPosition({x, kEnterFromY});
                later->gameObject()->SetActive(true);
            }
        });
        sequence.Insert(at, engine::DOAnchorPosY(rect, 0.0f, kEnterSeconds).SetEase(engine::Ease::OutQuad));
    }
    sequence.OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void PopupEventRace::ShowUsers(std::function<void()> onDone) {
    engine::RectTransform* holder = holderUser.get();
    if (holder) holder->set_anchoredPosition({0.0f, kTrackFromY});
    engine::Ref<PopupEventRace> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.AppendInterval(kLayoutDelay);
    // The layout comes before the slide in the sequence, so the holder carries markers that
    // already stand at their heights.
    sequence.AppendCallback([self] {
        PopupEventRace* panel = self.get();
        if (!panel) return;
        panel->LayOutMarkers();
        EventRaceManager* race = panel->raceManager.get();
        if (!race || !race->DataEvent->userEvents) return;
        std::vector<DataUserEventRace>& entries = *race->DataEvent->userEvents;
        for (std::size_t i = 0; i < entries.size() && i < panel->raceObjList.size(); ++i) {
            // Levels gained since the race began, kept within the track: a start level of 20 and a
            // level of 23 give 3 steps, while a level of 18 gives 0.
            const int climbed = std::clamp(entries[i].Level() - race->DataEvent->startLevel, 0,
                                           EventRaceManager::kNumOfLevelRace);
            auto* rect = dynamic_cast<engine::RectTransform*>(panel->raceObjList[i]->transform());
            rect->set_anchoredPosition(
                {panel->LaneX(static_cast<int>(i)), panel->raceSpace * static_cast<float>(climbed)});
            panel->raceObjList[i]->gameObject()->SetActive(true);
            if (entries[i].dataUser) entries[i].dataUser->Set(DataUserEventRace::kKeyLastViewLevel, entries[i].Level());
        }
    });
    if (holder) sequence.Append(engine::DOAnchorPosY(holder, 0.0f, kSlideSeconds).SetEase(engine::Ease::OutQuad));
    sequence.OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void PopupEventRace::EndingStep() {
    engine::Ref<PopupEventRace> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.AppendInterval(kEndingDelay);
    sequence.AppendCallback([self] {
        PopupEventRace* panel = self.get();
        if (!panel) return;
        panel->ShowCloseButton();
        EventRaceManager* race = panel->raceManager.get();
        if (!race) return;
        const int place = race->GetRanking();
        engine::Sequence next = engine::DOTween::Sequence();
        next.SetId(panel);
        // The place is tested before stateFinish, so places 0 to 2 lead to the prize panel
        // whatever that state is. A race still running without such a place gets no further step.
        if (place >= 0 && place <= 2) {
            next.AppendInterval(kPrizeDelay);
            next.AppendCallback([self] {
                if (PopupEventRace* later = self.get())
                    if (PopupEventRaceController* popup = later->controller.get()) popup->ShowPopupClaimGift();
            });
        } else if (race->DataEvent->stateFinish != EventRaceBase::kNotFinished) {
            // Stays 0 without a notice or an animator. A clip of 1 second makes the join-again
            // notice follow after 1 + 0.2 + 0.5 = 1.7 seconds.
            float clip = 0.0f;
            if (engine::GameObject* notice = panel->notiFinishEvent.get()) {
                notice->SetActive(true);
                if (engine::Animator* animator = notice->GetComponent<engine::Animator>())
                    clip = animator->GetCurrentAnimatorStateInfo().length;
            }
            next.AppendInterval(clip + kNoticeExtra + kJoinTopDelay);
            next.AppendCallback([self] {
                if (PopupEventRace* later = self.get())
                    if (engine::GameObject* notice = later->notiJoinTop.get()) notice->SetActive(true);
            });
        }
    });
}

void PopupEventRace::ShowPreview(int place) {
    if (EventRaceManager* race = raceManager.get())
        race_screens::ShowPrizePreview(groupRes.get(), btnRankInfor, race->GetGiftRanking(), place);
}

void PopupEventRace::ShowCloseButton() {
    if (engine::Button* close = btnClose.get()) close->gameObject()->SetActive(true);
}

void PopupEventRace::Update() {
    if (EventRaceManager* race = raceManager.get())
        race_screens::CountDown(txtTime.get(), race->DataEvent->timeStartJoin, race->GetTimeRace() * 1000);
}

void PopupEventRace::Hide() { gameObject()->SetActive(false); }

// Hide deactivates the game object; the kill stops pending steps from opening the prize panel or a
// notice afterwards.
void PopupEventRace::OnDisable() { engine::DOTween::Kill(this); }
