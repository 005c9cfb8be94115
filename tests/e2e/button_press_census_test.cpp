// Every button of the running game presses and clicks alike. A census of the
// assembled app's scenes after start-up, on the menu and in a level finds a
// press component and a click sound on every button of every loaded screen
// (shown or still held hidden); a button made without them is named by it.
// A press on a menu button, through the input layer, shrinks the button,
// springs it back and plays the click with a medium vibration, which the
// vibration setting switches off. A second census holds the screens' parts
// where their screens place them: the menu's page dots, its ranking list
// that hands sideways drags to the pager, the home page's side buttons that
// make room for the golden gift, the tooltip rows' skin and heart views, the
// level's and the win screen's difficulty theme, and the battle pass's
// seasonal key on the win screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "board/ResPinRopeUI.h"
#include "board/VisualResHeart.h"
#include "engine/prefs/PlayerPrefs.h"
#include "board/building/DB_ThemeLevelSO.h"
#include "events/EventGoldenButtonGift.h"
#include "flow/GameManager.h"
#include "flow/IndicatorManager.h"
#include "flow/MainScreenUI.h"
#include "flow/RankPanel.h"
#include "flow/SwipePanel.h"
#include "flow/VerticalScrollWithHorizontalPass.h"
#include "flow/level_screens/UIWinScreen.h"
#include "meta/VisualBattlePassWin.h"
#include "online/UIRanking.h"
#include "ui/ChangeThemeUI.h"
#include "ui/GameTooltip.h"
#include "ui/KeySpriteChange.h"
#include "ui/ResGeneralUI.h"
#include "ui/TooltipResUI.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "ui/ButtonScaler.h"
#include "ui/ButtonScaler2.h"
#include "ui/ButtonSound.h"
#include "ui/TouchButton.h"

namespace {

constexpr const char* kClick = "SFX_UI_Button_Click";

// The path of an object from its scene root, for the census's report.
std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name();
    for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool Presses(const engine::GameObject& button) {
    return button.GetComponent<ButtonScaler>() || button.GetComponent<ButtonScaler2>() ||
           button.GetComponent<TouchButton>();
}

bool Clicks(const engine::GameObject& button) {
    if (button.GetComponent<ButtonSound>()) return true;
    if (const auto* scaler = button.GetComponent<ButtonScaler>()) return scaler->isActiveSound;
    if (const auto* scaler = button.GetComponent<ButtonScaler2>()) return scaler->isActiveSound;
    return false;
}

struct Census {
    int buttons = 0;
    std::vector<std::string> bare;  // the paths of buttons without a press or a click
};

// Every button of every loaded scene, active or not.
Census TakeCensus(engine::SceneManager& scenes) {
    Census census;
    for (engine::Scene* scene : scenes.LoadedScenes()) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
                ++census.buttons;
                const engine::GameObject& object = *button->gameObject();
                if (!Presses(object) || !Clicks(object))
                    census.bare.push_back(PathOf(&object) + (Presses(object) ? " (no click)" : " (no press)"));
            }
        }
    }
    return census;
}

class ButtonPressCensusTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    void StartOnMenu(int level) {
        ReturningPlayer(level);
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
    }

    void ExpectEveryButtonDressed(const char* where, int atLeast) {
        SCOPED_TRACE(where);
        const Census census = TakeCensus(engine_.sceneManager());
        EXPECT_GE(census.buttons, atLeast) << "the census saw the screens' buttons";
        EXPECT_TRUE(census.bare.empty()) << census.bare.size() << " buttons without their press feel, first "
                                         << census.bare.front();
    }

    static int Clicks() {
        int n = 0;
        for (const auto& play : engine::AudioSettings::Recorder()->plays()) n += play.clip == kClick;
        return n;
    }
    int Vibrations() {
        sandbox.device().gameUtil().pluginThread().WaitIdle();
        return sandbox.device().gameUtil().java().CallCount("vibrate");
    }
};

TEST_F(ButtonPressCensusTest, EveryButtonOfEveryLoadedScreenPressesAndClicksFromStartToALevel) {
    ReturningPlayer(5);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ExpectEveryButtonDressed("after start-up", 8);

    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunFrames(60, kDt);
    ExpectEveryButtonDressed("on the menu, the start offers up", 30);
    pack_offers::CloseAll(engine_, kDt);

    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_NE(ReadyBoard(), nullptr);
    ExpectEveryButtonDressed("in a level", 20);

    // The in-level settings popup is built when the pause button opens it.
    UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(engine::ui::Click(screen->pauseButton->gameObject(), kDt));
    engine_.RunFrames(40, kDt);
    ASSERT_NE(engine::FindObjectOfType<PopUpSetting>(), nullptr);
    ExpectEveryButtonDressed("in a level, paused", 30);
}

