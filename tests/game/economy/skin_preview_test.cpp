// The skins shop's preview and the skin tables: recolouring never gives the
// last colour again (two colours alternate), a rope skin puts its material
// and colours on both ropes with a thickness pulse, a material that does not
// load leaves the ropes as they were with a warning, the pins hop at most
// once per hop time, a background shows its picture; the tables look their
// entries up by id.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/knots/KnotModels.h"
#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "core/ItemPinObjectSO.h"
#include "core/ItemRopeObjectSO.h"
#include "economy/BackgroundScriptTableObj.h"
#include "economy/CubeShop.h"
#include "economy/KnotScriptTableObj.h"
#include "economy/RopeShop.h"
#include "engine/assets/Materials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/DataManagerFixture.h"

namespace {

using engine::GameObject;

// A small skins preview is wired by hand: two ropes with pin ends, a background patch, and tables
// holding a few known skins. Tests pass a kind and an id to ChangeModel, run frames at 60 per
// second and compare colours, materials and scales with those tables. Pins come from the shared
// data manager, while ropes and backgrounds are set on the preview itself. The objects are all
// linked before the preview is switched on, since waking already dresses the ropes. The last tests
// use the skin tables and pin colours alone, without a scene.
constexpr glm::vec4 kPreviewRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kPreviewBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPreviewGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kPreviewFrame = 1.0f / 60.0f;

class SkinPreviewTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        DataManager& data = Data();
        // The pins have to be in place before the preview wakes, because waking puts the worn pin
        // on the ropes.
        data.pinObjectContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
        for (int id : {0, 1, 2}) {
            auto pin = std::make_shared<Vornic::ItemPinObjectSO>();
            pin->ID = id;
            pin->itemType = ItemType::Pin;
            data.pinObjectContainer->container.push_back(pin);
        }
        ropes = std::make_shared<Vornic::ItemObjectContainerSO>();
        auto rope = std::make_shared<Vornic::ItemRopeObjectSO>();
        rope->ID = 3;
        rope->itemType = ItemType::Rope;
        rope->materialReference = engine::AssetReference(std::string("Materials/PreviewRope_3"));
        rope->defaultColors = {kPreviewRed, kPreviewBlue};
        ropes->container.push_back(rope);
        auto missing = std::make_shared<Vornic::ItemRopeObjectSO>();
        missing->ID = 4;
        missing->itemType = ItemType::Rope;
        // No material is registered under this name, which gives the failed load its test case.
        missing->materialReference = engine::AssetReference(std::string("Materials/NoSuchRope"));
        ropes->container.push_back(missing);
        engine::Material material("Materials/PreviewRope_3");
        // The outline colour is set before registering, so the material that the preview loads
        // carries the green which the rope test expects on the outline.
        material.SetColor(RopeShop::kOutlineColorProperty, kPreviewGreen);
        engine::Materials::Register(material);
        backgrounds = std::make_shared<Vornic::ItemObjectContainerSO>();
        auto meadow = std::make_shared<Vornic::BackGroundObjectSO>();
        meadow->ID = 1;
        meadow->itemType = ItemType::BackGround;
        meadow->icon = engine::Sprite("bg_skin_green");
        backgrounds->container.push_back(meadow);

        canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
        engine::ui::Node root(canvas, "Preview");
        // Kept inactive while the fields are filled in. If the preview woke earlier it would find
        // no ropes or tables.
        root.Rect({0.5f, 0.5f}, {480.0f, 330.0f}).Active(false);
        preview = root.go()->AddComponent<CubeShop>();
        engine::ui::Node patch(root, "Background");
        patch.Rect({0.5f, 0.5f}, {440.0f, 290.0f}).Image("bg_board_grey");
        preview->background = patch.go();
        preview->backgroundRender = patch.image();
        preview->rope1 = Rope(root, "Rope1", 50.0f);
        preview->rope2 = Rope(root, "Rope2", -50.0f);
        preview->dataRope = ropes;
        preview->dataBackGround = backgrounds;
        root.go()->SetActive(true);
    }

    // Builds one rope and also adds its parts to the preview's lists, so the preview must exist
    // already. After both calls there are two strips and four pin ends, with those of the first
    // rope in front.
    RopeShop* Rope(engine::ui::Node& root, const std::string& name, float y) {
        engine::ui::Node node(root, name);
        node.Rect({0.5f, 0.5f}, {340.0f, 24.0f}, {0.0f, y});
        auto* rope = node.go()->AddComponent<RopeShop>();
        rope->outline = engine::ui::Node(node, "Outline").Rect({0.5f, 0.5f}, {340.0f, 24.0f}).Image().Active(false).image();
        engine::ui::Node strip(node, "Strip");
        rope->render = strip.Rect({0.5f, 0.5f}, {340.0f, 24.0f}).Image().image();
        preview->listRopes.emplace_back(strip.go()->transform());
        engine::ui::Node first(node, "End1");
        engine::ui::Node second(node, "End2");
        rope->parentModel1 = first.Rect({0.0f, 0.5f}, {0.0f, 0.0f}).rect();
        rope->parentModel2 = second.Rect({1.0f, 0.5f}, {0.0f, 0.0f}).rect();
        preview->listKnots.emplace_back(first.go()->transform());
        preview->listKnots.emplace_back(second.go()->transform());
        return rope;
    }

    void Frames(int n) { engine_.RunFrames(n, kPreviewFrame); }

    GameObject* canvas = nullptr;
    CubeShop* preview = nullptr;
    std::shared_ptr<Vornic::ItemObjectContainerSO> ropes;
    std::shared_ptr<Vornic::ItemObjectContainerSO> backgrounds;
};

TEST_F(SkinPreviewTest, RecolouringNeverRepeatsTheLastColourAndTwoColoursAlternate) {
    engine::Random::InitState(7);
    // With two colours, ruling out the last one leaves a single choice, so the picks have to
    // alternate whatever the random numbers are.
    preview->dataColor.listColors = {kPreviewRed, kPreviewBlue};
    std::vector<int> picks;
    for (int i = 0; i < 6; ++i) {
        preview->ChangeColorRopeShop();
        picks.push_back(preview->oldIndexColor);
    }
    // Starts at the second pick, as the first has no earlier one in the list to compare with.
    for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]);
    // Rope 2 takes the colour after rope 1's, the first after the last.
    EXPECT_EQ(preview->rope1->render->color(), preview->dataColor.GetColor(picks.back()));
    EXPECT_EQ(preview->rope2->render->color(), preview->dataColor.GetColor(picks.back() + 1));
    EXPECT_NE(preview->rope1->render->color(), preview->rope2->render->color());

    preview->dataColor.listColors = {kPreviewRed, kPreviewBlue, kPreviewGreen, glm::vec4(1.0f), glm::vec4(0.5f)};
    // Carried over from the two-colour list, so the first pick after the lists are exchanged is
    // checked as well.
    int last = preview->oldIndexColor;
    for (int i = 0; i < 40; ++i) {
        preview->ChangeColorRopeShop();
        EXPECT_NE(preview->oldIndexColor, last);
        last = preview->oldIndexColor;
    }
}

