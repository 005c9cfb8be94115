/*
 * Shows a won level's gold, lets the player keep it or multiply it with a rewarded ad, then moves
 * on to the next level or the menu. GrantReward pays the gold and has to run before Active, which
 * plays back the stored amount. Continue and a rewarded ad both end in NextStep. Paid gold is held
 * back from the displayed counters in cacheCoinGet until ReleaseCacheCoin, so balance and counters
 * differ in between. The opening and battle-pass waits carry the screen's id, and Deactive cancels
 * them together.
 */
#include "flow/level_screens/UIWinScreen.h"

#include <algorithm>
#include <string>

#include "ads/AdsHelperWrapper.h"
#include "board/controllers/ILevelScreens.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "economy/BarController.h"
#include "economy/RewardReceivedHub.h"
#include "meta/BuildingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/device/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "level_data/DataLevelExtractor.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "ui/GameLook.h"
#include "meta/BattlePassTemplates.h"
#include "ads/UINativeAds.h"
#include "meta/VisualBattlePassWin.h"
#include "engine/tween/DOVirtual.h"
#include "ui/LocalisedLabel.h"
#include "ui/UIManager.h"
#include "ui/ButtonLook.h"
#include "ui/BlinkFX.h"
#include "flow/level_screens/ThemeBadge.h"
#include "ui/DOTextRun.h"
#include "ui/EffectLooks.h"

namespace ui = engine::ui;
using zentrik::sdk::AD_State;
using zentrik::sdk::RES_type;

namespace {

// The win confetti's two colours: warm gold and a festive pink.
constexpr glm::vec4 kConfettiA{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kConfettiB{1.0f, 0.4f, 0.65f, 1.0f};

constexpr float kWinButtonWidth = 420.0f;
constexpr float kWinButtonHeight = 150.0f;
// The native-ad panel: its box, its content picture and its room from the foot.
constexpr glm::vec2 kWinNativeSize{560.0f, 400.0f};
constexpr glm::vec2 kWinNativeContent{480.0f, 221.0f};
constexpr float kWinNativeBottom = 10.0f;
constexpr float kWinButtonSpacing = 40.0f;
// The coin beside the level's gold and the ad mark on the reward button.
constexpr float kWinIconSize = 96.0f;
constexpr float kWinGoldIconX = 160.0f;
constexpr int kWinFont = GameLook::kLabelSize;
// The multiplier bar's sweep width in canvas units, and its pace.
constexpr float kBarWidth = 680.0f;
constexpr float kBarSweepsPerSecond = 0.6f;

// The opening animations' lengths and the idles' loops, in seconds.
constexpr float kTrophyPlaySeconds = 1.2f;
constexpr float kTrophyIdleSeconds = 2.0f;
constexpr float kLetteringPlaySeconds = 0.8f;
constexpr float kLetteringIdleSeconds = 1.6f;
// The level's gold counts up once the trophy is in, then pops a little.
constexpr float kGoldCountSeconds = 0.8f;
constexpr float kGoldCountDelay = 0.3f;
constexpr float kGoldPopScale = 1.2f;
// The stars that twinkle over the trophy.
constexpr int kSparkles = 4;
// The difficulty's badge, this far under the middle of the title ribbon.
constexpr float kThemeTitleBelow = 150.0f;
constexpr float kSparkleSize = 64.0f;
constexpr float kSparkleSeconds = 1.2f;

void SetWinButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

// Returns 0 when the skeleton has no data or no animation of that name; PlayThenIdle then asks for
// the idle after a wait of 0 seconds instead of failing.
float LengthOf(engine::SkeletonGraphic& skeleton, const std::string& animationName) {
    const engine::SkeletonData* data = skeleton.Skeleton().Data();
    const engine::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
    return animation ? animation->duration : 0.0f;
}

// The opening once, then the idle in a loop after the opening's length;
// the wait carries the screen's id.
void PlayThenIdle(const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& play,
                  const std::string& idle, engine::Object* owner) {
    engine::SkeletonGraphic* graphic = skeleton.get();
    if (!graphic) return;
    graphic->AnimationState().SetAnimation(0, play, false);
    engine::Ref<engine::SkeletonGraphic> target = skeleton;
    // The wait is the opening's own length, 1.2 seconds for the trophy and 0.8 for the lettering.
    // The skeleton is checked again at its end, since the object can be gone by then.
    engine::DOVirtual::DelayedCall(LengthOf(*graphic, play), [target, idle] {
        if (target) target->AnimationState().SetAnimation(0, idle, true);
    }).SetId(engine::TweenId(owner));
}

// The two names have to be the strings that PlayOpening later asks for: LengthOf looks the opening
// up by name, and a mismatch would give length 0 and cut the opening off.
std::shared_ptr<engine::SkeletonData> WinSkeleton(const char* name, const std::string& play, float playSeconds,
                                                  const std::string& idle, float idleSeconds) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    data->animations = {engine::Animation{play, playSeconds, {}}, engine::Animation{idle, idleSeconds, {}}};
    data->skins = {"default"};
    return data;
}


} // namespace

void UIWinScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    engine::Ref<UIWinScreen> self(this);
    if (engine::Button* b = continueButton.get())
        b->onClick.AddListener([self] {
            if (self) self->Continue();
        });
    if (engine::Button* b = rewardButton.get())
        b->onClick.AddListener([self] {
            if (self) self->BonusReward();
        });
    // The group's place in the template is remembered here. Active computes both of its positions
    // from this value, so repeated showings do not push the buttons further each time.
    if (engine::RectTransform* group = _rectGroupButton.get()) vcAnchordGroup = group->anchoredPosition();
}

// Shows the amount in grantedReward, which Continue and a rewarded ad set back to 0, so each win
// needs its own GrantReward first. The buttons are shown early and may be hidden again further
// down, when the battle-pass bar is to play.
void UIWinScreen::Active() {
    // The count-up starts when its label is shown again, once the reward is known.
    if (DOTextRun* run = rewardGoldRun.get()) run->gameObject()->SetActive(false);
    ScreenUI::Active();
    // Reopens the guard in NextStep for this showing. Left at true from the win before, it would
    // stop afterAd and the player could not leave the screen.
    isShowAds = false;
    AudioManager::PlayOnce("SFX_FireWord");
    SetButtonState(true, false);
    PlayOpening();
    // Some levels ask the player for a store review.
    if (zentrik::sdk::SDKManager::isShowRate(GameManager::CurrentLevel))
        if (zentrik::sdk::GameHelper* device = zentrik::sdk::GameHelper::Instance.get()) device->rate();

    // The gold was granted with the win; the screen only plays it.
    reward = grantedReward;
    // Both labels get the plain amount first. CountUpReward sets this one back to 0 for the count,
    // so the text stays where no DOTextRun is wired.
    if (engine::Text* t = rewardGoldText.get()) t->set_text(std::to_string(reward));
    if (engine::Text* t = rewardGoldAdsText.get()) t->set_text(std::to_string(reward));
    CountUpReward();

    // IsShowBattlePass is read after the bar has been set up. When it is true both buttons stay
    // hidden until the callback in VisualBattlePass shows them, so the bar finishes before the
    // player can leave.
    if (VisualBattlePassWin* pass = visualBattlePassWin.get()) {
        pass->gameObject()->SetActive(GameManager::IsActiveBattlePass);
        if (GameManager::IsActiveBattlePass)
            pass->Initialized();
        else
            pass->IsShowBattlePass = false;
        if (pass->IsShowBattlePass) SetButtonState(false, false);
    }

    // StartArrow tells whether the multiplier bar runs. Without a bar, or when the answer is
    // false, the button group sits _upVisualRectGroupButton away from its template place.
    bool barShown = false;
    if (BarController* bar = barController.get())
        barShown = bar->StartArrow(rewardGoldAdsText, rewardPersenAdsText, reward);
    if (engine::RectTransform* group = _rectGroupButton.get())
        group->set_anchoredPosition(barShown ? vcAnchordGroup
                                             : vcAnchordGroup + glm::vec2(0.0f, _upVisualRectGroupButton));
}

