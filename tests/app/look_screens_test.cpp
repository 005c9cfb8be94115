// The game's screens as a player sees them in a 540 x 960 window, each
// saved as a picture: the splash, the home tab, a level, the settings popup
// the pause button opens, the win screen and the revive popup. Each shows
// its drawings, its icons beside its labels and prices, and keeps its
// layout: the win screen's Continue in the middle when the ad reward is
// not offered, the revive offers spread over their panel, the board clear of
// the level's header in a wide window. The level's popups too: the quit
// popup's offers centred whichever are shown, the bonus-time and booster
// offers and the lose screen with their icons; and every item of every
// shipped pack drawn from the game manager's resource sprite table.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <glm/common.hpp>

#include "board/controllers/LevelController.h"
#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "core/DB_SpriteResourceSO.h"
#include "core/DataResource.h"
#include "core/ItemBoosterSO.h"
#include "core/Observer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/PlayButton.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIBonusTimePopup.h"
#include "flow/level_screens/UILoseScreen.h"
#include "flow/level_screens/UIQuitGamePopup.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIWinScreen.h"
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "shop/DB_PackConfigSO.h"
#include "tests/support/app_world.h"
#include "ui/ChangeThemeUI.h"
#include "ui/UIManager.h"
#include "board/building/DB_ThemeLevelSO.h"
#include "tests/support/pack_offers.h"
#include "tests/support/tutorial_panels.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A real screen has many colours.
constexpr int kMinColours = 40;

// The first object of that name under root (itself included).
engine::GameObject* FindChild(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = FindChild(child.get(), name)) return found;
    return nullptr;
}

class LookScreensTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        Resize(kWidth, kHeight);
    }

    static void Resize(int width, int height) {
        engine::Screen::SetResolution(width, height, false);
        master::Observer::Notify(master::ObserverName::screen_resize, master::ObserverValue(width * 10000 + height),
                                 true);
    }

    // Distinct colours of a saved picture.
    static int ColoursIn(const std::filesystem::path& file) {
        SDL_Surface* picture = IMG_Load(file.string().c_str());
        if (!picture) return 0;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(picture);
        std::set<Uint32> colours;
        for (int y = 0; y < argb->h; y += 2) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; x += 2) colours.insert(row[x]);
        }
        SDL_FreeSurface(argb);
        return static_cast<int>(colours.size());
    }

    void ExpectPicture(const std::string& name) {
        const std::filesystem::path file = Shot(name);
        EXPECT_GT(ColoursIn(file), kMinColours) << name << " holds a drawn screen";
    }

    // The image of the child of that name under root shows a drawing, and
    // is active.
    static void ExpectDrawnIcon(engine::GameObject* root, const std::string& child) {
        engine::GameObject* found = root ? FindChild(root, child) : nullptr;
        ASSERT_NE(found, nullptr) << child;
        EXPECT_TRUE(found->activeInHierarchy()) << child;
        const auto* image = found->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << child;
        EXPECT_NE(engine::FindSpriteDrawing(image->activeSprite().name), nullptr) << image->activeSprite().name;
    }

    static float ScreenX(const engine::GameObject* object) { return engine::ui::ScreenCenterOf(object).x; }
    static float ScreenWidth(const engine::GameObject* object) {
        const auto* rect = object->GetComponent<engine::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(corners[2]).x -
               engine::RectTransformUtility::WorldToScreenPoint(corners[0]).x;
    }
};