TEST_F(SkinPreviewTest, ARopeSkinPutsItsMaterialAndColoursOnBothRopesWithAThicknessPulse) {
    preview->ChangeModel(static_cast<int>(ItemType::Rope), 3);
    // Without this check a pulse that never began would skip the loop below and look like one that
    // had ended.
    ASSERT_TRUE(preview->IsPulsing());
    float thickest = 0.0f;
    // The limit is 120 frames, or two seconds, so a pulse that never ends fails the check after
    // the loop and does not hang the test.
    for (int i = 0; i < 120 && preview->IsPulsing(); ++i) {
        Frames(1);
        thickest = std::max(thickest, preview->listRopes.front()->localScale().y);
    }
    EXPECT_FALSE(preview->IsPulsing());
    // The largest scale seen on a frame must go beyond scaleMaxRope, so the pulse swings past that
    // value before it comes back.
    EXPECT_GT(thickest, preview->scaleMaxRope);
    EXPECT_LE(preview->listRopes.front()->localScale().y, preview->scaleDefaultRope);
    ASSERT_NE(preview->rope1->material, nullptr);
    // The registered material was given no outline width, so this value shows that the rope sets
    // it on its own copy.
    EXPECT_EQ(preview->rope1->material->GetInt(RopeShop::kOutlineWidthProperty), RopeShop::kOutlineWidth);
    EXPECT_EQ(preview->rope1->render->color(), kPreviewRed);
    EXPECT_EQ(preview->rope2->render->color(), kPreviewBlue);
    EXPECT_TRUE(preview->rope1->outline->gameObject()->activeSelf());
    EXPECT_EQ(preview->rope1->outline->color(), kPreviewGreen);
    EXPECT_NE(preview->rope1->material, preview->rope2->material) << "each rope has its own copy";
}

TEST_F(SkinPreviewTest, ARopeMaterialThatDoesNotLoadLeavesTheRopesAsTheyWereWithAWarning) {
    // A colour given beforehand makes "left as it was" visible, since an untouched rope could not
    // be told from a reset one.
    preview->rope1->ChangeColor(kPreviewGreen);
    // Capturing has to begin before the change, or the warning could be missed.
    engine::LogCapture log;
    preview->ChangeModel(static_cast<int>(ItemType::Rope), 4);
    Frames(5);
    EXPECT_TRUE(log.Contains("Load rope material by addressable failed: Materials/NoSuchRope"));
    EXPECT_EQ(preview->rope1->material, nullptr);
    EXPECT_EQ(preview->rope1->render->color(), kPreviewGreen);
    // A skin without an entry and a kind the preview does not show change nothing.
    preview->ChangeModel(static_cast<int>(ItemType::Rope), 99);
    preview->ChangeModel(static_cast<int>(ItemType::Avatar), 1);
    EXPECT_EQ(preview->rope1->render->color(), kPreviewGreen);
}

TEST_F(SkinPreviewTest, PinsChangeEveryTimeButHopAtMostOncePerHopTime) {
    ASSERT_TRUE(preview->rope1->currentModel1) << "the worn pin is put on when the preview wakes";
    preview->ChangeModel(static_cast<int>(ItemType::Pin), 1);
    // This value moves on only when a hop starts, so comparing it tells a skipped hop from a new
    // one.
    const float firstHop = preview->oldJump;
    // Three frames are 0.05 s, half the hop time.
    Frames(3);
    preview->ChangeModel(static_cast<int>(ItemType::Pin), 2);
    EXPECT_EQ(preview->oldJump, firstHop) << "within 0.1 s: the pins change but do not hop again";
    ASSERT_TRUE(preview->rope2->currentModel2);
    Frames(1);
    auto* rim = preview->rope2->currentModel2->GetComponent<engine::Image>();
    ASSERT_NE(rim, nullptr);
    // The rim colour proves that the second pin was put on even though its hop was left out.
    EXPECT_EQ(rim->color(), Vornic::KnotModels::PinRimColor(2));
    // With the four frames before, these make 14 frames or about 0.23 s since the first hop, so a
    // new one is allowed.
    Frames(10);
    preview->ChangeModel(static_cast<int>(ItemType::Pin), 1);
    EXPECT_GT(preview->oldJump, firstHop);
    // The hop lifts the pins and brings them back.
    Frames(3);
    EXPECT_GT(preview->listKnots.front()->localPosition().y, preview->intialKnotPos.front().y);
    // The pins are seen raised 0.05 s into the hop and must be back about 0.38 s after it began.
    Frames(20);
    EXPECT_NEAR(preview->listKnots.front()->localPosition().y, preview->intialKnotPos.front().y, 0.01f);
}