// Tracks left by an earlier showing are cleared at once, while confetti, trophy and lettering
// start together from one wait. That wait and the two that PlayThenIdle adds share the screen's
// id, so closing the screen during its opening cancels what is still to come.
void UIWinScreen::PlayOpening() {
    if (engine::SkeletonGraphic* g = skeletonGraphic.get()) g->AnimationState().ClearTracks();
    if (engine::SkeletonGraphic* g = skeletonTextGraphic.get()) g->AnimationState().ClearTracks();
    engine::Ref<UIWinScreen> self(this);
    engine::DOVirtual::DelayedCall(0.0f, [self] {
        if (!self) return;
        for (const auto& fx : self->particleSystemsCompleted)
            if (engine::ParticleSystem* p = fx.get()) p->Play();
        PlayThenIdle(self->skeletonGraphic, self->animPlay, self->animIdle, self.get());
        PlayThenIdle(self->skeletonTextGraphic, self->_skeText_Play, self->_skeText_Idle, self.get());
    }).SetId(engine::TweenId(this));
}

// The run sits on the label's own object, which Active switched off. Init and the text 0 have to
// come before SetActive, because becoming active is what starts the count. Without a run the label
// keeps the full amount.
void UIWinScreen::CountUpReward() {
    DOTextRun* run = rewardGoldRun.get();
    if (!run) return;
    run->Init(0.0f, static_cast<float>(reward), "", "", "", DOTextRun::kKeepDuration, true);
    // The count starts from nothing, also while it waits to begin.
    if (engine::Text* t = rewardGoldText.get()) t->set_text("0");
    run->gameObject()->SetActive(true);
}

// The waits are killed before the base class closes the screen, so no opening, idle or battle-pass
// step fires on a closed screen. The wait in NextStep does not carry this id.
void UIWinScreen::Deactive() {
    engine::DOTween::Kill(engine::TweenId(this));
    ScreenUI::Deactive();
}

// The base gold depends on the level's difficulty, and a challenge state of 1 multiplies it. With
// 20 gold and xValueGold 3 the result is 60; xValueGold 0 leaves 20 and logs a warning. Nothing is
// granted here, so the method can be called just to learn the amount.
int UIWinScreen::GetRewardLevel() {
    ConfigManager* config = ConfigManager::Instance();
    int gold = config->GetGoldCompelete(GameManager::CurrentDifficultLevel);
    if (GameManager::StateLevelChallenge == 1) {
        const auto& row = DataLevelExtractor::DataLevelChallenge;
        if (!row) engine::Log::Warning("UIWinScreen: a running level challenge without its row; gift group 0");
        const int x = config->GetGiftLevelChallenge(row ? row->GiftIndex : 0).xValueGold;
        // A gift group without a multiplier leaves the level's gold as it is.
        if (x >= 1)
            gold *= x;
        else
            engine::Log::Warning("UIWinScreen: the level challenge's gift group has no gold multiplier");
    }
    return gold;
}

// The payment does not wait for a button on the win screen. Each call pays again, so it belongs
// once to each win. grantedReward carries the amount over to Active.
void UIWinScreen::GrantReward() {
    const int gold = GetRewardLevel();
    grantedReward = gold;
    GrantHeldBack(gold, "win_bonus");
    BuildingManager::GrantWinHammers();
}

// The balance grows at once while HoldBack keeps the counters behind by the same amount. A second
// call before a release adds to the balance again but replaces the held amount: 50 and then 30
// pays 80 and leaves 30 held.
void UIWinScreen::GrantHeldBack(int gold, const std::string& where) {
    DataManager::Instance()->AddGold(gold, where, 0.0f, true);
    HoldBack(gold);
}

// The reward button also needs BarController::IsActiveBottomBarWin, so asking for both buttons can
// still show Continue alone.
void UIWinScreen::SetButtonState(bool active, bool /*animate*/) {
    SetWinButtonShown(continueButton, active);
    SetWinButtonShown(rewardButton, active && BarController::IsActiveBottomBarWin());
}

bool UIWinScreen::IsShowBattlePass() const {
    const VisualBattlePassWin* pass = visualBattlePassWin.get();
    return pass && pass->IsShowBattlePass;
}

// Does nothing when the bar is missing or the battle pass is off. In both cases Active has left
// the buttons visible, so no callback is needed to bring them back.
void UIWinScreen::VisualBattlePass(float delay) {
    VisualBattlePassWin* pass = visualBattlePassWin.get();
    if (!pass || !GameManager::IsActiveBattlePass) return;
    engine::Ref<UIWinScreen> self(this);
    engine::DOVirtual::DelayedCall(delay, [self] {
        VisualBattlePassWin* bar = self ? self->visualBattlePassWin.get() : nullptr;
        if (!bar) return;
        // The buttons come back when Visual reports, and only if IsShowBattlePass still holds, the
        // same condition that hid them in Active.
        bar->Visual([self] {
            if (self && self->IsShowBattlePass()) self->SetButtonState(true, false);
        });
    }).SetId(engine::TweenId(this));
}

