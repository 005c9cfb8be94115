// The picture behind the board: which sprite the background image and the
// world sprite show on an ordinary, a map-stage and a mini-game board, and
// when the image is tiled.

#include <gtest/gtest.h>

#include <memory>

#include "board/building/BackgroundChanger.h"
#include "engine/core/Log.h"
#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "tests/support/Sandbox.h"

using Vornic::BackgroundChanger;

namespace {

// The fixture holds a table of two backgrounds, a canvas with a normal and a mini-game image, and
// a world sprite outside that canvas. A test sets the mode flags or edits the table, calls
// ChangeBackGround and reads the result from the widgets.
class BackgroundChangerTest : public SandboxTest {
protected:
    void SetUp() override {
        data_ = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        data_->backGroundContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
        for (bool tiled : {true, false}) {
            auto item = std::make_shared<Vornic::BackGroundObjectSO>();
            // The ID is the table's size before the push, so the tiled item gets 0 and the plain
            // one 1. The tests rely on ID and list position agreeing.
            item->ID = static_cast<int>(data_->backGroundContainer->container.size());
            item->itemType = ItemType::BackGround;
            item->isTiled = tiled;
            data_->backGroundContainer->container.push_back(item);
        }

        engine::ui::Node canvas = engine::ui::Canvas("BackgroundCanvas", {1080.0f, 1920.0f});
        changer_ = canvas.go()->AddComponent<BackgroundChanger>();
        changer_->canvas = canvas.Get<engine::Canvas>();
        changer_->canvasScaler = canvas.Get<engine::CanvasScaler>();
        // The two images are siblings with objects of their own, because the changer shows one by
        // switching off the other's whole object.
        engine::ui::Node image(canvas, "BG");
        changer_->img = image.Stretch().Image().image();
        engine::ui::Node mini(canvas, "BG_Mini");
        changer_->img_Mini = mini.Stretch().Image().image();
        changer_->spriteRenderer =
            engine::GameObject::Create("WorldSprite")->AddComponent<engine::SpriteRenderer>();
        // Three different names let a check tell which source was chosen. The table items get no
        // icon here, and for such an item the ordinary board shows spr.
        changer_->spr = engine::Sprite("bg_plain");
        changer_->sprite_BG_Varnet = engine::Sprite("bg_map");
        changer_->sprite_BG_MiniGame1 = engine::Sprite("bg_mini");
        // The flags are static and outlive a test, so both are cleared before each one.
        GameManager::isModeVarnet = false;
        GameManager::IsModeMiniGame = false;
    }

    // Reads the world sprite and the normal image together. It does not suit the mini-game board,
    // whose picture goes to img_Mini while img is switched off.
    void ExpectShown(const char* sprite) const {
        EXPECT_EQ(changer_->spriteRenderer->sprite, sprite);
        EXPECT_EQ(changer_->img->sprite().name, sprite);
    }

    DataManager* data_ = nullptr;
    BackgroundChanger* changer_ = nullptr;
};

} // namespace

TEST_F(BackgroundChangerTest, AnOrdinaryBoardShowsItsSpriteTiledAsTheCurrentItemSays) {
    // A size unlike the 1080 by 1920 given to the canvas, so that the reference resolution checked
    // below can only match if it was taken from the screen.
    engine::Screen::SetResolution(300, 500, false);
    changer_->ChangeBackGround();
    ExpectShown("bg_plain");
    // The current background index is always 0: the first item, tiled.
    EXPECT_EQ(changer_->img->type, engine::Image::Type::Tiled);
    EXPECT_TRUE(changer_->img->gameObject()->activeSelf());
    EXPECT_FALSE(changer_->img_Mini->gameObject()->activeSelf());
    EXPECT_EQ(changer_->canvasScaler->referenceResolution(), glm::vec2(300.0f, 500.0f));

    // The first item drawn plain: so is the image.
    std::static_pointer_cast<Vornic::BackGroundObjectSO>(data_->backGroundContainer->container[0])->isTiled = false;
    // The item was edited in place after the first call, so this also shows that the tiling is
    // read again on each call.
    changer_->ChangeBackGround();
    EXPECT_EQ(changer_->img->type, engine::Image::Type::Simple);
    // Without a background table the image is plain too.
    data_->backGroundContainer.reset();
    // The call before left the type Simple. Setting it to Tiled by hand makes the next check fail
    // if the type is merely left alone.
    changer_->img->type = engine::Image::Type::Tiled;
    changer_->ChangeBackGround();
    EXPECT_EQ(changer_->img->type, engine::Image::Type::Simple);
}