TEST_F(ButtonPressCensusTest, ACensusNamesAButtonMadeWithoutItsPressFeel) {
    StartOnMenu(5);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TakeCensus(engine_.sceneManager()).bare.empty());

    // A button the UI builder makes now, as a list makes its cells, is dressed.
    engine::ui::Node(menu->gameObject(), "LateCell").Rect({0.5f, 0.5f}, {100.0f, 100.0f}).Image().Button();
    ASSERT_TRUE(TakeCensus(engine_.sceneManager()).bare.empty());

    // One added past the builder is not, and the census says which.
    engine::GameObject* bare = engine::GameObject::Create("BareButton", menu->transform());
    bare->AddComponent<engine::Button>();
    const Census census = TakeCensus(engine_.sceneManager());
    ASSERT_EQ(census.bare.size(), 1u);
    EXPECT_NE(census.bare[0].find("/BareButton (no press)"), std::string::npos) << census.bare[0];
}

TEST_F(ButtonPressCensusTest, APressOnAMenuButtonShrinksItSpringsBackAndClicksWithAVibration) {
    StartOnMenu(5);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    auto* button = engine::ui::FindChild<engine::GameObject>(menu->gameObject(), "BtnSetting");
    ASSERT_NE(button, nullptr);
    const float rest = button->transform()->localScale().x;
    const int clicksBefore = Clicks();
    const int vibrationsBefore = Vibrations();

    const glm::vec2 at = engine::ui::ScreenCenterOf(button);
    engine::Input::InjectPointerDown(at);
    engine_.RunFrames(12, kDt);  // past the 0.1 s of the press
    EXPECT_NEAR(button->transform()->localScale().x, rest - ButtonScaler::kPressShrink, 1e-4f);
    EXPECT_NEAR(button->transform()->localScale().y, rest - ButtonScaler::kPressShrink, 1e-4f);
    EXPECT_EQ(Clicks(), clicksBefore) << "the click sounds when the press ends in a click";

    engine::Input::InjectPointerUp(at);
    engine_.RunFrames(12, kDt);
    EXPECT_NEAR(button->transform()->localScale().x, rest, 1e-4f);
    EXPECT_EQ(Clicks(), clicksBefore + 1);
    EXPECT_EQ(Vibrations(), vibrationsBefore + 1);
    const auto vibrations = sandbox.device().gameUtil().java().CallsOf("vibrate");
    ASSERT_FALSE(vibrations.empty());
    EXPECT_EQ(vibrations.back().args.at(1), platform::android::JValue(85)) << "a medium vibration";
    EXPECT_EQ(vibrations.back().args.at(2), platform::android::JValue(55));

    // The press opened the settings popup; with vibration off its close
    // button still clicks, silently for the hand.
    engine_.RunFrames(40, kDt);
    PopUpSetting* settings = engine::FindObjectOfType<PopUpSetting>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->btnClose);
    PopUpSetting::set_vibrateSetting(0);
    ASSERT_TRUE(engine::ui::Click(settings->btnClose->gameObject(), kDt));
    engine_.RunFrames(12, kDt);
    EXPECT_EQ(Clicks(), clicksBefore + 2);
    EXPECT_EQ(Vibrations(), vibrationsBefore + 1);
}