// Replaces the held amount instead of adding to it: the old value leaves the hub's cache before
// the new one goes in. With 100 held, HoldBack(300) adds -100 and then 300, so 300 is held in the
// end.
void UIWinScreen::HoldBack(int amount) {
    if (cacheCoinGet > 0) RewardReceivedHub::AddCacheValue(RES_type::GOLD, -cacheCoinGet);
    cacheCoinGet = amount;
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, amount);
}

// A second call changes nothing, because cacheCoinGet is 0 after the first. NextStep calls this
// from a lambda that does not capture this, so it has to stay static.
void UIWinScreen::ReleaseCacheCoin() {
    if (cacheCoinGet > 0) RewardReceivedHub::AddCacheValue(RES_type::GOLD, -cacheCoinGet);
    cacheCoinGet = 0;
}

// Adds no gold, since GrantReward already paid it. Both buttons are hidden before NextStep, so a
// second press during its delay cannot start another exit. Clearing grantedReward keeps this
// amount out of a later showing.
void UIWinScreen::Continue() {
    if (BarController* bar = barController.get()) bar->isStop = true;
    SetButtonState(false, false);
    grantedReward = 0;
    AudioManager::PlayOnce("SFX_TickQuest");
    NextStep();
}

// The arrow stops at the press, before the ad, so that OnGiftResult reads the factor the player
// stopped it on. No gold is added here; that waits for the ad's result.
void UIWinScreen::BonusReward() {
    if (BarController* bar = barController.get()) bar->isStop = true;
    if (DataManager::CountAdsRewardWin() >= ConfigManager::Instance()->GetCountAdsRewardWin()) return;
    engine::Ref<UIWinScreen> self(this);
    const int result = AdsHelperWrapper::ShowGift(
        kPlacementX2,
        [self](AD_State state) {
            if (self) self->OnGiftResult(state);
        },
        true, GameManager::CurrentLevel);
    // A negative result is taken as no ad having started, so the arrow runs again and the player
    // can press once more or continue.
    if (result < 0)
        if (BarController* bar = barController.get()) bar->isStop = false;
}

// Any state other than AD_REWARD_OK pays nothing and lets the arrow run on with the buttons in
// place, so the player can try again. The ad is counted towards the limit in BonusReward after
// this check, so an unrewarded one does not use it up.
void UIWinScreen::OnGiftResult(AD_State state) {
    if (state != AD_State::AD_REWARD_OK) {
        if (BarController* bar = barController.get()) bar->isStop = false;
        return;
    }
    DataManager::CountAdsRewardWin(DataManager::CountAdsRewardWin() + 1);
    SetButtonState(false, false);
    // Without a bar the factor is 1 and no gold is added. With reward 100 and factor 3 the amount
    // is 300: AddGold pays the missing 200, and HoldBack(300) replaces the 100 held since
    // GrantReward, so the whole 300 can fly in.
    const int multiplier = barController ? barController->GetValueReward() : 1;
    const int amount = reward * multiplier;
    // The base gold came with the win: the ad adds the rest.
    grantedReward = 0;
    if (amount > reward) DataManager::Instance()->AddGold(amount - reward, kPlacementX2, 0.0f, true);
    HoldBack(std::max(amount, reward));
    AudioManager::PlayOnce("SFX_Pop_Reward");
    NextStep();
}

void UIWinScreen::NextStep() {
    engine::Ref<UIWinScreen> self(this);
    auto afterAd = [self] {
        // isShowAds lets the exit run once per showing, even if the callback comes twice. If the
        // screen is gone by then the guard is skipped and the game still moves on.
        if (self) {
            if (self->isShowAds) return;
            self->isShowAds = true;
        }
        // Going to the menu returns before ReleaseCacheCoin, so the gold stays held back for
        // visualFlyGold. Releasing it here would leave cacheCoinGet at 0 and nothing to fly.
        if (ConfigManager::Instance()->IsBackToMenu(GameManager::CurrentLevel)) {
            Vornic::ILevelScreens::Current().BackToMenu({});
            return;
        }
        Vornic::ILevelScreens::Current().Play("next_level");
        // No fly-in between levels: the counters show the true balance again.
        ReleaseCacheCoin();
    };
    engine::Engine::Current().DelayedCall(
        kNextStepDelay,
        [afterAd] { AdsHelperWrapper::ShowFull(kPlacementFull, afterAd, GameManager::CurrentLevel, [] {}); }, false,
        engine::Ref<engine::Object>(this));
}

