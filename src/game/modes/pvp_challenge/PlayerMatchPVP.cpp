/*
 * Drives the two cards through three states: idle with an unknown opponent, searching, and waiting
 * for a known opponent. A search starts in RandomBotPlay, is moved frame by frame from Update, and
 * ends in Settle, which stores the opponent in the mode before the caller's callback runs. The
 * scroll relies on three icons in fixed order, top, middle and bottom, with the middle one ending
 * in view. Two text routines run beside it and share one dot counter.
 */
#include "modes/pvp_challenge/PlayerMatchPVP.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "flow/GameManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "online/UserManager.h"
#include "ui/UIExtention.h"

namespace look = pvp_challenge_look;
using Mode = ModePVPChallengeManager;
using pvp_challenge_look::SetShown;
using pvp_challenge_look::SetText;


// Idle state. It clears what a search or a waiting view wrote on the opponent's card, so it must
// run before SetUpBot, not after it.
void PlayerMatchPVP::SetUpInMain() {
    UIExtention::SetText(txt_NamePlayer.get(), "_you");
    SetText(txt_TimePlayer, "");
    SetText(txt_ScorePlayer, std::to_string(Mode::ScorePlayerPVP()));
    std::shared_ptr<DataUser> player = DataManager::Instance()->GetMyInfo();
    look::SetCard(img_IconPlayer.get(), img_FlagPlayer.get(), player.get());
    SetText(txt_ScoreBot, "???");
    SetText(txt_TimeBot, "");
    SetText(txt_NameBot, "???");
    if (engine::Image* flag = img_FlagBot.get()) flag->gameObject()->SetActive(false);
    SetShown(obj_IconBot, false);
    SetShown(obj_IconAvaBot, true);
    SetShown(obj_DotBot, true);
}

// Waiting state, with the opponent read from Mode::DataBot. Without one the name is empty and the
// score 0.
void PlayerMatchPVP::SetUpBot() {
    // Two running dot routines would both advance dotCount and double the pace, so the old one is
    // stopped first.
    if (dotsRoutine_) StopCoroutine(dotsRoutine_);
    dotsRoutine_ = 0;
    SetShown(obj_IconBot, true);
    SetShown(obj_IconAvaBot, false);
    SetShown(obj_DotBot, false);
    std::shared_ptr<DataUser> bot = Mode::DataBot();
    if (engine::Image* flag = img_FlagBot.get()) {
        flag->gameObject()->SetActive(true);
        flag->set_sprite(look::Flag(bot.get()));
    }
    SetText(txt_NameBot, bot ? bot->name : std::string());
    isWaitingDot = true;
    dotsRoutine_ = StartCoroutine(WaitDots());
    SetText(txt_ScoreBot, std::to_string(bot ? bot->Get<int>(Mode::kKeyPointPvp) : 0));
    SetText(txt_TimePlayer, look::TimeText(Mode::TimePlayerWaiting()));
    // Index 1 is the icon that rests in the visible window; the other two lie outside it.
    if (img_IconBots.size() > 1 && img_IconBots[1]) img_IconBots[1]->SetData(bot);
}

// Shows 0, 1, 2, then 3 dots and starts over, one step each 0.5 s, so a full round takes 2 s.
engine::Routine PlayerMatchPVP::WaitDots() {
    while (isWaitingDot) {
        co_await engine::WaitForSeconds(kWaitDotStep);
        SetText(txt_TimeBot, "Wait" + std::string(static_cast<std::size_t>(dotCount), '.'));
        dotCount = (dotCount + 1) % 4;
    }
}

engine::Routine PlayerMatchPVP::Progress() {
    while (isSearching) {
        co_await engine::WaitForSeconds(kProgressStep);
        // Settle may have ended the search during the wait; without this test one more search text
        // would be written.
        if (!isSearching) break;
        UIExtention::SetText(progressText_.get(), "_des_pvp_c_main_2_x", zentrik::sdk::StateCapText::None,
                             zentrik::sdk::FormatText::F_String,
                             engine::FormatArg(std::string(static_cast<std::size_t>(dotCount), '.')));
        dotCount = (dotCount + 1) % 4;
    }
}

// The upper bound of Range is exclusive for integers, so size() can be passed and the last
// candidate can still be drawn.
void PlayerMatchPVP::RandomIcon(DataBotFake* icon) {
    if (!icon || candidates_.empty()) return;
    icon->SetData(candidates_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates_.size())))]);
}