TEST_F(LookScreensTest, EveryScreenShowsItsDrawingsIconsAndLabels) {
    ReturningPlayer(3);
    StartApp();
    engine_.RunFrames(20, kDt);
    ASSERT_NE(Splash(), nullptr);
    ExpectPicture("look_splash");

    // The home tab: the balances with their icons, the tabs with theirs.
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    pack_offers::CloseAll(engine_, kDt);
    engine_.RunFrames(30, kDt);
    ExpectPicture("look_home");
    for (const char* tab : {"Tab_Shop", "Tab_PvP", "Tab_Home", "Tab_Journey", "Tab_Settings"})
        ExpectDrawnIcon(FindChild(menu->gameObject(), tab), "Icon");

    // A level, and its pause button's settings popup: home and replay each
    // with its mark beside its label.
    Vornic::LevelController* controller = PlayFromHome();
    ASSERT_NE(controller, nullptr);
    ExpectPicture("look_level");
    UIIngameScreen* ingame = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(ingame, nullptr);
    ASSERT_TRUE(engine::ui::Click(ingame->pauseButton->gameObject(), kDt));
    PopUpSetting* settings = WaitForPopup<PopUpSetting>(300, 40);
    ASSERT_NE(settings, nullptr);
    ExpectPicture("look_settings");
    for (const char* button : {"BtnBackToMenu", "BtnReplay"}) {
        engine::GameObject* found = FindChild(settings->gameObject(), button);
        ExpectDrawnIcon(found, "Icon");
        const auto* label = FindChild(found, "Label")->GetComponent<engine::Text>();
        EXPECT_FALSE(label->text().empty()) << button;
    }
    ASSERT_TRUE(engine::ui::Click(settings->btnClose->gameObject(), kDt));
    engine_.RunFrames(60, kDt);

    // Won: the win screen's gold beside its coin, Continue in the middle of
    // the screen when the ad reward is not offered.
    ASSERT_EQ(HandsOn(controller).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    ExpectPicture("look_win");
    ExpectDrawnIcon(FindChild(win->gameObject(), "RewardGold"), "IconGold");
    if (!win->rewardButton->gameObject()->activeInHierarchy())
        EXPECT_NEAR(ScreenX(win->continueButton->gameObject()), kWidth / 2.0f, 2.0f);
    else
        EXPECT_NEAR((ScreenX(win->continueButton->gameObject()) + ScreenX(win->rewardButton->gameObject())) / 2.0f,
                    kWidth / 2.0f, 2.0f);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));

    // Out of time: the revive popup's offers, each with the icon of what it
    // costs, spread evenly about the panel's middle.
    controller = PlayFromHome();
    ASSERT_NE(controller, nullptr);
    tutorial_panels::CloseTimePanel(kDt);
    ASSERT_TRUE(HandsOn(controller).LiftAndPutBack());
    UIRevivePopup* revive = WaitForPopup<UIRevivePopup>(static_cast<int>((controller->LevelTimer + 10.0f) / kDt), 90);
    ASSERT_NE(revive, nullptr);
    ExpectPicture("look_revive");
    float sum = 0.0f;
    int shown = 0;
    for (engine::Button* offer : {revive->reviveAdsButton.get(), revive->reviveGoldButton.get(),
                                  revive->reviveTicketButton.get()}) {
        if (!offer || !offer->gameObject()->activeInHierarchy()) continue;
        ExpectDrawnIcon(offer->gameObject(), "Icon");
        sum += ScreenX(offer->gameObject());
        ++shown;
    }
    ASSERT_GE(shown, 2);
    EXPECT_NEAR(sum / static_cast<float>(shown), ScreenX(revive->popupRect->gameObject()), 2.0f);
    EXPECT_EQ(revive->goldText->text().empty(), false) << "the gold offer's price shows";
}