// The parts the screens place, each where its screen puts it; a part left
// off its screen is named.
TEST_F(ButtonPressCensusTest, TheScreensPartsStandWhereTheirScreensPlaceThem) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);

    // The menu: one dot per page, the home page's lit.
    SwipePanel* pager = menu->swipePanel.get();
    ASSERT_NE(pager, nullptr);
    auto* dots = menu->gameObject()->GetComponentInChildren<IndicatorManager>(true);
    ASSERT_NE(dots, nullptr) << "the menu has no page dots";
    EXPECT_EQ(dots->swipePanel.get(), pager);
    ASSERT_EQ(dots->dots.size(), menu->panels.size());
    for (std::size_t i = 0; i < dots->dots.size(); ++i)
        EXPECT_EQ(dots->dots[i]->color(),
                  static_cast<int>(i) == pager->CurrentIndex() ? dots->activeColor : dots->inactiveColor)
            << "dot " << i;
    // The ranking page's list hands sideways drags to the menu's pager.
    RankPanel* rank = menu->GetMenuTabPanel<RankPanel>();
    ASSERT_TRUE(rank && rank->ranking);
    auto* list = rank->ranking->gameObject()->GetComponentInChildren<VerticalScrollWithHorizontalPass>(true);
    ASSERT_NE(list, nullptr) << "the ranking list is a plain scroll view";
    EXPECT_EQ(list->parentSwipe(), pager);
    // The home page's side buttons, and how far they move for the golden gift.
    StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
    ASSERT_NE(home, nullptr);
    EXPECT_GE(home->_listRectBtnLR.size(), 3u);
    EXPECT_GT(home->_upRectButtonLeftRight, 0.0f);
    ASSERT_EQ(home->listAnchordRectBtnLR.size(), home->_listRectBtnLR.size()) << "their places were recorded";
    ASSERT_TRUE(EventGoldenButtonGift::IsActiveVisualEventGoldenButtonGift())
        << "level 5 is below the golden event's showing level: its gift shows";
    for (std::size_t i = 0; i < home->_listRectBtnLR.size(); ++i)
        EXPECT_FLOAT_EQ(home->_listRectBtnLR[i]->anchoredPosition().y,
                        home->listAnchordRectBtnLR[i].y + home->_upRectButtonLeftRight)
            << home->_listRectBtnLR[i]->gameObject()->name() << " made room for the gift";
    // The tooltip's rows show skins and hearts in views of their own.
    GameTooltip* tooltip = engine::FindObjectOfType<GameTooltip>(true);
    ASSERT_TRUE(tooltip && tooltip->specialResUI);
    const TooltipResUI& row = *tooltip->specialResUI;
    auto kindView = [&row](auto* sample) {
        for (const TooltipResUI::KindView& choice : row.kindViews)
            if (dynamic_cast<decltype(sample)>(choice.view.get())) return choice.view.get();
        return static_cast<ResUIBase*>(nullptr);
    };
    EXPECT_NE(kindView(static_cast<ResPinRopeUI*>(nullptr)), nullptr) << "no skin view in the tooltip's rows";
    auto* heart = dynamic_cast<ResGeneralUI*>(kindView(static_cast<ResGeneralUI*>(nullptr)));
    ASSERT_NE(heart, nullptr) << "no heart view in the tooltip's rows";
    EXPECT_NE(dynamic_cast<VisualResHeart*>(heart->visual.get()), nullptr);

    // A level: its screen wears the difficulty's theme.
    ASSERT_TRUE(engine::ui::Click(home->btnPlay->gameObject(), kDt));
    ASSERT_NE(ReadyBoard(), nullptr);
    UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->gameObject()->GetComponent<Vornic::ChangeThemeUI>(), nullptr);

    // The win screen: the theme on its ribbon and badge, the seasonal key
    // on its battle-pass bar.
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    auto* theme = win->gameObject()->GetComponent<Vornic::ChangeThemeUI>();
    ASSERT_NE(theme, nullptr) << "the win screen wears no theme";
    ASSERT_EQ(theme->imgBG.size(), 1u);
    ASSERT_EQ(theme->imgTitle.size(), 1u);
    ASSERT_TRUE(theme->imgBG[0] && theme->txtDesLevel);
    const Vornic::DB_ThemeLevel* expected = theme->DB_ThemeLevelSO->GetThemeLevel(GameManager::CurrentDifficultLevel);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(theme->imgBG[0]->sprite().name, expected->background.name) << "the ribbon in the difficulty's background";
    VisualBattlePassWin* bar = win->visualBattlePassWin.get();
    ASSERT_TRUE(bar && bar->targetKey);
    auto* key = bar->targetKey->gameObject()->GetComponent<KeySpriteChange>();
    ASSERT_NE(key, nullptr) << "the bar's key keeps one look in every season";
    EXPECT_EQ(key->imgKey.get(), bar->targetKey->gameObject()->GetComponent<engine::Image>());
    EXPECT_FALSE(key->halloweenSprite.IsEmpty());
    EXPECT_FALSE(key->noelSprite.IsEmpty());
    EXPECT_GT(std::filesystem::file_size(Shot("census_win_screen_theme")), 2000u);
}

} // namespace