TEST_F(BackgroundChangerTest, TheEquippedBackgroundShowsItsOwnPictureAndAnUnknownOneTheFirst) {
    // The cast shares ownership of the table's own item, so the icon set on it is the one the
    // changer will find.
    auto second = std::static_pointer_cast<Vornic::BackGroundObjectSO>(data_->backGroundContainer->container[1]);
    second->icon = engine::Sprite("bg_skin_green");
    // Item 1 was built with isTiled false, hence the Simple type expected below along with its
    // icon.
    data_->SET_ID_ITEM_USING(ItemType::BackGround, 1);
    EXPECT_EQ(data_->CurrentBackGroundID(), 1);
    changer_->ChangeBackGround();
    ExpectShown("bg_skin_green");
    EXPECT_EQ(changer_->img->type, engine::Image::Type::Simple);

    // An id the table does not hold: the first background, with its plain picture.
    data_->SET_ID_ITEM_USING(ItemType::BackGround, 9);
    // The capture must exist before the call whose log line it is to hold.
    engine::LogCapture log;
    changer_->ChangeBackGround();
    ExpectShown("bg_plain");
    EXPECT_EQ(changer_->img->type, engine::Image::Type::Tiled);
    EXPECT_TRUE(log.Contains("no background 9"));
}

TEST_F(BackgroundChangerTest, MapStageAndMiniGameBoardsShowTheirOwnBackgrounds) {
    // Only this flag is on for the first check; the mini-game flag is added afterwards, with this
    // one still set, to show that the mini-game picture wins over the map-stage one.
    GameManager::isModeVarnet = true;
    changer_->ChangeBackGround();
    ExpectShown("bg_map");

    GameManager::IsModeMiniGame = true;
    changer_->ChangeBackGround();
    EXPECT_EQ(changer_->spriteRenderer->sprite, "bg_mini");
    EXPECT_EQ(changer_->img_Mini->sprite().name, "bg_mini");
    EXPECT_TRUE(changer_->img_Mini->gameObject()->activeSelf());
    EXPECT_FALSE(changer_->img->gameObject()->activeSelf());

    // A scene without the mini-game image shows the map-stage background.
    engine::Object::DestroyImmediate(changer_->img_Mini->gameObject());
    // Both flags are still true and the previous call switched img off, so the check on its active
    // state shows that this path switches it on again.
    changer_->ChangeBackGround();
    ExpectShown("bg_map");
    EXPECT_TRUE(changer_->img->gameObject()->activeSelf());

    // Back on an ordinary board the plain image returns.
    GameManager::isModeVarnet = false;
    GameManager::IsModeMiniGame = false;
    changer_->ChangeBackGround();
    ExpectShown("bg_plain");
}

TEST_F(BackgroundChangerTest, TheCanvasTakesTheMainCameraAndDisablingClearsThePictures) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Nothing here assigns worldCamera. One frame is enough for the component to pick up the
    // camera tagged MainCamera, although that camera was created after it.
    engine_.Step(0.02f);
    EXPECT_EQ(changer_->canvas->worldCamera.get(), camera);

    // Gives both pictures a name first, so that the empty names below come from disabling and not
    // from never having been set.
    changer_->ChangeBackGround();
    changer_->set_enabled(false);
    ExpectShown("");
}