// Starts a search. The flags and counters are set before the routine starts, because Progress
// tests isSearching on entry; scrolling_ comes last, so Update first sees a finished set-up.
void PlayerMatchPVP::RandomBotPlay(engine::Text* elapsedText, engine::Text* progressText,
                                   std::function<void()> onCompleted) {
    UserManager* users = GameManager::Instance()->GetManagerComponent<UserManager>();
    candidates_ = users ? users->GetListDataUserRandom(kCandidates) : std::vector<std::shared_ptr<DataUser>>{};
    // One default user keeps the list filled, so RandomIcon has something to draw even with no
    // candidates.
    if (candidates_.empty()) candidates_.push_back(std::make_shared<DataUser>());
    SetShown(obj_IconBot, true);
    SetShown(obj_IconAvaBot, false);
    // A whole number of seconds from 5 to 9; the + 1 makes 9 possible. Being at least 5, it can
    // serve as a divisor in StepScroll.
    duration_ = static_cast<float>(engine::Random::Range(kSearchMinSeconds, kSearchMaxSeconds + 1));
    isSearching = true;
    dotCount = 0;
    elapsedText_ = engine::Ref<engine::Text>(elapsedText);
    progressText_ = engine::Ref<engine::Text>(progressText);
    onCompleted_ = std::move(onCompleted);
    StartCoroutine(Progress());
    glm::vec3* starts[] = {&posIconBot0, &posIconBot1, &posIconBot2};
    for (std::size_t i = 0; i < img_IconBots.size() && i < 3; ++i)
        if (DataBotFake* icon = img_IconBots[i].get()) {
            *starts[i] = icon->LocalPosition();
            RandomIcon(icon);
        }
    elapsed_ = 0.0f;
    scrolling_ = true;
}

void PlayerMatchPVP::Update() {
    if (scrolling_) StepScroll(engine::Time::deltaTime());
}

// Moves the icons down by one frame and tests for the end of the search. With a duration of 6 s
// and 3 s elapsed, the speed is 2000 - 1800 * 0.5 = 1100 units a second. Past the duration the min
// keeps it at 200.
void PlayerMatchPVP::StepScroll(float dt) {
    elapsed_ += dt;
    if (engine::Text* text = elapsedText_.get()) text->set_text(std::to_string(static_cast<int>(elapsed_)));
    const float speed = kSpeedStart + (kSpeedEnd - kSpeedStart) * std::min(1.0f, elapsed_ / duration_);
    for (const engine::Ref<DataBotFake>& ref : img_IconBots) {
        DataBotFake* icon = ref.get();
        if (!icon) continue;
        glm::vec3 p = icon->LocalPosition();
        p.y -= speed * dt;
        icon->LocalPosition(p);
        if (p.y > kBottomY) continue;
        // At this height the icon is below the window, so the change of face is not seen.
        RandomIcon(icon);
        DataBotFake* highest = nullptr;
        for (const engine::Ref<DataBotFake>& other : img_IconBots)
            if (DataBotFake* o = other.get(); o && (!highest || o->LocalPosition().y > highest->LocalPosition().y))
                highest = o;
        // Placed from the highest icon and not by a fixed jump, so overshoot does not build up in
        // the spacing. Icons at 100, -90 and -280 become 290, 100 and -90.
        if (highest) icon->LocalPosition({p.x, highest->LocalPosition().y + kIconSpacing, 0.0f});
    }
    // Time alone does not end the search: the third icon must also be near its start, which puts
    // the middle one in the window. A full round is 3 * 190 = 570 units, so at 200 a second the
    // wait can add nearly 3 s. The size test also covers Settle's indexing.
    if (elapsed_ < duration_ || img_IconBots.size() < 3 || !img_IconBots[2]) return;
    if (std::abs(img_IconBots[2]->LocalPosition().y - posIconBot2.y) <= kStopDistance) Settle();
}

void PlayerMatchPVP::Settle() {
    scrolling_ = false;
    isSearching = false;
    DataBotFake* middle = img_IconBots[1].get();
    // A copy, so the score set below does not change the candidate in the list.
    std::shared_ptr<DataUser> bot = middle && middle->dataUser ? std::make_shared<DataUser>(*middle->dataUser)
                                                               : std::make_shared<DataUser>();
    bot->Set(Mode::kKeyPointPvp, Mode::RandomScoreBot());
    // Stored before the callback, which starts the match against this opponent.
    Mode::DataBot(bot);
    SetShown(obj_DotBot, false);
    if (engine::Image* flag = img_FlagBot.get()) {
        flag->gameObject()->SetActive(true);
        flag->set_sprite(look::Flag(bot.get()));
    }
    SetText(txt_NameBot, bot->name);
    SetText(txt_ScoreBot, std::to_string(bot->Get<int>(Mode::kKeyPointPvp)));
    if (DataBotFake* first = img_IconBots[0].get()) first->LocalPosition(posIconBot0);
    if (DataBotFake* third = img_IconBots[2].get()) third->LocalPosition(posIconBot2);
    engine::Ref<PlayerMatchPVP> self(this);
    auto done = [self] {
        // The exchange empties the member before the call, so the callback runs once and may
        // itself start a new search.
        if (!self) return;
        if (std::function<void()> completed = std::exchange(self->onCompleted_, nullptr)) completed();
    };
    if (middle && middle->Rect())
        engine::DOAnchorPos(middle->Rect(), {posIconBot1.x, posIconBot1.y}, kSettleSeconds).SetId(this).OnComplete(done);
    else
        done();
}

// Stops the settle tween, which carries this component as its id, and clears the flags that keep
// the scroll and the waiting dots going.
void PlayerMatchPVP::OnDisable() {
    engine::DOTween::Kill(this);
    scrolling_ = false;
    isWaitingDot = false;
}
