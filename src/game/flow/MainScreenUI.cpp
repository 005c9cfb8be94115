/*
 * Builds the main menu with its seven pages, tab bar, page dots and top bar, and runs it. Template
 * makes the object tree and wires the parts together; Initialize then records where the bars rest,
 * sets the pager to the home page and listens to it. A page can change through SwipePanel or
 * through the pager's own event, and both paths share currentIndex so that one change activates
 * the page once. Active resets that index and opens the home page. The timed moves carry this
 * screen as their tween id, so hiding or destroying the screen ends them together.
 */
#include "flow/MainScreenUI.h"

#include <utility>

#include "ads/ListOtherGame.h"
#include "ads/WrapperBtOtherGame.h"
#include "core/audio/AudioManager.h"
#include "economy/CollectionPanel.h"
#include "economy/NewCollectionPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenButtonGift.h"
#include "events/JourneyPanel.h"
#include "mechanics/tutorials/UITutorial.h"
#include "meta/BtnBuilding.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuilding.h"
#include "flow/PlayButton.h"
#include "flow/PvPPanel.h"
#include "flow/RankPanel.h"
#include "flow/StartPanel.h"
#include "flow/GameScene.h"
#include "flow/IndicatorManager.h"
#include "flow/SwipePanel.h"
#include "shop/ShopScrollRect.h"
#include "flow/TabBarController.h"
#include "online/UserAvatarUI.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/menu_widgets/BtnEventRace.h"
#include "flow/menu_widgets/BtnEventRace2.h"
#include "flow/menu_widgets/BtnPackBoosterMain.h"
#include "flow/menu_widgets/BtnPackInMain.h"
#include "flow/menu_widgets/BtnPackSeason.h"
#include "flow/menu_widgets/BtnBattlePass.h"
#include "flow/menu_widgets/BtnRemoveAds24h.h"
#include "flow/menu_widgets/BtnRemoveAdsFull.h"
#include "flow/menu_widgets/ButtonScreen.h"
#include "flow/menu_widgets/FitInRoom.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "shop/BtnPackHeartOffers.h"
#include "shop/BtnPackLevel.h"
#include "shop/BtnWeekendPack.h"
#include "shop/PopupRefillHeart.h"
#include "ui/AnimMainScreen.h"
#include "ui/ButtonLook.h"
#include "ui/HeartDisplay.h"
#include "ui/LocalisedLabel.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace {

// Tells the settings popup it is shown on the menu, so it shows its
// menu-only parts; a settings popup without a show location is left as it is.
template <typename Popup>
void ShowOnMenu(Popup* popup) {
    // The test is made at compile time for the popup's type. For a type without SetShowLocation
    // the call is dropped from the template, so it still compiles and the function does nothing.
    if constexpr (requires { popup->SetShowLocation(true); }) popup->SetShowLocation(true);
}

// Reads one coordinate per element: y for the top and bottom groups, x for the side groups. An
// empty reference still adds a 0, so value i belongs to element i; MainScreenIn pairs the two
// lists by index and skips the empty element itself.
std::vector<float> Coordinates(const std::vector<engine::Ref<engine::RectTransform>>& elements, bool vertical) {
    std::vector<float> values;
    values.reserve(elements.size());
    for (const engine::Ref<engine::RectTransform>& element : elements) {
        const glm::vec2 at = element ? element->anchoredPosition() : glm::vec2(0.0f);
        values.push_back(vertical ? at.y : at.x);
    }
    return values;
}

} // namespace

// The pages are initialised and the rest positions recorded before the pager is looked at, so a
// menu without a pager still has both. Template must already have filled panels, swipePanel and
// the element lists, because this method reads them and does not build them.
void MainScreenUI::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    for (const engine::Ref<MenuTabPanel>& panel : panels)
        if (MenuTabPanel* page = panel.get()) page->Initialize(this);

    if (manager && manager->canvas)
        if (const engine::RectTransform* box = manager->canvas->rectTransform()) widthSize = box->rect().width;

    // The bars must stand at rest here. MainScreenIn brings them back to what is recorded now, so
    // recording in the middle of a slide would make the halfway place their home.
    setPositionAnPanel();

    ::SwipePanel* pager = swipePanel.get();
    if (!pager) {
        // A menu without pages has nothing to turn.
        if (!panels.empty()) engine::Log::Error("MainScreenUI: the menu has no pager; its pages cannot be turned");
        // Nothing is subscribed on this path. SwipePanel still works without a pager as far as
        // activating the chosen page goes, but no page is scrolled to.
        return;
    }
    // This comes before the subscription, so an event raised during the call does not reach the
    // handler below. The home page gets its Active call later, from MainScreenUI::Active.
    pager->GoToPanel(kHomePanel, true);
    engine::Ref<MainScreenUI> self(this);
    // Handles page changes that did not start in SwipePanel, such as a turn made on the pager
    // itself. The handler keeps a Ref and not a raw pointer, so it can see that the screen is gone
    // and do nothing.
    panelChanged_ = pager->OnPanelChanged.Subscribe([self](int index) {
        MainScreenUI* screen = self.get();
        // SwipePanel stores the new index before it asks the pager to move, so the event for that
        // move finds the index equal and stops here. Without the test the page would be activated
        // twice.
        if (!screen || index == screen->currentIndex) return;
        screen->currentIndex = index;
        // The pager keeps its own list of pages, so its index is checked against this screen's
        // panels before use. An index outside them is still stored as the current one but
        // activates nothing.
        if (index >= 0 && index < static_cast<int>(screen->panels.size()))
            if (MenuTabPanel* page = screen->panels[static_cast<std::size_t>(index)].get()) page->Active();
    });
}

