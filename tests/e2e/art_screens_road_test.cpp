// The game's own drawings where a player meets them, in a 540 x 960 window,
// each screen saved as a picture: the splash with the game's name drawn, the
// collection's topic covers and a topic popup's cards (each its topic's art
// and its own number), the daily challenge's lesson picture, the new-booster
// popup showing the booster it presents (the scissors and the freeze differ),
// the premium pass's popup and a level's locked hole with its lock. A drawn box shows many colours
// where a placeholder shows one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <SDL_image.h>
#include <glm/vec3.hpp>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "core/ItemBoosterSO.h"
#include "core/ItemType.h"
#include "economy/CollectionCardUI.h"
#include "economy/ItemCollection.h"
#include "economy/NewCollectionPanel.h"
#include "economy/PopupCollectionTopic.h"
#include "engine/anim/SkeletonGraphic.h"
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
#include "flow/MainScreenUI.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/SwipePanel.h"
#include "flow/level_screens/UIDailyChallengeTutorial.h"
#include "core/EBoosterType.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "meta/UIUnlockBattlePass.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "ui/UIManager.h"

// A named namespace: the test folder builds its files together.
namespace art_screens {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A drawing shows at least this many colours inside its box; a plain box
// one or two.
constexpr int kDrawnColours = 12;
// The half side (pixels) of the box looked at around a locked hole.
constexpr int kHoleBox = 25;

struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// The box an object covers in the saved picture (y down).
PixelBox BoxOf(const engine::GameObject* object) {
    const auto* rect = object->GetComponent<engine::RectTransform>();
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 lo = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
    const glm::vec2 hi = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
    return {static_cast<int>(lo.x), kHeight - static_cast<int>(hi.y), static_cast<int>(hi.x), kHeight - static_cast<int>(lo.y)};
}

// The distinct colours, and their mean, of a box of a saved picture.
struct BoxColours {
    int distinct = 0;
    glm::vec3 mean{0.0f};
};

BoxColours ColoursIn(const std::filesystem::path& file, PixelBox box) {
    BoxColours out;
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    if (!picture) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    std::set<Uint32> colours;
    int count = 0;
    for (int y = std::max(0, box.y0); y < std::min(argb->h, box.y1); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = std::max(0, box.x0); x < std::min(argb->w, box.x1); ++x) {
            colours.insert(row[x]);
            out.mean += glm::vec3((row[x] >> 16) & 0xFF, (row[x] >> 8) & 0xFF, row[x] & 0xFF);
            ++count;
        }
    }
    SDL_FreeSurface(argb);
    out.distinct = static_cast<int>(colours.size());
    if (count > 0) out.mean /= static_cast<float>(count);
    return out;
}

engine::GameObject* FindChild(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = FindChild(child.get(), name)) return found;
    return nullptr;
}

std::string SpriteOf(const engine::GameObject* object) {
    const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->activeSprite().name : std::string();
}

class ArtScreensRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(kWidth, kHeight, false);
    }
    void TearDown() override { StopApp(); }

    // The object's picture is a drawing, and the saved screen shows it drawn.
    void ExpectDrawn(const std::filesystem::path& shot, const engine::GameObject* object, const std::string& what) {
        ASSERT_NE(object, nullptr) << what;
        EXPECT_TRUE(object->activeInHierarchy()) << what;
        EXPECT_NE(engine::FindSpriteDrawing(SpriteOf(object)), nullptr) << what << ": " << SpriteOf(object);
        EXPECT_GE(ColoursIn(shot, BoxOf(object)).distinct, kDrawnColours) << what << " is drawn, not a plain box";
    }

    void Tap(engine::Component* c) { ASSERT_TRUE(c && engine::ui::Click(c->gameObject(), kDt)); }
};

TEST_F(ArtScreensRoadTest, TheSplashTheCollectionAndATopicsCardsShowTheirDrawings) {
    ReturningPlayer(15);
    StartApp();
    engine_.RunFrames(20, kDt);
    ASSERT_NE(Splash(), nullptr);
    const auto splash = Shot("art_splash");
    ExpectDrawn(splash, FindChild(Splash()->gameObject(), "Logo"), "the game's name");

    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    golden_join::Close(engine_, kDt);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->gameObject()->transform()->Find("TabBar/Tab_Collection")->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 4; }, 60, kDt));
    engine_.RunFrames(40, kDt);
    NewCollectionPanel* tab = menu->GetMenuTabPanel<NewCollectionPanel>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->itemCollections.size(), 9u);
    const auto page = Shot("art_collection");
    // Nine covers, each its own.
    std::set<std::string> covers;
    for (const engine::Ref<ItemCollection>& row : tab->itemCollections) {
        const engine::GameObject* cover = row->imageItem->gameObject();
        covers.insert(SpriteOf(cover));
        EXPECT_NE(engine::FindSpriteDrawing(SpriteOf(cover)), nullptr) << SpriteOf(cover);
    }
    EXPECT_EQ(covers.size(), 9u);
    ExpectDrawn(page, tab->itemCollections[0]->imageItem->gameObject(), "the first topic's cover");

    // The first topic's popup: nine cards, each drawn, each its own, named.
    Tap(tab->itemCollections[0]->btnItem.get());
    PopupCollectionTopic* topic = WaitForPopup<PopupCollectionTopic>(300, 40);
    ASSERT_NE(topic, nullptr);
    const auto cards = Shot("art_card_popup");
    std::set<std::string> faces;
    int shown = 0;
    for (const engine::Ref<CollectionCardUI>& card : topic->collectionCardUIs) {
        if (!card || !card->gameObject()->activeInHierarchy()) continue;
        ++shown;
        faces.insert(SpriteOf(card->cardImage->gameObject()));
        EXPECT_NE(engine::FindSpriteDrawing(SpriteOf(card->cardImage->gameObject())), nullptr);
        EXPECT_EQ(card->nameTxt1->text(), card->data.cardName);
    }
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(faces.size(), 9u);
    ExpectDrawn(cards, topic->collectionCardUIs[0]->cardImage->gameObject(), "the first card");
}