// The home tab's play button stands between the top bar and the tab bar,
// whatever the window's shape.
TEST_F(LookScreensTest, InEveryWindowShapeThePlayButtonStandsClearOfTheTabBar) {
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    pack_offers::CloseAll(engine_, kDt);
    struct Shape {
        int width;
        int height;
        const char* shot;
    };
    for (const Shape shape : {Shape{kWidth, kHeight, nullptr}, Shape{1600, 900, "look_wide_home"},
                              Shape{1200, 900, nullptr}, Shape{900, 1200, nullptr}, Shape{2400, 900, "look_widest_home"}}) {
        Resize(shape.width, shape.height);
        engine_.RunFrames(30, kDt);
        if (shape.shot) ExpectPicture(shape.shot);
        StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
        ASSERT_NE(home, nullptr);
        const auto* play = dynamic_cast<const engine::RectTransform*>(home->btnPlay->transform());
        const auto* bar = dynamic_cast<const engine::RectTransform*>(FindChild(menu->gameObject(), "TabBar")->transform());
        const auto* top = dynamic_cast<const engine::RectTransform*>(FindChild(menu->gameObject(), "TopBar")->transform());
        ASSERT_NE(play, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(top, nullptr);
        // Screen y grows upwards: the play button's foot over the tab bar's
        // top, its head under the top bar's foot.
        const auto screenY = [](const engine::RectTransform* rect, int corner) {
            return engine::RectTransformUtility::WorldToScreenPoint(rect->GetWorldCorners()[static_cast<std::size_t>(corner)]).y;
        };
        EXPECT_GE(screenY(play, 0), screenY(bar, 1) - 0.5f) << shape.width << " x " << shape.height;
        EXPECT_LE(screenY(play, 1), screenY(top, 0) + 0.5f) << shape.width << " x " << shape.height;
    }
}

TEST_F(LookScreensTest, InAWideWindowTheBoardStaysClearOfTheLevelHeader) {
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    Vornic::LevelController* controller = PlayFromHome();
    ASSERT_NE(controller, nullptr);
    // The window is made wide while the level is shown: the board is framed
    // again.
    Resize(1600, 900);
    engine_.RunFrames(30, kDt);
    ExpectPicture("look_wide_level");
    UIIngameScreen* ingame = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(ingame, nullptr);
    const auto* header = dynamic_cast<const engine::RectTransform*>(ingame->topDisplay->transform());
    // Screen y grows upwards: the header's lower edge.
    const float headerBottom = engine::RectTransformUtility::WorldToScreenPoint(header->GetWorldCorners()[0]).y;
    const engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
    int holes = 0;
    for (const Vornic::PinPoint* hole : engine::FindObjectsOfType<Vornic::PinPoint>()) {
        const glm::vec3 at = camera->WorldToScreenPoint(hole->transform()->position());
        EXPECT_LT(at.y, headerBottom) << "a hole under the header";
        ++holes;
    }
    EXPECT_GT(holes, 0);
}

TEST_F(LookScreensTest, TheQuitPopupsOffersStandCentredWhicheverAreShown) {
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    pack_offers::CloseAll(engine_, kDt);
    engine::Ref<UIQuitGamePopup> quit = UIManager::Instance()->ShowPopup<UIQuitGamePopup>();
    ASSERT_TRUE(quit);
    quit->ShowVisualPopup({}, true, false);
    engine_.RunFrames(40, kDt);
    ExpectPicture("look_quit_offers");

    engine::Button* offers[] = {quit->_btnReviveByAds.get(), quit->_btnReviveByGold.get(),
                                quit->_btnReviveByTicket.get()};
    const struct {
        const char* what;
        bool shown[3];
    } cases[] = {{"gold alone", {false, true, false}},
                 {"ads and ticket", {true, false, true}},
                 {"all three", {true, true, true}}};
    const float middle = ScreenX(quit->mainPopUp->gameObject());
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) offers[i]->gameObject()->SetActive(c.shown[i]);
        engine_.RunFrames(2, kDt);
        std::vector<float> xs;
        for (int i = 0; i < 3; ++i) {
            if (!c.shown[i]) continue;
            ExpectDrawnIcon(offers[i]->gameObject(), "Icon");
            xs.push_back(ScreenX(offers[i]->gameObject()));
        }
        float sum = 0.0f;
        for (float x : xs) sum += x;
        EXPECT_NEAR(sum / static_cast<float>(xs.size()), middle, 2.0f) << c.what;
        // Side by side in their order, none over another.
        const float width = ScreenWidth(offers[0]->gameObject());
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], width) << c.what;
    }
    Shot("look_quit_three_offers");

    // Without offers, the quit button: its mark follows what it says.
    quit->ShowVisualPopup({}, false, true);
    for (const auto& [key, icon] : {std::pair{"retry", "icon_replay"}, std::pair{"give_up", "icon_close"},
                                    std::pair{"quit", "icon_close"}}) {
        quit->SetTextButton(key);
        engine::GameObject* mark = FindChild(quit->quitButton->gameObject(), "Icon");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite().name, icon) << key;
    }
    ExpectDrawnIcon(quit->quitButton->gameObject(), "Icon");
}

