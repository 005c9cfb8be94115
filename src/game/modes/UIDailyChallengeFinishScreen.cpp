/*
 * Shows the result of a finished daily challenge, pays out its gold and leads the player back to
 * the calendar. The day's gold is booked through GrantReward but held back from the counter;
 * either button then ends in Grant, which releases it, adds the extra gold earned by an ad and
 * flies the icons to the counter. The last icon to land starts Next, which asks for a full-screen
 * ad and returns to the menu, where the calendar popup marks the day. Template builds the nodes
 * and sets the references that the other methods test before use.
 */
#include "modes/UIDailyChallengeFinishScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ads/AdsHelperWrapper.h"
#include "core/DataManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_screens/UIWinScreen.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengePopup.h"
#include "ui/AnimUI.h"
#include "ui/ButtonLook.h"
#include "ui/RandomAnimationSkeletonIdle.h"
#include "ui/UIManager.h"

namespace {

namespace ui = engine::ui;

constexpr int kFinishTitleFont = 72;
constexpr int kFinishFont = 48;
constexpr float kFinishButtonWidth = 480.0f;
constexpr float kFinishButtonHeight = 150.0f;
constexpr float kFinishGoldIcon = 80.0f;
constexpr float kFinishArtSize = 300.0f;
constexpr glm::vec2 kFinishRaysSize{1300.0f, 2300.0f};
// Seconds the figures and buttons take to slide in.
constexpr float kFinishSlideSeconds = 0.4f;

// Builds a figure as a picture with a transparent skeleton layer stretched over it. The returned
// skeleton sits on the child layer, so code that wants to move the whole figure must use its
// parent.
engine::SkeletonGraphic* FinishArt(ui::Node& parent, const std::string& name, glm::vec2 anchor, const char* sprite) {
    ui::Node art = ui::Node(parent, name).Rect(anchor, {kFinishArtSize, kFinishArtSize}).Image(sprite).Clickless();
    // The animation plays on a clear layer over its picture.
    ui::Node layer = ui::Node(art, "Skeleton").Stretch();
    auto* skeleton = layer.go()->AddComponent<engine::SkeletonGraphic>();
    skeleton->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    // The name must match the one in animationsIdle below, or the idle component would ask for an
    // animation this data does not have.
    data->animations = {{"Idle", 1.0f, {}}};
    data->skins = {"default"};
    skeleton->set_skeletonData(data);
    skeleton->set_raycastTarget(false);
    // The figure idles in a loop whenever the screen shows.
    auto* idle = layer.go()->AddComponent<RandomAnimationSkeletonIdle>();
    idle->skeleton = skeleton;
    idle->animationsIdle = {"Idle"};
    return skeleton;
}

} // namespace

void UIDailyChallengeFinishScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    reward = kReward;
    // The listeners hold a Ref, not a bare pointer, so a click that arrives after the screen is
    // destroyed does nothing.
    engine::Ref<UIDailyChallengeFinishScreen> self(this);
    if (continueButton)
        continueButton->onClick.AddListener([self] {
            if (self) self->Continue();
        });
    if (doubleRewardButton)
        doubleRewardButton->onClick.AddListener([self] {
            if (self) self->DoubleReward();
        });
}

// Undoes what the last payout left behind: Grant hides the buttons and the landing sets isNext_,
// so without this reset a second showing would have no buttons and could not move on.
// grantedReward is left alone, so gold booked before the screen is shown still counts.
void UIDailyChallengeFinishScreen::Active() {
    ScreenUI::Active();
    reward = kReward;
    isNext_ = false;
    SetButtons(true);
    if (UIResourcesDisplay* strip = resourcesDisplay.get()) strip->SetUp();
}

void UIDailyChallengeFinishScreen::SetButtons(bool shown) {
    if (continueButton) continueButton->gameObject()->SetActive(shown);
    if (doubleRewardButton) doubleRewardButton->gameObject()->SetActive(shown);
}

void UIDailyChallengeFinishScreen::GrantReward() {
    // Remembers what is already booked, so DoubleReward can pay only the difference.
    grantedReward = kReward;
    UIWinScreen::GrantHeldBack(kReward, kWhereContinue);
}