void MainScreenUI::Active() {
    ScreenUI::Active();
    AudioManager::Instance()->PlayMusicMain();
    if (engine::GameObject* blocker = objBlock()) blocker->SetActive(false);
    // The tutorial of the next play is chosen as the menu opens.
    UITutorial::CheckTutorial();
    // No page has the index -1, so the SwipePanel call below gets past its test for the current
    // page. Were the menu reopened while currentIndex still named the home page, that call would
    // return at once and the home page would miss its Active call.
    currentIndex = -1;
    SwipePanel(kHomePanel);
}

// The object is switched off first, then OnHide is raised, then the base class does its part.
// Listeners of OnHide therefore run when the menu is already inactive but before
// ScreenUI::Deactive has run.
void MainScreenUI::Deactive() {
    gameObject()->SetActive(false);
    OnHide.Raise();
    ScreenUI::Deactive();
}

// Turns to a page and activates it. The callback is handed to the pager and is not called here, so
// asking for the current page, for an index out of range or on a menu without a pager returns
// without running it. Code that must go on in those cases cannot wait for onCompleted.
void MainScreenUI::SwipePanel(int newIndex, std::function<void()> onCompleted) {
    if (newIndex == currentIndex) return;
    if (newIndex < 0 || newIndex >= static_cast<int>(panels.size())) {
        // A menu without pages is accepted quietly, as in Initialize; the error below is kept for
        // a menu that has pages but is asked for one it lacks, such as page 7 of seven pages
        // numbered 0 to 6.
        if (panels.empty()) return;
        engine::Log::Error("MainScreenUI: no menu page " + std::to_string(newIndex) + " (the menu has " +
                           std::to_string(panels.size()) + "); the menu stays where it is");
        return;
    }
    // The index has to be set before GoToPanel. The pager may raise OnPanelChanged during the
    // move, and the handler from Initialize tells by this value that the change is already dealt
    // with.
    currentIndex = newIndex;
    if (::SwipePanel* pager = swipePanel.get()) pager->GoToPanel(newIndex, true, std::move(onCompleted));
    if (MenuTabPanel* page = panels[static_cast<std::size_t>(newIndex)].get()) page->Active();
}

// Gives null when no manager has been set or the manager has no blocker, so callers test the
// result before using it.
engine::GameObject* MainScreenUI::objBlock() const { return uiManager ? uiManager->blockerUI.get() : nullptr; }

// Starts the home page's move-in and returns how long it takes, so the caller can time its own
// steps to it. The length comes from the clip named _aniMoveInClipName; without an animator, a
// controller or a clip of that name it stays kDefaultMoveIn, and the action still runs after that
// time.
float MainScreenUI::MoveInHomePanel(std::function<void()> action) {
    float delay = kDefaultMoveIn;
    engine::Animator* animator = _animatorMain.get();
    if (animator) {
        if (const engine::AnimatorController* controller = animator->runtimeAnimatorController())
            for (const engine::AnimationClip& clip : controller->animationClips())
                if (clip.name == _aniMoveInClipName) {
                    delay = clip.length;
                    break;
                }
        animator->SetBool(_aniMoveIn, true);
    }
    // The delayed call checks this Ref when it fires, since the screen may be destroyed while it
    // waits. In that case neither the animator flag nor the action is touched.
    engine::Ref<MainScreenUI> self(this);
    engine::DOVirtual::DelayedCall(
        delay,
        [self, action = std::move(action)] {
            MainScreenUI* screen = self.get();
            if (!screen) return;
            if (engine::Animator* played = screen->_animatorMain.get()) played->SetBool(screen->_aniMoveIn, false);
            if (action) action();
        },
        true)
        .SetId(this);
    return delay;
}

void MainScreenUI::UnlockBuilding() {
    if (!BuildingManager::IsActiveModeBuiding()) return;
    UIBuilding::Open();
}

void MainScreenUI::SettingButton() {
    if (!uiManager) return;
    if (PopUpSetting* popup = uiManager->ShowPopup<PopUpSetting>()) ShowOnMenu(popup);
}

// Records where the four groups rest, for MainScreenIn. Top and bottom groups slide up and down,
// so their y is kept; left and right groups slide sideways, so their x is kept. Calling it again
// replaces the earlier values with the places of that moment.
void MainScreenUI::setPositionAnPanel() {
    anchorePosTopUI = Coordinates(listObjTopUI, true);
    anchorePosBottomUI = Coordinates(listObjBottomUI, true);
    anchorePosLeftUI = Coordinates(listObjLeftUI, false);
    anchorePosRightUI = Coordinates(listObjRightUI, false);
}