TEST_F(ArtScreensRoadTest, TheDailyLessonAndTheNewBoosterPopupsShowTheirOwnPictures) {
    ReturningPlayer(15);
    ASSERT_NE(StartOnMenu(), nullptr);
    golden_join::Close(engine_, kDt);
    UIManager* ui = UIManager::Instance();

    engine::Ref<UIDailyChallengeTutorial> lesson = ui->ShowPopup<UIDailyChallengeTutorial>();
    ASSERT_TRUE(lesson);
    engine_.RunFrames(40, kDt);
    ExpectDrawn(Shot("art_daily_tutorial"), FindChild(lesson->gameObject(), "Art"), "the daily lesson's picture");
    lesson->Hide();
    engine_.RunFrames(40, kDt);

    // The popup presenting a new booster shows that booster: the scissors'
    // picture and the freeze's are not alike.
    DataManager* data = DataManager::Instance();
    glm::vec3 means[2];
    int at = 0;
    for (const EBoosterType type : {EBoosterType::Scissor, EBoosterType::FreezeTime}) {
        const auto item = data->GetItemObject<Vornic::ItemBoosterSO>(static_cast<int>(type), ItemType::Booster);
        ASSERT_NE(item, nullptr);
        engine::Ref<UITutorialBoosterPopup> popup = ui->ShowPopup<UITutorialBoosterPopup>();
        ASSERT_TRUE(popup);
        popup->SetVisual(item);
        engine_.RunFrames(60, kDt);
        const auto shot = Shot(type == EBoosterType::Scissor ? "art_new_booster_scissor" : "art_new_booster_freeze");
        engine::GameObject* figure = FindChild(popup->gameObject(), "SkeletonBooster");
        ASSERT_NE(figure, nullptr);
        const BoxColours colours = ColoursIn(shot, BoxOf(figure));
        EXPECT_GE(colours.distinct, kDrawnColours);
        means[at++] = colours.mean;
        popup->Hide();
        engine_.RunFrames(60, kDt);
    }
    const glm::vec3 apart = means[0] - means[1];
    EXPECT_GT(std::sqrt(apart.x * apart.x + apart.y * apart.y + apart.z * apart.z), 30.0f)
        << "the scissors and the freeze show one picture";

    // The premium pass's popup carries its picture.
    engine::Ref<UIUnlockBattlePass> pass = ui->ShowPopup<UIUnlockBattlePass>();
    ASSERT_TRUE(pass);
    engine_.RunFrames(40, kDt);
    ExpectDrawn(Shot("art_battle_pass_popup"), FindChild(pass->gameObject(), "Art"), "the pass's picture");
}

TEST_F(ArtScreensRoadTest, ALockedHoleShowsItsLockDrawn) {
    ReturningPlayer(10);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    golden_join::Close(engine_, kDt);
    Vornic::LevelController* controller = PlayFromHome();
    ASSERT_NE(controller, nullptr);
    Vornic::PinPoint* locked = nullptr;
    for (Vornic::PinPoint* hole : engine::FindObjectsOfType<Vornic::PinPoint>())
        if (hole->isLocked && hole->lockObj && hole->lockObj->activeInHierarchy()) locked = hole;
    ASSERT_NE(locked, nullptr) << "level 10 ships a locked hole";
    const auto shot = Shot("art_locked_hole");
    const engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
    const glm::vec3 at = camera->WorldToScreenPoint(locked->transform()->position());
    const int x = static_cast<int>(at.x);
    const int y = kHeight - static_cast<int>(at.y);
    EXPECT_GE(ColoursIn(shot, {x - kHoleBox, y - kHoleBox, x + kHoleBox, y + kHoleBox}).distinct, kDrawnColours)
        << "the lock is drawn, not a grey square";
}

} // namespace art_screens