void UIDailyChallengeFinishScreen::Grant(int extra, int icons, const char* where) {
    // Hidden before anything is paid, so a second tap during the flight cannot start another
    // payout.
    SetButtons(false);
    // The day's gold came with the win: from here on the counter may show it.
    grantedReward = 0;
    UIWinScreen::ReleaseCacheCoin();
    engine::Ref<UIDailyChallengeFinishScreen> self(this);
    // Called with an icon's index and the total: of 5 icons, only index 4 passes the test. isNext_
    // keeps Next from starting twice in one showing. The call with (0, 1) at the end of this
    // method passes as a single, last icon.
    auto landed = [self](int index, int total) {
        if (index + 1 != total || !self || self->isNext_) return;
        self->isNext_ = true;
        self->StartCoroutine(self->Next());
    };
    float flight = ItemFlyUI::kFinishMargin;
    if (ItemFlyUI* fly = goldFly.get())
        flight = fly->Animate(goldDisplayRect.get(), icons, landed);
    // The counter starts kDisplayLead before the flight ends: a flight of 1.2 s with a lead of 0.3
    // s gives 0.9 s. A flight shorter than the lead gives 0, not a negative delay.
    const float delay = std::max(0.0f, flight - kDisplayLead);
    // Read before AddGold, so the counter has the old figure to count up from.
    const int before = DataManager::Gold();
    if (extra > 0) DataManager::Instance()->AddGold(extra, where, delay, true);
    if (UIResourcesDisplay* strip = resourcesDisplay.get()) strip->UpdateGoldText(before, DataManager::Gold(), delay);
    // Without the flight nothing would land: go on at once.
    if (!goldFly || !goldDisplayRect) landed(0, 1);
}

// Passes 0 as extra because the day's gold was already booked by GrantReward; this only releases
// and shows it.
void UIDailyChallengeFinishScreen::Continue() { Grant(0, kIconsContinue, kWhereContinue); }

void UIDailyChallengeFinishScreen::DoubleReward() {
    engine::Ref<UIDailyChallengeFinishScreen> self(this);
    AdsHelperWrapper::ShowGift(
        kPlacementX2,
        [self](zentrik::sdk::AD_State state) {
            // Any other ad result returns without paying and without hiding the buttons, so the
            // player can still choose. The screen is checked too, since it may be gone by the time
            // the ad reports.
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK || !self) return;
            DataManager::CountAdsRewardWin(DataManager::CountAdsRewardWin() + 1);
            // Twice the day's gold in all: the ad adds what the win did not.
            const int extra = std::max(0, kRewardMultiplier * self->reward - grantedReward);
            self->Grant(extra, kIconsDouble, kWhereDouble);
        },
        true, GameManager::CurrentLevel);
}

void UIDailyChallengeFinishScreen::BackToCalendar(bool hasLoading) {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    if (!game) {
        engine::Log::Warning("UIDailyChallengeFinishScreen: no game manager to return to");
        return;
    }
    // The callback captures nothing from this screen, so it does not depend on the screen
    // surviving the return to the menu. The day is read when the callback runs, so currentDayPlay
    // must still hold the played day then.
    game->BackToMenu(hasLoading, -1, [] {
        UIManager* ui = UIManager::Instance();
        UIDailyChallengePopup* calendar = ui ? ui->ShowPopup<UIDailyChallengePopup>() : nullptr;
        if (!calendar) {
            engine::Log::Warning("UIDailyChallengeFinishScreen: the calendar is not loaded");
            return;
        }
        calendar->SetDayComplete(DailyChallengeManager::currentDayPlay);
    });
}

engine::Routine UIDailyChallengeFinishScreen::Next() {
    // Shared ownership lets the ad's callback write the flag even after this routine's frame is
    // gone; a plain local would dangle.
    auto returned = std::make_shared<bool>(false);
    AdsHelperWrapper::ShowFull(
        kPlacementFull, [] {}, GameManager::CurrentLevel,
        [returned] {
            *returned = true;
            BackToCalendar(false);
        });
    if (*returned) co_return;
    co_await engine::WaitForSeconds(kSkippedAdWait);
    BackToCalendar(true);
}