TEST_F(SkinPreviewTest, ABackgroundSkinShowsItsPictureWithASwellThatSettles) {
    preview->ChangeModel(static_cast<int>(ItemType::BackGround), 1);
    EXPECT_EQ(preview->backgroundRender->sprite().name, "bg_skin_green");
    // Checked twice, like the hop: at 0.05 s the picture is larger than at rest, and about 0.38 s
    // after the change it has its starting scale again.
    Frames(3);
    EXPECT_GT(preview->background->transform()->localScale().x, preview->intialBGScale.x);
    Frames(20);
    EXPECT_NEAR(preview->background->transform()->localScale().x, preview->intialBGScale.x, 1e-4f);
}

TEST(SkinTablesTest, ThemesAndPinModelsAreFoundByIdAndMissingOnesGiveNone) {
    BackgroundScriptTableObj themes;
    // The id 5 appears twice on purpose. Each name ends with the entry's place in the list, so a
    // result shows which of the two was found.
    for (int id : {2, 5, 5}) {
        BackgroundTheme theme;
        theme.itemData = std::make_shared<ItemSO>();
        theme.itemData->itemID = id;
        theme.itemData->itemSprite = engine::Sprite("bg_" + std::to_string(id) + "_" + std::to_string(themes.listDatas.size()));
        theme.materialBackground = std::make_shared<engine::Material>("board_" + std::to_string(themes.listDatas.size()));
        theme.materialBackgroundShop = std::make_shared<engine::Material>("shop_" + std::to_string(themes.listDatas.size()));
        themes.listDatas.push_back(theme);
    }
    EXPECT_EQ(themes.listDatas[1].id(), 5);
    EXPECT_EQ(themes.listDatas[1].spriteBackground().name, "bg_5_1");
    ASSERT_NE(themes.GetMaterialWithName(5), nullptr);
    EXPECT_EQ(themes.GetMaterialWithName(5)->name, "board_1") << "the first theme with the id";
    EXPECT_EQ(themes.GetMaterialShopWithName(2)->name, "shop_0");
    EXPECT_EQ(themes.GetSpriteWithName(5).name, "bg_5_1");
    EXPECT_EQ(themes.GetMaterialWithName(7), nullptr);
    EXPECT_EQ(themes.GetMaterialShopWithName(7), nullptr);
    // The sprite comes back by value, so a missing theme gives an empty one where the material
    // lookups give null.
    EXPECT_TRUE(themes.GetSpriteWithName(7).IsEmpty());

    KnotScriptTableObj knots;
    // The first entry with an id decides, so id 1 is true despite the later false. An id that is
    // listed as false and one that is not listed give the same answer.
    knots.listKnot = {{nullptr, 1, true}, {nullptr, 2, false}, {nullptr, 1, false}};
    EXPECT_TRUE(knots.GetModelKnot(1));
    EXPECT_FALSE(knots.GetModelKnot(2));
    EXPECT_FALSE(knots.GetModelKnot(9));
}

TEST(PinRimColorTest, EachPinSkinHasItsRimAndIdsPastTheTableWrap) {
    EXPECT_EQ(Vornic::KnotModels::PinRimColor(0), Vornic::KnotModels::kRimColor);
    EXPECT_NE(Vornic::KnotModels::PinRimColor(1), Vornic::KnotModels::PinRimColor(2));
    // The table has ten entries, so 10 comes round to 0. In C++ -1 % 10 is -1 and no valid index,
    // so a negative id has to be shifted up to reach 9.
    EXPECT_EQ(Vornic::KnotModels::PinRimColor(10), Vornic::KnotModels::PinRimColor(0));
    EXPECT_EQ(Vornic::KnotModels::PinRimColor(-1), Vornic::KnotModels::PinRimColor(9));
}

} // namespace