TEST_F(LookScreensTest, TheLevelsOffersAndLoseScreenShowTheirIcons) {
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    pack_offers::CloseAll(engine_, kDt);
    UIManager* ui = UIManager::Instance();

    engine::Ref<UIBonusTimePopup> bonus = ui->ShowPopup<UIBonusTimePopup>();
    ASSERT_TRUE(bonus);
    engine_.RunFrames(40, kDt);
    ExpectPicture("look_bonus_time");
    for (engine::Button* offer : {bonus->adsButton.get(), bonus->spendTicketButton.get(), bonus->spendGoldButton.get()})
        ExpectDrawnIcon(offer->gameObject(), "Icon");
    bonus->Hide();
    engine_.RunFrames(40, kDt);

    engine::Ref<UIBuyBoosterPopup> booster = ui->ShowPopup<UIBuyBoosterPopup>();
    ASSERT_TRUE(booster);
    auto scissors = std::make_shared<Vornic::ItemBoosterSO>();
    scissors->boosterType = EBoosterType::Scissor;
    scissors->ID = static_cast<int>(EBoosterType::Scissor);
    scissors->itemType = ItemType::Booster;
    scissors->Name = "Scissor";
    scissors->decs = "booster_scissor_desc";
    scissors->icon = engine::Sprite("icon_booster_scissor");
    booster->SetItemInfo(scissors, [](int) {});
    engine_.RunFrames(40, kDt);
    ExpectPicture("look_buy_booster");
    for (engine::Button* offer : {booster->goldBuyBtn.get(), booster->adsBuyBtn.get()})
        ExpectDrawnIcon(offer->gameObject(), "Icon");
    booster->Hide();
    engine_.RunFrames(40, kDt);

    UILoseScreen* lose = ui->ShowScreen<UILoseScreen>();
    ASSERT_NE(lose, nullptr);
    engine_.RunFrames(10, kDt);
    ExpectPicture("look_lose");
    for (engine::Button* button : {lose->retyButton.get(), lose->continueButton.get()}) {
        ExpectDrawnIcon(button->gameObject(), "Icon");
        EXPECT_FALSE(FindChild(button->gameObject(), "Label")->GetComponent<engine::Text>()->text().empty());
    }
    // The title ribbon wears the level difficulty's background.
    auto* theme = lose->gameObject()->GetComponent<Vornic::ChangeThemeUI>();
    ASSERT_TRUE(theme && theme->DB_ThemeLevelSO);
    const Vornic::DB_ThemeLevel* shown = theme->DB_ThemeLevelSO->GetThemeLevel(GameManager::CurrentDifficultLevel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(FindChild(lose->gameObject(), "TitlePlate")->GetComponent<engine::Image>()->sprite().name,
              shown->background.name);
}

TEST_F(LookScreensTest, EveryItemOfEveryShippedPackHasADrawnIcon) {
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    // The scene gives the game manager its resource sprite table.
    GameManager* game = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->SpriteResourceSO, nullptr);
    ASSERT_EQ(DB_SpriteResourceSO::Instance(), game->SpriteResourceSO);
    EXPECT_EQ(DB_SpriteResourceSO::Instance()->GetIcon(zentrik::sdk::RES_type::GOLD).name, "icon_gold");

    const std::shared_ptr<DB_PackConfigSO> packs = DB_PackConfigSO::Load();
    ASSERT_NE(packs, nullptr);
    int items = 0;
    for (const master::DB_PackConfig& pack : packs->data)
        for (const GroupPackData& group : pack.groupData)
            for (const DataResource& gift : group.gifts) {
                const engine::Sprite icon = gift.icon();
                EXPECT_NE(engine::FindSpriteDrawing(icon.name), nullptr)
                    << pack.name << ": " << engine::EnumToString(gift.resType) << " shows \"" << icon.name << "\"";
                ++items;
            }
    EXPECT_GT(items, 20);
}

} // namespace