// A given done is called on each path: at once when nothing is held or there is no hub, otherwise
// when the last icon reports. Callers can chain their next step on it without checking the amount.
void UIWinScreen::visualFlyGold(std::function<void()> done) {
    if (cacheCoinGet <= 0) {
        if (done) done();
        return;
    }
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) {
        // Nothing to fly with: the counters show the true balance at once.
        ReleaseCacheCoin();
        if (done) done();
        return;
    }
    const glm::vec2 start{static_cast<float>(engine::Screen::width()) / 2.0f - kFlyStartLeft,
                          static_cast<float>(engine::Screen::height()) / 2.0f};
    // Icons report by index, so of 10 icons the one with index 9 runs done. The amount is passed
    // to CoinFly before ReleaseCacheCoin sets cacheCoinGet to 0; the other order would pass 0.
    hub->CoinFly(start, nullptr, RewardReceivedHub::kMaxIcons,
                 [done](int index, int total) {
                     if (index + 1 == total && done) done();
                 },
                 cacheCoinGet);
    // The counters count up to the full balance when the first coin lands.
    ReleaseCacheCoin();
}

engine::Prefab UIWinScreen::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(StaticTypeName()));
                              root.Stretch().Image("bg_win_screen", {0.0f, 0.0f, 0.0f, 0.8f});
                              auto* screen = root.go()->AddComponent<UIWinScreen>();
                              screen->isCache = false;

                              // The title stands on a ribbon of its own, not on the faded board.
                              ui::Node plate = ui::Node(root, "TitlePlate")
                                                   .Rect({0.5f, 0.75f}, {960.0f, 220.0f})
                                                   .Image("banner_win")
                                                   .Clickless();
                              // The trophy behind the title, and the title's lettering.
                              ui::Node trophy = ui::Node(root, "SkeletonWin").Rect({0.5f, 0.75f}, {1100.0f, 420.0f});
                              auto* trophySkeleton = trophy.go()->AddComponent<engine::SkeletonGraphic>();
                              trophySkeleton->set_skeletonData(WinSkeleton("WinTrophy", screen->animPlay, kTrophyPlaySeconds,
                                                                           screen->animIdle, kTrophyIdleSeconds));
                              trophySkeleton->set_raycastTarget(false);
                              screen->skeletonGraphic = trophySkeleton;
                              ui::Node(trophy, "Glow").Stretch().Image("fx_open_idle", {1.0f, 0.9f, 0.5f, 0.35f}).Clickless();
                              // Stars twinkle over the trophy while the screen shows.
                              ui::Node sparkles = ui::Node(trophy, "Sparkles").Stretch();
                              auto* blink = sparkles.go()->AddComponent<BlinkFX>();
                              blink->rectTransform = sparkles.rect();
                              blink->timeAnim = kSparkleSeconds;
                              for (int i = 0; i < kSparkles; ++i)
                                  blink->blinkImgs.emplace_back(ui::Node(sparkles, "Sparkle_" + std::to_string(i))
                                                                    .Rect({0.5f, 0.5f}, {kSparkleSize, kSparkleSize})
                                                                    .Image("icon_star")
                                                                    .Clickless()
                                                                    .image());
                              ui::Node lettering = ui::Node(root, "SkeletonText").Rect({0.5f, 0.75f}, {900.0f, 160.0f});
                              auto* letteringSkeleton = lettering.go()->AddComponent<engine::SkeletonGraphic>();
                              letteringSkeleton->set_skeletonData(WinSkeleton("WinText", screen->_skeText_Play,
                                                                              kLetteringPlaySeconds, screen->_skeText_Idle,
                                                                              kLetteringIdleSeconds));
                              letteringSkeleton->set_raycastTarget(false);
                              screen->skeletonTextGraphic = letteringSkeleton;
                              for (const char* side : {"FxCompletedLeft", "FxCompletedRight"}) {
                                  // Index 11 is the first letter after the shared prefix
                                  // FxCompleted, so it is L or R. A prefix of another length would
                                  // break this test and could put both bursts on one side.
                                  const bool left = side[11] == 'L';
                                  auto* confetti = ui::Node(root, side)
                                                       .Rect({0.5f, 0.75f}, {200.0f, 200.0f}, {left ? -360.0f : 360.0f, 0.0f})
                                                       .With<engine::ParticleSystem>()
                                                       .Get<engine::ParticleSystem>();
                                  // Thrown up and in, towards the title.
                                  EffectLooks::WinConfetti(*confetti, left ? kConfettiA : kConfettiB,
                                                           left ? kConfettiB : kConfettiA);
                                  // 70 and 110 lie 20 to either side of 90, straight up, so the
                                  // left burst leans right and the right one leans left.
                                  confetti->direction = left ? 70.0f : 110.0f;
                                  screen->particleSystemsCompleted.emplace_back(confetti);
                              }
                              ui::Node title =
                                  ui::Node(root, "Title").Rect({0.5f, 0.75f}, {900.0f, 160.0f}).Text("Completed!", GameLook::kTitleSize);
                              LocalisedLabel(title.text(), "level_completed", "Completed!");
                              ui::Node gold = ui::Node(root, "RewardGold")
                                                  .Rect({0.5f, 0.6f}, {600.0f, 120.0f})
                                                  .Text("0", 80);
                              screen->rewardGoldText = gold.text();
                              auto* run = gold.go()->AddComponent<DOTextRun>();
                              run->duration = kGoldCountSeconds;
                              run->delayCall = kGoldCountDelay;
                              run->valueScale = kGoldPopScale;
                              screen->rewardGoldRun = run;
                              // The gold the level gives, beside its coin.
                              ui::Node(gold, "IconGold")
                                  .Rect({0.5f, 0.5f}, {kWinIconSize, kWinIconSize}, {-kWinGoldIconX, 0.0f})
                                  .Image("icon_gold")
                                  .Clickless();

                              // The multiplier bar: five segments, the arrow sweeping above them.
                              ui::Node bar = ui::Node(root, "Bar").Rect({0.5f, 0.45f}, {kBarWidth + 120.0f, 300.0f});
                              auto* barController = bar.go()->AddComponent<BarController>();
                              screen->barController = barController;
                              barController->width = kBarWidth / 2.0f;
                              barController->speed = kBarSweepsPerSecond;
                              barController->baseY = 40.0f;
                              barController->maxY = 60.0f;
                              // One factor per segment, in the order of segmentSprites; the two
                              // lists have to keep the same length.
                              barController->persenReward = {2, 3, 5, 3, 2};
                              const char* segmentSprites[] = {"bar_segment_low", "bar_segment_mid", "bar_segment_top",
                                                              "bar_segment_mid", "bar_segment_low"};
                              // 680 / 5 gives segments of 136, so the bounds in valueCheck come
                              // out as -340, -204, -68, 68, 204 and 340. An x of 0 lies between
                              // -68 and 68, the third segment, whose factor is 5.
                              const float segment = kBarWidth / static_cast<float>(std::size(segmentSprites));
                              barController->valueCheck.push_back(-kBarWidth / 2.0f);
                              for (std::size_t i = 0; i < std::size(segmentSprites); ++i) {
                                  const float left = -kBarWidth / 2.0f + segment * static_cast<float>(i);
                                  // The picture is 6 units narrower than its segment, which leaves
                                  // a gap between neighbours, while the bounds still touch and
                                  // leave no position between two segments. The first cell is 130
                                  // wide and centred at -272.
                                  ui::Node cell = ui::Node(bar, "Segment_" + std::to_string(i))
                                                      .Rect({0.5f, 0.5f}, {segment - 6.0f, 90.0f}, {left + segment / 2.0f, -60.0f})
                                                      .Image(segmentSprites[i]);
                                  barController->listTextPersen.emplace_back(
                                      ui::Node(cell, "TxtPersen_" + std::to_string(i)).Stretch().Text("x2", 48).text());
                                  barController->valueCheck.push_back(left + segment);
                              }
                              barController->rectArrow =
                                  ui::Node(bar, "Arrow").Rect({0.5f, 0.5f}, {36.0f, 90.0f}, {0.0f, 40.0f}).Image("bar_arrow").rect();

                              screen->visualBattlePassWin = battle_pass_templates::BuildWinBar(root);

                              // The level's difficulty dresses the screen: the ribbon in
                              // its background, and under it its title picture and level
                              // name (a normal level has no title picture).
                              level_screens::AddThemeBadge(root, {0.5f, 0.75f}, {0.0f, -kThemeTitleBelow},
                                                           plate.image());

                              // The native-ad panel under the buttons.
                              ui::Node native = ui::Node(root, "NativeAds")
                                                    .Rect({0.5f, 0.0f}, kWinNativeSize,
                                                          {0.0f, kWinNativeBottom + kWinNativeSize.y / 2.0f});
                              UINativeAds::Build(native, zentrik::sdk::E_PlacementNative::nt_win, kWinNativeContent);

                              ui::Node group =
                                  ui::Node(root, "GroupButton").Rect({0.5f, 0.25f}, {900.0f, kWinButtonHeight});
                              screen->_rectGroupButton = group.rect();
                              // The buttons shown stand side by side in the middle: Continue
                              // alone when the ad reward is not offered.
                              auto* row = group.go()->AddComponent<engine::HorizontalLayoutGroup>();
                              // Both buttons need 420 + 40 + 420 = 880, which fits the group's
                              // 900. Control and expansion are off below, so the row places the
                              // buttons but keeps their own size.
                              row->set_spacing(kWinButtonSpacing);
                              row->set_childAlignment(engine::TextAnchor::MiddleCenter);
                              row->set_childControlWidth(false);
                              row->set_childControlHeight(false);
                              row->set_childForceExpandWidth(false);
                              row->set_childForceExpandHeight(false);
                              ui::Node reward = ui::Node(group, "BtnReward")
                                                    .Rect({0.5f, 0.5f}, {kWinButtonWidth, kWinButtonHeight}, {-230.0f, 0.0f})
                                                    .Image("btn_green")
                                                    .Button();
                              screen->rewardButton = reward.button();
                              screen->rectBtnReward = reward.rect();
                              // An ad buys the bigger reward: the ad mark on the left, the
                              // gold beside its coin and the multiplier on the right.
                              ui::Node(reward, "IconAds")
                                  .Rect({0.0f, 0.5f}, {kWinIconSize, kWinIconSize}, {kWinIconSize * 0.5f + 20.0f, 0.0f})
                                  .Image("icon_ads")
                                  .Clickless();
                              ui::Node ads = ui::Node(reward, "RewardGoldAds")
                                                 .Anchors({0.0f, 0.5f}, {1.0f, 1.0f})
                                                 .Text("0", kWinFont);
                              // The ad mark is centred at 96 / 2 + 20 = 68 and covers 20 to 116
                              // from the left edge. The labels begin at 96 + 40 = 136, which
                              // leaves 20 between mark and text.
                              ads.rect()->set_offsetMin({kWinIconSize + 40.0f, 0.0f});
                              screen->rewardGoldAdsText = ads.text();
                              ui::Node persen = ui::Node(reward, "RewardPersenAds")
                                                    .Anchors({0.0f, 0.0f}, {1.0f, 0.5f})
                                                    .Text("Claim x2", kWinFont * 3 / 4);
                              persen.rect()->set_offsetMin({kWinIconSize + 40.0f, 0.0f});
                              screen->rewardPersenAdsText = persen.text();
                              ui::Node cont = ui::Node(group, "BtnContinue")
                                                  .Rect({0.5f, 0.5f}, {kWinButtonWidth, kWinButtonHeight}, {230.0f, 0.0f})
                                                  .Image("btn_blue")
                                                  .Button();
                              ui::Node label = ui::Node(cont, "Label").Stretch().Text("Continue", kWinFont);
                              LocalisedLabel(label.text(), "_continue", "Continue");
                              ButtonLook::IconBeside(cont, "icon_arrow_right", label.text());
                              screen->continueButton = cont.button();
                              screen->rectBtnContinue = cont.rect();
                              return root.go();
                          }};
}

void UIWinScreen::RegisterTemplate() {
    // The check makes repeated calls harmless: a template already registered under this name stays
    // in place.
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
