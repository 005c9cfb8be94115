/*
 * Drives the round race panel, whose lanes already exist and are filled or hidden to match the
 * racer list. Show sets the texts and branches on isVisualFindUser: FindUsers starts the lanes at
 * zero under a loading text and ends in FirstView, while ShowLanes fills in the current progress
 * and EndingStep then leads to the prize, the notices or neither. Show hides the close button, and
 * each of the two paths brings it back at its end. Timed steps are sequences with the panel as
 * their id, which OnDisable kills.
 */
#include "events/PopupEventRace2.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/MasterExtention.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventInfoPanel.h"
#include "events/EventRaceManager2.h"
#include "events/PopupJoinEventRace2.h"
#include "events/ProgressRace2.h"
#include "events/RaceLine.h"
#include "events/RaceScreens.h"
#include "events/VisualEventRace2.h"
#include "ui/GroupResUI2.h"
#include "ui/UIExtention.h"

namespace Vornic {

// 0 until the tutorial hint has been shown once. The value lives in PlayerPrefs, so it outlasts
// the session.
int PopupEventRace2::DONE_TUT_RACE_2() { return engine::PlayerPrefs::GetInt(kKeyDoneTut, 0); }
void PopupEventRace2::DONE_TUT_RACE_2(int value) { engine::PlayerPrefs::SetInt(kKeyDoneTut, value); }

void PopupEventRace2::Start() {
    if (wired_) return;
    wired_ = true;
    engine::Ref<PopupEventRace2> self(this);
    for (std::size_t i = 0; i < btnRankInfor.size(); ++i)
        if (engine::Button* button = btnRankInfor[i].get())
            button->onClick.AddListener([self, i] {
                if (self) self->ShowPreview(static_cast<int>(i));
            });
    race_screens::WireCloseButton(btnClose.get(), this);
    if (engine::Button* info = btnInfo.get())
        info->onClick.AddListener([self] {
            if (!self) return;
            AudioManager::PlayOnce("SFX_UI_Button_Click");
            if (EventInfoPanel* panel = self->eventInfoPanel.get()) panel->Show();
        });
    if (engine::Button* again = btnCloseNotiJoinTop.get())
        again->onClick.AddListener([self] {
            if (!self) return;
            // The round goes back to 0 before the join panel is asked for, so the next run starts
            // from the first round.
            EventRaceManager2::CURRENT_ROUND(0);
            if (VisualEventRace2* visual = self->controller.get()) visual->ShowPopupJoinEvent();
        });
}

void PopupEventRace2::Show(VisualEventRace2* visual, std::function<void()> onClose) {
    Start();
    if (GroupResUI2* bubble = groupResUI2.get()) bubble->gameObject()->SetActive(false);
    if (engine::GameObject* notice = notiFinishEvent.get()) notice->SetActive(false);
    if (engine::GameObject* notice = notiJoinTop.get()) notice->SetActive(false);
    controller = visual;
    if (visual) raceManager = visual->raceManager;
    onClickClose = std::move(onClose);
    gameObject()->SetActive(true);
    if (engine::Button* close = btnClose.get()) close->gameObject()->SetActive(false);
    EventRaceManager2* race = raceManager.get();
    if (race && race->DataEvent->isVisualFindUser) {
        ShowLanes();
        EndingStep();
    } else if (race) {
        race->DataEvent->isVisualFindUser = true;
        FindUsers();
        race->SaveData();
    }
    // Without a manager the description and the finish label fall back to 5 levels.
    const int levels = race ? race->GetNumOfLevelRace() : 5;
    UIExtention::SetText(txtDescription.get(), "_morvel_race2_decs", zentrik::sdk::StateCapText::FirstCap,
                         zentrik::sdk::FormatText::F_String, engine::FormatArg(std::to_string(levels)));
    const int round = EventRaceManager2::CURRENT_ROUND();
    // Rounds count from 0, so round 1 with the default prefix reads RACE II. Any value other than
    // 0 and 1 takes III.
    if (engine::Text* header = txtHeader.get())
        header->set_text(prefixNameRace + (round == 0 ? " I" : round == 1 ? " II" : " III"));
    if (engine::Text* finish = txtFinish.get()) finish->set_text(std::to_string(levels) + " Level");
}

void PopupEventRace2::FindUsers() {
    engine::Ref<PopupEventRace2> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    // The loading text shows while the racers are found.
    if (engine::GameObject* loading = loadingObj.get()) loading->SetActive(true);
    engine::Ref<engine::GameObject> shown = loadingObj;
    sequence.AppendInterval(kFindSeconds);
    sequence.AppendCallback([shown] {
        if (engine::GameObject* later = shown.get()) later->SetActive(false);
    });
    // Five different values, shuffled so that the lanes' delays vary between showings. Up to five
    // lanes get a delay of their own.
    std::array<float, 5> speeds{1.2f, 1.5f, 2.0f, 2.5f, 3.0f};
    master::MasterExtention::Shuffle(speeds);
    EventRaceManager2* race = raceManager.get();
    const std::vector<DataUserEventRace>* entries = race && race->DataEvent->userEvents ? &*race->DataEvent->userEvents
                                                                                        : nullptr;
    const int player = race ? race->PlayerIndex() : -1;
    const int levels = race ? race->GetNumOfLevelRace() : 5;
    for (std::size_t i = 0; i < raceObjList.size(); ++i) {
        RaceLine* lane = raceObjList[i].get();
        if (!lane) continue;
        const bool hasRacer = entries && i < entries->size();
        lane->gameObject()->SetActive(hasRacer);
        // Past this point entries is set, and so is race, since entries is null without it. That
        // is why race is used unchecked below.
        if (!hasRacer) continue;
        const DataUserEventRace& entry = (*entries)[i];
        const bool isPlayer = static_cast<int>(i) == player;
        // The player's lane gets no delay. The others divide 4 seconds by their speed: 1.2 gives
        // about 3.3 seconds and 3.0 about 1.3, all shorter than the wait before the loading text
        // goes. The modulo keeps the index valid beyond five lanes.
        const float delay = isPlayer ? 0.0f : kFindSeconds / speeds[i % speeds.size()];
        lane->Initialize(entry, isPlayer, 0, levels, race->GetRankingComplete(entry.dataUser->player_uuid), true,
                         delay);
    }
    sequence.OnComplete([self] {
        if (PopupEventRace2* panel = self.get()) panel->FirstView();
    });
}

void PopupEventRace2::ShowLanes() {
    EventRaceManager2* race = raceManager.get();
    std::vector<DataUserEventRace>* entries = race && race->DataEvent->userEvents ? &*race->DataEvent->userEvents
                                                                                  : nullptr;
    const int player = race ? race->PlayerIndex() : -1;
    const int levels = race ? race->GetNumOfLevelRace() : 5;
    for (std::size_t i = 0; i < raceObjList.size(); ++i) {
        RaceLine* lane = raceObjList[i].get();
        if (!lane) continue;
        const bool hasRacer = entries && i < entries->size();
        lane->gameObject()->SetActive(hasRacer);
        if (!hasRacer) continue;
        DataUserEventRace& entry = (*entries)[i];
        // Progress within the round: with a start level of 40 and 5 levels, level 43 gives 3 done,
        // and level 47 is held at 5, the finish.
        const int done = std::clamp(entry.Level() - race->DataEvent->startLevel, 0, levels);
        lane->Initialize(entry, static_cast<int>(i) == player, done, levels,
                         race->GetRankingComplete(entry.dataUser->player_uuid), false, 0.0f);
        // Stored after Initialize, so anything that looks up the last viewed level during
        // Initialize still finds the former one.
        entry.dataUser->Set(DataUserEventRace::kKeyLastViewLevel, entry.Level());
    }
}

void PopupEventRace2::FirstView() {
    ShowCloseButton();
    // The flag is written only when a hint is really shown, so a panel without one leaves it at 0
    // and the tutorial is still due.
    if (DONE_TUT_RACE_2() == 0)
        if (engine::GameObject* hint = tutObj.get(); hint && !hint->activeSelf()) {
            hint->SetActive(true);
            // Set when the hint appears, not when it is dismissed, so it isn't offered again even
            // if the player never opens the rules. This also keeps the extra listener on btnInfo
            // from being added at later showings.
            DONE_TUT_RACE_2(1);
            engine::Ref<engine::GameObject> shown = tutObj;
            if (engine::Button* info = btnInfo.get())
                info->onClick.AddListener([shown] {
                    if (engine::GameObject* later = shown.get()) later->SetActive(false);
                });
        }
    if (ProgressRace2* progress = progressRace2.get()) progress->onClickRaceInfor(EventRaceManager2::CURRENT_ROUND());
}

// The outcome decides when the close button returns: after the first short delay for a running
// race, once the prize panel has been called for places 0 to 2, and together with the join-again
// notice for a race that ended without a prize.
void PopupEventRace2::EndingStep() {
    engine::Ref<PopupEventRace2> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.AppendInterval(kEndingDelay);
    sequence.AppendCallback([self] {
        PopupEventRace2* panel = self.get();
        EventRaceManager2* race = panel ? panel->raceManager.get() : nullptr;
        if (!race) return;
        const int place = race->GetRanking();
        engine::Sequence next = engine::DOTween::Sequence();
        next.SetId(panel);
        if (place >= 0 && place <= 2) {
            next.AppendInterval(kPrizeDelay);
            next.AppendCallback([self] {
                PopupEventRace2* later = self.get();
                if (!later) return;
                if (VisualEventRace2* visual = later->controller.get()) visual->ShowPopupClaimGift();
                later->ShowCloseButton();
            });
        } else if (race->DataEvent->stateFinish == EventRaceBase::kNotFinished) {
            panel->ShowCloseButton();
        } else {
            // With a notice clip of 1 second, the join-again notice comes 0.2 + 2.0 + 1 + 0.2 +
            // 0.2 = 3.6 seconds after EndingStep starts.
            next.AppendInterval(kNoticeDelay);
            next.AppendCallback([self] {
                PopupEventRace2* later = self.get();
                if (!later) return;
                // The length is read after the notice is switched on, so the rest of the wait
                // needs a sequence of its own. It stays 0 without a notice or an animator.
                float clip = 0.0f;
                if (engine::GameObject* notice = later->notiFinishEvent.get()) {
                    notice->SetActive(true);
                    if (engine::Animator* animator = notice->GetComponent<engine::Animator>())
                        clip = animator->GetCurrentAnimatorStateInfo().length;
                }
                engine::Sequence last = engine::DOTween::Sequence();
                last.SetId(later);
                last.AppendInterval(clip + kNoticeExtra + kJoinTopDelay);
                last.AppendCallback([self] {
                    PopupEventRace2* shown = self.get();
                    if (!shown) return;
                    if (engine::GameObject* notice = shown->notiJoinTop.get()) notice->SetActive(true);
                    shown->ShowCloseButton();
                });
            });
        }
    });
}

void PopupEventRace2::ShowPreview(int place) {
    if (EventRaceManager2* race = raceManager.get())
        race_screens::ShowPrizePreview(groupResUI2.get(), btnRankInfor, race->GetGiftRanking(), place);
}

void PopupEventRace2::ShowCloseButton() {
    if (engine::Button* close = btnClose.get()) close->gameObject()->SetActive(true);
}

void PopupEventRace2::Update() {
    if (EventRaceManager2* race = raceManager.get())
        race_screens::CountDown(txtTime.get(), race->DataEvent->timeStartJoin, race->GetTimeRace() * 1000);
}

void PopupEventRace2::Hide() { gameObject()->SetActive(false); }

// Reaches the nested sequences of EndingStep as well, since they were given the same id. Without
// it a hidden panel could still open the prize popup.
void PopupEventRace2::OnDisable() { engine::DOTween::Kill(this); }

} // namespace Vornic