engine::Prefab UIDailyChallengeFinishScreen::Template() {
    // The screen component is added first and its fields are filled while the nodes are built.
    // Initialize attaches listeners only to buttons that are set, so a button not assigned here
    // would show but do nothing.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_finish_blue");
            auto* screen = root.go()->AddComponent<UIDailyChallengeFinishScreen>();
            ui::Node top = ui::Node(root, "TopBar").Rect({0.5f, 1.0f}, {1080.0f, 120.0f}, {0.0f, -80.0f});
            screen->resourcesDisplay = UIResourcesDisplay::Build(top, false);
            // The flight aims at the parent of the gold text. If the strip or its text is missing,
            // the target stays null and Grant moves on without waiting for a landing.
            if (UIResourcesDisplay* strip = screen->resourcesDisplay.get())
                if (engine::Text* gold = strip->goldText.get())
                    screen->goldDisplayRect = dynamic_cast<engine::RectTransform*>(gold->transform()->parent());
            ui::Node(root, "TxtTitle")
                .Rect({0.5f, 1.0f}, {1000.0f, 140.0f}, {0.0f, -300.0f})
                .Text("CHALLENGE COMPLETE!", kFinishTitleFont);
            // Rays and confetti behind the trophy, wider than the screen.
            ui::Node(root, "Rays").Rect({0.5f, 0.66f}, kFinishRaysSize).Image("art_finish_rays").Clickless();
            screen->skeletonGraphic = FinishArt(root, "SkeletonGraphic", {0.5f, 0.66f}, "art_trophy_gold");
            screen->emojis = FinishArt(root, "Emojis", {0.5f, 0.48f}, "art_emoji_yellow");
            ui::Node gift = ui::Node(root, "Reward").Rect({0.5f, 0.32f}, {400.0f, 100.0f});
            ui::Node(gift, "Icon").Rect({0.0f, 0.5f}, {kFinishGoldIcon, kFinishGoldIcon}, {kFinishGoldIcon, 0.0f}).Image("icon_gold");
            // Uses the same constant that GrantReward books, so the label and the payout stay
            // equal.
            ui::Node(gift, "TxtReward").Stretch().Text("+" + std::to_string(kReward), kFinishFont);

            ui::Node fly = ui::Node(root, "GoldFly").Rect({0.5f, 0.32f}, {kFinishGoldIcon, kFinishGoldIcon});
            auto* flyer = fly.go()->AddComponent<ItemFlyUI>();
            flyer->icon = ui::Node(fly, "Icon")
                              .Rect({0.5f, 0.5f}, {kFinishGoldIcon, kFinishGoldIcon})
                              .Image("icon_gold")
                              .Clickless()
                              .Active(false)
                              .image();
            screen->goldFly = flyer;

            ui::Node x2 = ui::Node(root, "BtnDoubleReward")
                              .Rect({0.5f, 0.0f}, {kFinishButtonWidth, kFinishButtonHeight}, {0.0f, 420.0f})
                              .Image("btn_ads_orange")
                              .Button();
            ButtonLook::IconBeside(x2, "icon_ads", ui::Node(x2, "Txt").Stretch().Text("x2", kFinishFont).Clickless().text());
            screen->doubleRewardButton = x2.button();
            ui::Node next = ui::Node(root, "BtnContinue")
                                .Rect({0.5f, 0.0f}, {kFinishButtonWidth, kFinishButtonHeight}, {0.0f, 240.0f})
                                .Image("btn_green")
                                .Button();
            ButtonLook::IconLabel(next, "icon_arrow", "_continue", "Continue", kFinishFont);
            screen->continueButton = next.button();

            // The figures come in from the sides and the buttons from below.
            auto* slide = root.go()->AddComponent<AnimUI>();
            slide->time = kFinishSlideSeconds;
            // Takes the parent of the skeleton's layer, which is the art node, so the picture and
            // its skeleton slide in together.
            auto frameOf = [](engine::SkeletonGraphic* art) {
                return engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(art->transform()->parent()));
            };
            slide->leftRectTransforms = {frameOf(screen->skeletonGraphic.get())};
            slide->rightRectTransforms = {frameOf(screen->emojis.get())};
            slide->bottomTransforms = {x2.rect(), next.rect()};
            return root.go();
        }};
}