// Slides the four groups off their own edges together, then runs the action. The target is an
// absolute anchored position and not an added distance, so the elements of one group end at the
// same coordinate whatever their rest places were; the way back depends on the recorded values.
void MainScreenUI::MainScreenOut(std::function<void()> action) {
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    const auto slide = [&](const std::vector<engine::Ref<engine::RectTransform>>& elements, bool vertical, float to) {
        for (const engine::Ref<engine::RectTransform>& element : elements) {
            if (!element) continue;
            engine::Tweener move = vertical ? engine::DOAnchorPosY(element.get(), to, durationOutMain)
                                            : engine::DOAnchorPosX(element.get(), to, durationOutMain);
            move.SetEase(curveOut);
            // Join starts the move alongside the others in the sequence, so the whole slide takes
            // durationOutMain however many elements there are. Appending the moves would play them
            // one after another.
            sequence.Join(move);
        }
    };
    // The signs follow the edges: up for the top, left for the left, right for the right and down
    // for the bottom. The top bar hangs from the upper edge by its own top, so a positive y lifts
    // it out of view, and a negative y sinks the tab bar in the same way.
    slide(listObjTopUI, true, kSlideOut);
    slide(listObjLeftUI, false, -kSlideOut);
    slide(listObjRightUI, false, kSlideOut);
    slide(listObjBottomUI, true, -kSlideOut);
    sequence.OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

void MainScreenUI::MainScreenIn(std::function<void()> action) {
    // Without recorded places there is nowhere to slide back to, so nothing moves and the action
    // is not called. Initialize records the four lists together, which makes this the case of a
    // screen that was never initialised.
    if (!anchorePosTopUI || !anchorePosBottomUI || !anchorePosLeftUI || !anchorePosRightUI) return;
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    const auto back = [&](const std::vector<engine::Ref<engine::RectTransform>>& elements,
                          const std::vector<float>& recorded, bool vertical) {
        // The loop stops at the shorter list, so an element added after the places were recorded
        // is left where it is and not sent to a place that belongs to another.
        for (std::size_t i = 0; i < elements.size() && i < recorded.size(); ++i) {
            engine::RectTransform* element = elements[i].get();
            if (!element) continue;
            const glm::vec2 now = element->anchoredPosition();
            // The tween sets both coordinates, so the one that does not slide is given its present
            // value. A top element now at x 40 with a recorded y of -10 goes to (40, -10) and
            // keeps its x.
            const glm::vec2 to = vertical ? glm::vec2(now.x, recorded[i]) : glm::vec2(recorded[i], now.y);
            engine::Tweener move = engine::DOAnchorPos(element, to, durationInMain);
            move.SetEase(curveIn);
            sequence.Join(move);
        }
    };
    back(listObjTopUI, *anchorePosTopUI, true);
    back(listObjBottomUI, *anchorePosBottomUI, true);
    back(listObjLeftUI, *anchorePosLeftUI, false);
    back(listObjRightUI, *anchorePosRightUI, false);
    sequence.OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

// Ends the tweens tagged with this screen: the delayed call of MoveInHomePanel and the sequences
// of MainScreenOut and MainScreenIn. They are killed and not completed, so an action still waiting
// on one of them does not run once the menu is hidden.
void MainScreenUI::OnDisable() { engine::DOTween::Kill(this); }

void MainScreenUI::OnDestroy() {
    engine::DOTween::Kill(this);
    // The pager is tested first because it is a separate object and may already have been
    // destroyed. It is also null on the path where Initialize subscribed to nothing.
    if (::SwipePanel* pager = swipePanel.get()) pager->OnPanelChanged.Unsubscribe(panelChanged_);
}

// --- the menu's template ---------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kTabBarHeight = 200.0f;
constexpr float kTopBarHeight = 160.0f;
constexpr float kTabIconSize = 110.0f;
constexpr float kPlayWidth = 560.0f;
constexpr float kPlayHeight = 200.0f;
// Counted from the middle of the page to the middle of the button, negative being down. The page
// above the tab bar is 1720 high on the reference screen, so the button's middle lies at 860 - 300
// = 560 above the bar.
constexpr float kPlayY = -300.0f;
// The room of the play button on the reference screen, and the share of its
// spare height under the button.
constexpr float kReferencePlayRoom = 1920.0f - kTabBarHeight - kTopBarHeight;
// The button's foot is 860 - 300 - 100 = 460 above the tab bar. The room is 1560 high and the
// button takes 200 of it, which leaves 1360 to spare, so the share is 460 / 1360, about 0.338.
// Used as both anchor and pivot it gives that foot back on the reference screen and scales it
// elsewhere.
constexpr float kPlayShare =
    ((1920.0f - kTabBarHeight) / 2.0f + kPlayY - kPlayHeight / 2.0f) / (kReferencePlayRoom - kPlayHeight);
constexpr float kAvatarSize = 140.0f;
constexpr float kSettingSize = 120.0f;
constexpr float kHeartBarWidth = 420.0f;
constexpr int kTabFont = 30;
constexpr float kPackButtonSize = 130.0f;
constexpr float kPackButtonGap = 20.0f;
constexpr float kSideButtonsWidth = 240.0f;
constexpr float kSideButtonsHeight = 600.0f;
constexpr float kSideButtonsMargin = 20.0f;
// The height of the column's middle, measured down from the page's top: -160 - 280 - 300 = -740.
// The column's upper edge is thus at -440, which is 70 below the avatar's lower edge at -370.
constexpr float kSideButtonsTop = -kTopBarHeight - 2.0f * kAvatarSize - kSideButtonsHeight / 2.0f;
// The side buttons slide in over this many seconds, the daily challenge's
// this much after the column above it.
constexpr float kSideSlideSeconds = 0.4f;
constexpr float kSideSlideStagger = 0.08f;
// How far the side buttons move up while the golden event's gift shows.
constexpr float kSideRaiseForGoldenGift = 90.0f;
constexpr int kPlayFont = 64;
// The page dots: their side, the room between two, and how far above the
// tab bar they sit.
constexpr float kDotSize = 22.0f;
constexpr float kDotGap = 18.0f;
constexpr float kDotsAbove = 24.0f;

// One row per page. Its index is shared by the switch in BuildPage, the screen's panels, the
// pager's boxes, the tabs and the dots, so a new or moved row needs the same change in that switch
// and a look at kHomePanel. The tab text also makes up the tab's object name and its icon's sprite
// name, so changing the wording changes the picture looked for.
struct PageRow {
    const char* name;
    const char* tab;
    const char* background;
    // The string-table key of the tab's label (its English text is `tab`).
    const char* labelKey;
};

// The menu's pages in page order, with their tab labels.
constexpr PageRow kPages[] = {
    {"ShopPanel", "Shop", "bg_menu_shop", "tab_shop"},
    {"PvPPanel", "PvP", "bg_menu_pvp", "tab_pvp"},
    {"StartPanel", "Home", "bg_menu_home", "tab_home"},
    {"JourneyPanel", "Journey", "bg_menu_journey", "tab_journey"},
    {"NewCollectionPanel", "Collection", "bg_menu_collection", "tab_collection"},
    {"RankPanel", "Rank", "bg_menu_rank", "tab_rank"},
    {"SettingPanel", "Settings", "bg_menu_setting", "tab_settings"},
};

// The offer buttons down the home page's right edge (the left holds the
// event buttons): the heart offer, the running level pack and the weekend
// pack, the timed two with their time left.
void BuildPackButtons(ui::Node& page) {
    // Places a button on a grid that starts in the upper right corner: rows go down 190 units at a
    // time, columns go left 150. Row 1, column 1 gives x = -65 - 20 - 150 = -235 and y = -160 -
    // 280 - 190 - 65 = -695 for the button's middle.
    auto place = [&page](const std::string& name, const char* sprite, int row, int column = 0) {
        return ui::Node(page, name)
            .Rect({1.0f, 1.0f}, {kPackButtonSize, kPackButtonSize},
                  {-kPackButtonSize / 2.0f - 20.0f - (kPackButtonSize + kPackButtonGap) * static_cast<float>(column),
                   -kTopBarHeight - 2.0f * kAvatarSize - (kPackButtonSize + 60.0f) * static_cast<float>(row) - kPackButtonSize / 2.0f})
            .Image(sprite)
            .Button();
    };
    // Hangs an empty label on the button's lower edge and returns it for the button's component to
    // fill. The label takes no raycasts, so a tap on it does not get in the button's way.
    auto timeText = [](ui::Node& button) {
        ui::Node text = ui::Node(button, "TxtTime")
                            .Rect({0.5f, 0.0f}, {kPackButtonSize + 60.0f, 50.0f}, {0.0f, -20.0f})
                            .Text("", kTabFont);
        text.text()->set_raycastTarget(false);
        return text.text();
    };
    ui::Node heart = place("BtnPackHeartOffers", "btn_pack_heart", 0);
    heart.go()->AddComponent<BtnPackHeartOffers>()->btn = heart.button();
    ui::Node level = place("BtnPackLevel", "btn_pack_level", 1);
    auto* levelButton = level.go()->AddComponent<BtnPackLevel>();
    levelButton->btn = level.button();
    levelButton->textTime = timeText(level);
    ui::Node weekend = place("BtnWeekendPack", "btn_pack_weekend", 2);
    auto* weekendButton = weekend.go()->AddComponent<BtnWeekendPack>();
    weekendButton->btn = weekend.button();
    weekendButton->textTime = timeText(weekend);

    // The feature buttons beside them: each shows only while its offer does.
    ui::Node noAds = place("BtnRemoveAdsFull", "btn_remove_ads", 3);
    auto* noAdsButton = noAds.go()->AddComponent<BtnRemoveAdsFull>();
    noAdsButton->btn = noAds.button();
    noAdsButton->checkIpad = true;
    ui::Node noAds24h = place("BtnRemoveAds24h", "btn_remove_ads_24h", 0, 1);
    noAds24h.go()->AddComponent<BtnRemoveAds24h>()->btn = noAds24h.button();
    ui::Node starter = place("BtnPackInMain", "btn_pack_starter", 1, 1);
    auto* starterButton = starter.go()->AddComponent<BtnPackInMain>();
    starterButton->btn = starter.button();
    starterButton->packType = master::PackType::StarterPack;
    // One booster offer at a time: the rotation shows one of the four in
    // the same place.
    for (master::PackType booster : {master::PackType::ScissorPack, master::PackType::FreezeTimePack,
                                     master::PackType::HammerPack, master::PackType::ShufflePack}) {
        ui::Node offer = place("BtnPackBoosterMain_" + std::string(engine::EnumToString(booster)), "btn_pack_booster", 2, 1);
        auto* offerButton = offer.go()->AddComponent<BtnPackBoosterMain>();
        offerButton->btn = offer.button();
        offerButton->packType = booster;
    }
    // Wires the parts the seasonal buttons and the battle pass have in common. It is generic
    // because the four component types differ; it needs each to have the fields btn, textTime and
    // noti. The badge starts hidden.
    auto season = [&](auto* button, ui::Node& node) {
        button->btn = node.button();
        button->textTime = timeText(node);
        button->noti = ui::Node(node, "Noti")
                           .Rect({1.0f, 1.0f}, {kTabFont * 1.5f, kTabFont * 1.5f})
                           .Image("badge_red")
                           .Active(false)
                           .go();
    };
    // The last four take row 3 of column 1 and rows 0 to 2 of column 2. With the buttons above,
    // columns 0 and 1 are then full down to row 3, so another button needs row 3 of column 2 or a
    // new row to avoid covering one of these.
    ui::Node halloween = place("BtnPackHalloween", "btn_pack_halloween", 3, 1);
    season(halloween.go()->AddComponent<BtnPackHalloween>(), halloween);
    ui::Node noel = place("BtnPackNoel", "btn_pack_noel", 0, 2);
    season(noel.go()->AddComponent<BtnPackNoel>(), noel);
    ui::Node summer = place("BtnPackSummer", "btn_pack_summer", 1, 2);
    season(summer.go()->AddComponent<BtnPackSummer>(), summer);
    ui::Node pass = place("BtnBattlePass", "btn_battle_pass", 2, 2);
    season(pass.go()->AddComponent<BtnBattlePass>(), pass);
}

// The race buttons under the golden event's: the race, and in its place
// during a season the round race of that season (each hides itself when
// its race is not the one to show).
void BuildRaceButtons(ui::Node& side) {
    constexpr float kRaceButtonSize = 150.0f;
    // The middle of the button, from the top of the side column: -280 - 75 = -355. The button then
    // covers -280 to -430, which leaves the first 280 units to the golden event's button and stays
    // within the column's 600.
    constexpr float kRaceButtonTop = -280.0f - kRaceButtonSize / 2.0f;
    auto place = [&side](const char* name, const char* sprite) {
        ui::Node button = ui::Node(side, name)
                              .Rect({0.5f, 1.0f}, {kRaceButtonSize, kRaceButtonSize}, {0.0f, kRaceButtonTop})
                              .Image(sprite)
                              .Button();
        ButtonLook::Icon(button, "icon_event_race");
        // The caption lies over the button's lower edge, so it is made clickless to let taps
        // through to the button.
        ui::Node(button, "TxtRace").Rect({0.5f, 0.0f}, {kRaceButtonSize + 40.0f, 44.0f}, {0.0f, 10.0f}).Text("RACE", kTabFont).Clickless();
        return button;
    };
    ui::Node race = place("BtnEventRace", "btn_event_race");
    race.go()->AddComponent<BtnEventRace>()->btn = race.button();
    ui::Node halloween = place("BtnEventRace2", "btn_event_race_halloween");
    halloween.go()->AddComponent<Vornic::BtnEventRace2>()->btn = halloween.button();
    ui::Node noel = place("BtnEventRace2Noel", "btn_event_race_noel");
    noel.go()->AddComponent<Vornic::BtnEventRace2Noel>()->btn = noel.button();
}

// The home page: the play button with its label and difficulty markers, the
// avatar and the journey background behind them.
StartPanel* BuildHome(ui::Node& page) {
    // The panel component goes on the page object itself and is returned as the page's tab panel.
    // Its fields are filled as the parts are made further down, some of them near the end, so the
    // panel is not complete until this function returns.
    auto* home = page.go()->AddComponent<StartPanel>();
    ui::Node journey = ui::Node(page, "JourneyBG").Stretch().Image("bg_journey_home").Active(false);
    home->_imgJourneyBG = journey.image();

    ui::Node avatar = ui::Node(page, "Avatar")
                          .Rect({0.0f, 1.0f}, {kAvatarSize, kAvatarSize}, {kAvatarSize, -kTopBarHeight - kAvatarSize})
                          .Image("avatar_1")
                          .Button();
    home->imgAvatar = avatar.image();
    home->profileButton = avatar.button();
    // The player's look view: the avatar picture inside the player's frame.
    auto* look = avatar.go()->AddComponent<UserAvatarUI>();
    look->imgAvatar = avatar.image();
    look->frameHolder = avatar.go()->transform();

    // The side buttons slide in from their sides whenever the home page
    // shows: on the left the column, then the daily challenge below it.
    ui::Node slideLeft = ui::Node(page, "SlideLeft").Stretch();
    // A second layer over the whole page lets the daily group slide on its own. Sliding moves the
    // layer, so the buttons inside keep their own positions, and other code can shift them without
    // disturbing the slide.
    ui::Node slideDaily = ui::Node(page, "SlideLeftDaily").Stretch();
    auto* slide = page.go()->AddComponent<AnimMainScreen>();
    // The order counts: the second entry is the one that starts kSideSlideStagger later, so the
    // column must stand before the daily layer.
    slide->listLeft = {slideLeft.rect(), slideDaily.rect()};
    slide->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    slide->delay = kSideSlideStagger;
    slide->duration = kSideSlideSeconds;

    // The side buttons under the avatar; the golden event's button heads
    // them, and they move up while it is hidden.
    ui::Node side = ui::Node(slideLeft, "SideButtonsLeft")
                        .Rect({0.0f, 1.0f}, {kSideButtonsWidth, kSideButtonsHeight},
                              {kSideButtonsWidth / 2.0f + kSideButtonsMargin, kSideButtonsTop});
    EventGoldenButtonGift::Build(side);
    BuildRaceButtons(side);

    BtnBuilding::Build(page);

    // The daily challenge's calendar, below the side buttons.
    ui::Node daily = ui::Node(slideDaily, "BtnDailyChallenge")
                         .Rect({0.0f, 1.0f}, {kPackButtonSize, kPackButtonSize},
                               {kPackButtonSize / 2.0f + kSideButtonsMargin,
                                kSideButtonsTop - kSideButtonsHeight / 2.0f - kPackButtonSize / 2.0f - kPackButtonGap})
                         .Image("btn_daily_challenge_blue")
                         .Button()
                         .Active(false);
    ui::Node(daily, "Txt")
        .Rect({0.5f, 0.0f}, {kPackButtonSize + 60.0f, 50.0f}, {0.0f, -20.0f})
        .Text("Daily", kTabFont)
        .Clickless();
    home->btnDailyChallenge = daily.button();
    // The PvP challenge's entry, below the daily one.
    ui::Node pvp = ui::Node(slideDaily, "BtnPVPChallenge")
                       .Rect({0.0f, 1.0f}, {kPackButtonSize, kPackButtonSize},
                             {kPackButtonSize / 2.0f + kSideButtonsMargin,
                              kSideButtonsTop - kSideButtonsHeight / 2.0f - kPackButtonSize * 1.5f - kPackButtonGap * 4.0f})
                       .Image("btn_red")
                       .Button()
                       .Active(false);
    ui::Node(pvp, "Icon").Stretch({16, 16, 16, 16}).Image("icon_pvp").Clickless();
    ui::Node(pvp, "Txt").Rect({0.5f, 0.0f}, {kPackButtonSize + 60.0f, 50.0f}, {0.0f, -20.0f}).Text("PvP", kTabFont).Clickless();
    home->btnPVPChallenge = pvp.button();
    // The rotating promoted game, below the PvP entry.
    ui::Node promo = ui::Node(slideDaily, "OtherGame")
                         .Rect({0.0f, 1.0f}, {kPackButtonSize, kPackButtonSize},
                               {kPackButtonSize / 2.0f + kSideButtonsMargin,
                                kSideButtonsTop - kSideButtonsHeight / 2.0f - kPackButtonSize * 2.5f - kPackButtonGap * 7.0f});
    // The three entries of this layer stand 190 units apart, a button of 130 and three gaps of 20.
    // Their middles lie at -1125 for daily, -1315 for PvP and -1505 for the promoted game, so a
    // change to one offset calls for the same change in those below it.
    WrapperBtOtherGame::Build(promo);
    // The badge is a child of the daily button, so it cannot show while that button is hidden,
    // even if it has been switched on.
    home->notiDailyChallenge = ui::Node(daily, "Noti")
                                   .Rect({1.0f, 1.0f}, {kTabFont * 1.5f, kTabFont * 1.5f})
                                   .Image("badge_red")
                                   .Clickless()
                                   .Active(false)
                                   .go();

    // The play button stands in the page under the top bar (its foot is the
    // tab bar's top). Its slot's anchor and pivot are the same share of the
    // height, so the slot stays inside that room whenever the room is as tall
    // as the button: clear of both bars in a wide window too; a room shorter
    // than that (a window wider than about 1.9 : 1) shrinks the slot to fit.
    // On the reference screen it sits kPlayY below the page's middle.
    ui::Node room = ui::Node(page, "PlayRoom").Stretch({0, 0, static_cast<int>(kTopBarHeight), 0});
    // The foot stands at the share times the spare height. A room of 1560 gives 0.338 x 1360 =
    // 460, and a room of 1000 gives 0.338 x 800, about 271, with the button's top at 471. At a
    // height of 200 the foot reaches 0 and the button just fills the room.
    ui::Node slot = ui::Node(room, "PlaySlot")
                        .Anchors({0.5f, kPlayShare}, {0.5f, kPlayShare})
                        .Pivot({0.5f, kPlayShare})
                        .Size({kPlayWidth, kPlayHeight});
    slot.go()->AddComponent<FitInRoom>();
    ui::Node play = ui::Node(slot, "BtnPlay")
                        .Rect({0.5f, 0.5f}, {kPlayWidth, kPlayHeight})
                        .Image("btn_play_normal")
                        .Button();
    auto* button = play.go()->AddComponent<PlayButton>();
    button->button = play.button();
    button->buttonImg = play.image();
    // The order is normal, hard, very hard, special, the same as in skullObj below, so one
    // difficulty index picks both the picture and the marker.
    button->btnSprites = {engine::Sprite{"btn_play_normal"}, engine::Sprite{"btn_play_hard"},
                          engine::Sprite{"btn_play_very_hard"}, engine::Sprite{"btn_play_special"}};
    button->levelTextNormal = ui::Node(play, "TxtLevel").Stretch().Text("", kPlayFont).text();
    // The normal level shows no marker.
    button->skullObj.emplace_back();
    // These markers land at indexes 1 to 3 because an empty entry was put in first for the normal
    // level. Without that entry the markers would be one place off from btnSprites. The sprite
    // numbers match: index 1 shows icon_skull_1.
    const char* markers[] = {"Skull_Hard", "Skull_VeryHard", "Skull_Special"};
    for (std::size_t i = 0; i < std::size(markers); ++i)
        button->skullObj.emplace_back(ui::Node(play, markers[i])
                                          .Rect({0.5f, 1.0f}, {kTabIconSize, kTabIconSize}, {0.0f, kTabIconSize / 2.0f})
                                          .Image(std::string("icon_skull_") + std::to_string(i + 1))
                                          .go());
    button->targetTF = play.go()->transform();
    home->btnPlay = button;

    // The heart counter with the time to the next heart; hidden while hearts are off.
    ui::Node hearts = ui::Node(page, "HeartBar")
                          .Rect({1.0f, 1.0f}, {kHeartBarWidth, kAvatarSize},
                                {-kHeartBarWidth / 2.0f - kAvatarSize / 2.0f, -kTopBarHeight - kAvatarSize})
                          .Image("bg_heart_bar")
                          .Button();
    // The display gets its parts through the fields set below. Its texts start empty, and the
    // infinity sign and the badge start hidden, so it has to write the first values itself.
    auto* heartDisplay = hearts.go()->AddComponent<HeartDisplay>();
    heartDisplay->heartBtn = hearts.button();
    // A tap on the counter opens the heart purchase popup with the lives pack.
    hearts.button()->onClick.AddListener([] {
        // The manager is looked up at the moment of the tap and tested, so the listener holds no
        // pointer that could go stale.
        if (UIManager* manager = UIManager::Instance()) manager->ShowPopup<PopupRefillHeart>();
    });
    ui::Node heartIcon = ui::Node(hearts, "Icon")
                             .Rect({0.0f, 0.5f}, {kAvatarSize, kAvatarSize}, {kAvatarSize / 2.0f, 0.0f})
                             .Image("icon_heart");
    heartDisplay->Icon = heartIcon.image();
    heartDisplay->heartText = ui::Node(heartIcon, "TxtHeart").Stretch().Text("", kPlayFont).text();
    heartDisplay->objInfinity = ui::Node(heartIcon, "Infinity")
                                    .Stretch()
                                    .Image("icon_infinity")
                                    .Active(false)
                                    .go();
    heartDisplay->heartRecoverTimeText =
        ui::Node(hearts, "TxtTime")
            .Rect({1.0f, 0.5f}, {kHeartBarWidth - kAvatarSize, kAvatarSize}, {-(kHeartBarWidth - kAvatarSize) / 2.0f, 0.0f})
            .Text("", HeartDisplay::kShortTextSize)
            .text();
    ui::Node badge = ui::Node(hearts, "Badge")
                         .Rect({0.0f, 1.0f}, {kTabFont * 2.0f, kTabFont * 2.0f})
                         .Image("badge_red")
                         .Active(false);
    heartDisplay->objNotifyHeart = badge.go();
    heartDisplay->heartNotifyText = ui::Node(badge, "TxtDonors").Stretch().Text("", kTabFont).text();
    ui::Node slideRight = ui::Node(page, "SlideRight").Stretch();
    // The offer buttons share this one layer, so they slide in together, with no stagger between
    // them.
    slide->listRight = {slideRight.rect()};
    BuildPackButtons(slideRight);
    // The side buttons the golden event's gift makes room for.
    home->_listRectBtnLR = {daily.rect(), pvp.rect(), promo.rect()};
    // Adds the offer buttons by walking the layer's children, so BuildPackButtons must have run
    // before this. A button added there later is raised for the gift as well, with no change here.
    for (const auto& child : slideRight.go()->children())
        if (auto* box = child->GetComponent<engine::RectTransform>()) home->_listRectBtnLR.emplace_back(box);
    home->_upRectButtonLeftRight = kSideRaiseForGoldenGift;
    return home;
}

// The settings page: the row of promoted games under the top bar.
SettingPanel* BuildSettings(ui::Node& page) {
    auto* settings = page.go()->AddComponent<SettingPanel>();
    // A row of n buttons has n - 1 gaps between them, so the width ends flush with the last button
    // and the row is centred on what is seen.
    constexpr float kRowWidth = ListOtherGame::kButtonSize * ListOtherGame::kDefaultItems +
                                ListOtherGame::kButtonGap * (ListOtherGame::kDefaultItems - 1);
    ui::Node row = ui::Node(page, "ListOtherGame")
                       .Rect({0.5f, 1.0f}, {kRowWidth, ListOtherGame::kButtonSize},
                             {0.0f, -kTopBarHeight - kPackButtonGap * 4.0f - ListOtherGame::kButtonSize / 2.0f});
    ListOtherGame::Build(row);
    return settings;
}

// Fills the page of that index and returns its panel, which the screen later initialises and
// activates. The cases follow the rows of kPages; the last row, index 6, falls to the default, so
// a page added after it would become a second settings page until it has a case of its own.
MenuTabPanel* BuildPage(ui::Node& page, std::size_t index) {
    switch (index) {
    // The shop list beside the skins.
    case 0: return CollectionPanel::BuildTab(page);
    case 1: {
        auto* pvp = page.go()->AddComponent<PvPPanel>();
        pvp->pvpTab = PvPTab::Build(page);
        return pvp;
    }
    case 2: return BuildHome(page);
    case 3: return EventJourney::JourneyPanel::Build(page);
    case 4: return NewCollectionPanel::BuildTab(page);
    case 5: return RankPanel::BuildTab(page);
    default: return BuildSettings(page);
    }
}

} // namespace

// Returns the menu as a name and a function that builds it under a given parent. The function
// holds no state, so each call makes a fresh tree with its own references.
engine::Prefab MainScreenUI::Template() {
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch();
            auto* screen = root.go()->AddComponent<MainScreenUI>();
            // A fresh menu at every arrival, so the play button shows the level of the moment.
            screen->isCache = false;

            // The view ends where the tab bar begins, so positions inside a page are measured in
            // the space above the bar. kPlayShare counts on this: 1920 - 200 = 1720.
            ui::Node view = ui::Node(root, "PageView").Stretch({0, 0, 0, static_cast<int>(kTabBarHeight)});
            ui::Node row = ui::Node(view, "SwipePanel").Stretch();
            ui::Node bar = ui::Node(root, "TabBar")
                               .Anchors({0.0f, 0.0f}, {1.0f, 0.0f})
                               .Pivot({0.5f, 0.0f})
                               .Size({0.0f, kTabBarHeight})
                               .Image("bg_tab_bar");
            // The selector is made before the tabs, so it lies behind their icons and labels.
            ui::Node selector =
                ui::Node(bar, "Selector").Rect({0.5f, 0.5f}, {kTabBarHeight, kTabBarHeight}).Image("tab_selector");

            std::vector<engine::Ref<engine::RectTransform>> pageBoxes;
            // One pass makes the page, its panel and its tab, which keeps pageBoxes, panels and
            // tabButtons in the same order. Page i, tab i and dot i must belong together, since
            // the lists are matched by index alone.
            for (std::size_t i = 0; i < std::size(kPages); ++i) {
                ui::Node page = ui::Node(row, kPages[i].name).Stretch().Image(kPages[i].background);
                pageBoxes.emplace_back(page.rect());
                screen->panels.emplace_back(BuildPage(page, i));

                // The image has an alpha of 0, so it is not seen; it gives the button the tab's
                // full 200 x 200 area to be tapped, not just the 110 of the icon.
                ui::Node tab = ui::Node(bar, std::string("Tab_") + kPages[i].tab)
                                   .Rect({0.5f, 0.5f}, {kTabBarHeight, kTabBarHeight})
                                   .Image("", glm::vec4(1.0f, 1.0f, 1.0f, 0.0f))
                                   .Button();
                ui::Node icon = ui::Node(tab, "Icon")
                                    .Rect({0.5f, 0.5f}, {kTabIconSize, kTabIconSize})
                                    .Image(std::string("icon_tab_") + kPages[i].tab);
                ui::Node label = ui::Node(tab, "Label")
                                     .Rect({0.5f, 0.0f}, {kTabBarHeight, kTabFont * 1.5f}, {0.0f, kTabFont})
                                     .Text(kPages[i].tab, kTabFont);
                LocalisedLabel(label.text(), kPages[i].labelKey, kPages[i].tab);
                auto* tabButton = tab.go()->AddComponent<ButtonScreen>();
                tabButton->IconImage = icon.rect();
                tabButton->btnImg = tab.image();
                tabButton->textObj = label.go();
                screen->tabButtons.emplace_back(tabButton);
            }

            // The leading colons are needed: inside MainScreenUI the plain name SwipePanel means
            // the method that turns pages, not the pager's class.
            auto* pager = row.go()->AddComponent<::SwipePanel>();
            pager->panels = pageBoxes;
            pager->currentIndex = kHomePanel;
            screen->swipePanel = pager;
            // The shop list hands its sideways drags to the pager.
            for (const engine::Ref<engine::RectTransform>& box : pageBoxes)
                if (auto* shop = box->gameObject()->GetComponentInChildren<ShopScrollRect>(true)) shop->rectSwipe = pager;

            auto* tabs = bar.go()->AddComponent<TabBarController>();
            tabs->swipePanel = pager;
            tabs->selector = selector.rect();
            // Assigned after the loop, when the list is full, so the tab bar and the screen hold
            // the same tabs in page order.
            tabs->tabButtons = screen->tabButtons;

            // The page dots just above the tab bar, the current page's lit.
            const float dotsWidth = static_cast<float>(std::size(kPages)) * (kDotSize + kDotGap) - kDotGap;
            // Seven dots take 7 x 40 - 18 = 262 units, the last gap being taken off. The row's
            // middle is 224 above the screen's foot, so the dots, 22 high, leave 13 units free
            // above the tab bar.
            ui::Node dotsRow = ui::Node(root, "Indicator")
                                   .Rect({0.5f, 0.0f}, {dotsWidth, kDotSize}, {0.0f, kTabBarHeight + kDotsAbove});
            auto* dots = dotsRow.go()->AddComponent<IndicatorManager>();
            dots->swipePanel = pager;
            // Dot i has its middle at 11 + 40 x i from the row's left end: 11 for the first and
            // 251 for the seventh, which ends at 262, the row's full width.
            for (std::size_t i = 0; i < std::size(kPages); ++i)
                dots->dots.emplace_back(ui::Node(dotsRow, "Dot_" + std::to_string(i))
                                            .Rect({0.0f, 0.5f}, {kDotSize, kDotSize},
                                                  {kDotSize / 2.0f + static_cast<float>(i) * (kDotSize + kDotGap), 0.0f})
                                            .Image("dot_white")
                                            .Clickless()
                                            .image());

            ui::Node top = ui::Node(root, "TopBar")
                               .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                               .Pivot({0.5f, 1.0f})
                               .Size({0.0f, kTopBarHeight});
            // The setting button's callback captures this Ref in place of the raw pointer, so a
            // tap after the menu is gone does nothing.
            engine::Ref<MainScreenUI> self(screen);
            ui::Node(top, "BtnSetting")
                .Rect({1.0f, 0.5f}, {kSettingSize, kSettingSize}, {-kSettingSize, 0.0f})
                .Image("btn_setting")
                .Button([self] {
                    if (MainScreenUI* menu = self.get()) menu->SettingButton();
                });
            // Gold leads to the shop page; the shop page sells no tickets, so
            // the ticket counter only counts.
            UIResourcesDisplay::Build(top, false);
            // Puts the top bar and the tab bar in the lists that MainScreenOut and MainScreenIn
            // move. This must happen before Initialize records their places. The left and right
            // lists stay empty here because AnimMainScreen slides the home page's side buttons,
            // and the page dots are in no list, so they stay put.
            screen->listObjTopUI.emplace_back(top.rect());
            screen->listObjBottomUI.emplace_back(bar.rect());
            return root.go();
        }};
}
