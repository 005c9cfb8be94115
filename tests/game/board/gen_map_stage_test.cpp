#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "board/building/FactoryGenerateMap.h"
#include "board/building/GenMapStage.h"
#include "board/building/HolderMask.h"
#include "board/building/MapModel.h"
#include "board/building/SpriteID.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/assets/Prefab.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/StubLevelController.h"
#include "test_paths.h"

using Vornic::GenMapStage;
using Vornic::HolderMask;
using Vornic::MapModel;
using Vornic::PinPoint;
using Vornic::SpriteID;

namespace {

// Builds a piece with its sprite as child 0 and the mask parent as child 1. The order matters
// because masks are expected under the second child. The stroke sits below the sprite, so it
// follows the sprite's scale.
engine::Prefab PieceTemplate(const std::string& name) {
    return {name, [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("Piece", parent);
                auto* piece = root->AddComponent<SpriteID>();
                engine::GameObject* sprite = engine::GameObject::Create("Sprite", root->transform());
                piece->spriteRenderer = sprite->AddComponent<engine::SpriteRenderer>();
                piece->spriteRendererStroke = engine::GameObject::Create("Stroke", sprite->transform())
                                                  ->AddComponent<engine::SpriteRenderer>();
                engine::GameObject::Create("Masks", root->transform());
                return root;
            }};
}

// The root object takes the template's name, which lets a test tell from a finished mask which
// template it was made from.
engine::Prefab MaskTemplate(const std::string& name) {
    return {name, [name](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                auto* mask = root->AddComponent<HolderMask>();
                mask->spriteRenderer = root->AddComponent<engine::SpriteRenderer>();
                mask->spriteRendererStroke = engine::GameObject::Create("Stroke", root->transform())
                                                 ->AddComponent<engine::SpriteRenderer>();
                return root;
            }};
}

// Holes and pieces get separate parents, so scaling the piece parent leaves the hole positions
// alone. The glass is a separate object that a board can switch on or off.
engine::Prefab MapTemplate() {
    return {"DataMap/MapModel", [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("MapModel", parent);
                auto* map = root->AddComponent<MapModel>();
                map->transParentSpawnHolder = engine::GameObject::Create("Holders", root->transform())->transform();
                map->transParentSpawnSprite = engine::GameObject::Create("Sprites", root->transform())->transform();
                map->obj_Glass = engine::GameObject::Create("Glass", root->transform());
                return root;
            }};
}

// The game manager as a board sees it: it only names the playing controller.
class BoardGameManager : public GameManager {
protected:
    // The empty overrides keep the real manager's start-up from running when the component is
    // added to an object.
    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
};

// Counts lines of every level, so a test can rule out extra messages beside the one error it
// expects.
int CountLines(const engine::LogCapture& log) { return static_cast<int>(log.Lines().size()); }

class GenMapStageTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        engine::Application::SetDataPath(std::string(TEST_FIXTURES_DIR) + "/mapstage");
        // Templates are found by name. A test that needs one to be absent clears the registry and
        // registers the rest again.
        engine::Prefabs::Register(MapTemplate());
        engine::Prefabs::Register(MaskTemplate("PinMask"));
        engine::Prefabs::Register(PieceTemplate("DataMap/DataMap/Forest/StageID_2"));
        engine::Prefabs::Register(PieceTemplate("DataMap/DataMap/Forest/StageID_3"));
        engine::Prefabs::Register(PieceTemplate("DataMap/DataMap/MiniGame/StageID_1"));

        controller_ = engine::GameObject::Create("LevelController")->AddComponent<StubLevelController>();
        controller_->RootPosition = controller_->transform();
        solver_ = engine::GameObject::Create("Solver", controller_->transform())->AddComponent<engine::RopeSolver>();
        controller_->ropeSolver = solver_;
        engine::GameObject::Create("GameManager")->AddComponent<BoardGameManager>()->levelController = controller_;
        // These sizes are static and outlast a test, so they get known starting values here; the
        // mini game test then expects them to become 6.2 and 8.
        Vornic::AbsRope::RADIUS = 3.2f;
        Vornic::AbsRope::MAX_LENGTH = 5.0f;
    }

    // Draws the board for a map id and leaves its size in width_ and height_. The level carries
    // nothing but the id, so the layout has to come from a description that CanGenerate accepted
    // earlier; without one the result is empty.
    std::vector<engine::Ref<PinPoint>> Generate(GenMapStage& stage, int mapId) {
        DB_Level level;
        level.set_mapid(mapId);
        return stage.GenerateMap(level, engine::Prefab{}, holder_, width_, height_);
    }

    static void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
        EXPECT_LT(glm::distance(a, b), 1e-4f) << a.x << "," << a.y << "," << a.z;
    }

    StubLevelController* controller_ = nullptr;
    engine::RopeSolver* solver_ = nullptr;
    // Holds the holes of a board whose generator goes out of scope first, so that they can still
    // be released afterwards.
    std::vector<engine::Ref<PinPoint>> holes_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

TEST_F(GenMapStageTest, ADescriptionIsAcceptedAndKeptUntilClear) {
    GenMapStage stage;
    ASSERT_TRUE(stage.CanGenerate(31));
    ASSERT_TRUE(stage.data);
    EXPECT_EQ(stage.data->ID, 31);
    ASSERT_EQ(stage.data->listSprite.size(), 2u);
    EXPECT_EQ(stage.data->listSprite[0].IDConcept, "Forest");
    EXPECT_EQ(stage.data->listSprite[0].color, "FF0000");
    ASSERT_TRUE(stage.data->listSprite[0].listHolderMaskAdd);
    EXPECT_EQ(stage.data->listSprite[0].listHolderMaskAdd->size(), 2u);
    // The mask list is optional: a piece can have no list at all, which is different from an empty
    // one and must be checked before use.
    EXPECT_FALSE(stage.data->listSprite[1].listHolderMaskAdd);
    EXPECT_EQ(stage.data->listHolder.size(), 3u);

    // While a description is kept every map id is taken.
    EXPECT_TRUE(stage.CanGenerate(999));
    stage.Clear();
    EXPECT_FALSE(stage.data);
    // The capture starts after the accepted map, so the single line counted belongs to the refused
    // id.
    engine::LogCapture log;
    EXPECT_FALSE(stage.CanGenerate(999));
    EXPECT_EQ(CountLines(log), 1);
    EXPECT_TRUE(log.Contains("DataMap/DataMap/Data/ID_Map_999"));
}

TEST_F(GenMapStageTest, AnUnreadableDescriptionIsRefusedWithOneLogLine) {
    for (int mapId : {32, 33}) {
        SCOPED_TRACE(mapId);
        // Each id gets a fresh generator and a fresh capture, so neither a kept description nor an
        // earlier log line can affect the second round.
        GenMapStage stage;
        engine::LogCapture log;
        EXPECT_FALSE(stage.CanGenerate(mapId));
        EXPECT_FALSE(stage.data);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(CountLines(log), 1);
    }
}

TEST_F(GenMapStageTest, TheBoardIsDrawnUnderTheSolverWithItsHolesPiecesAndMasks) {
    GenMapStage stage;
    ASSERT_TRUE(stage.CanGenerate(31));
    std::vector<engine::Ref<PinPoint>> holes = Generate(stage, 31);

    EXPECT_TRUE(GameManager::isModeVarnet);
    EXPECT_FALSE(GameManager::IsModeMiniGame);
    EXPECT_EQ(width_, 6);
    EXPECT_EQ(height_, 7);
    MapModel* board = stage.mapModel.get();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->transform()->parent(), solver_->transform());

    // The holes at the stored positions, numbered in order.
    ASSERT_EQ(holes.size(), 3u);
    const glm::vec3 expected[] = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.5f}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(holes[k]->index, static_cast<int>(k));
        EXPECT_EQ(holes[k]->transform()->parent(), board->transParentSpawnHolder.get());
        ExpectNear(holes[k]->transform()->localPosition(), expected[k]);
    }

    // The pieces: tinted see-through, each on its own layer, placed and scaled.
    ASSERT_EQ(board->listSpriteID.size(), 2u);
    SpriteID* red = board->listSpriteID[0].get();
    SpriteID* green = board->listSpriteID[1].get();
    // The hex text FF0000 gives the red, green and blue parts, while the alpha of 155/255 is added
    // by the drawing and is not part of the text.
    EXPECT_EQ(red->spriteRenderer->color, glm::vec4(1.0f, 0.0f, 0.0f, 155.0f / 255.0f));
    EXPECT_EQ(green->spriteRenderer->color, glm::vec4(0.0f, 1.0f, 0.0f, 155.0f / 255.0f));
    EXPECT_EQ(red->spriteRenderer->sortingLayerName, "LayerBG0");
    // The fill has order 1 and the stroke order 2, so within one layer the stroke is drawn over
    // the fill.
    EXPECT_EQ(red->spriteRenderer->sortingOrder, 1);
    EXPECT_EQ(red->spriteRendererStroke->sortingLayerName, "LayerBG0");
    EXPECT_EQ(red->spriteRendererStroke->sortingOrder, 2);
    EXPECT_EQ(green->spriteRenderer->sortingLayerName, "LayerBG1");
    // The scale is applied to the sprite child, while position and rotation go to the piece root.
    // The masks hang under the root, so the sprite's uneven scale does not distort them.
    ExpectNear(red->spriteRenderer->transform()->localScale(), glm::vec3(1.25f, 1.0f, 0.75f));
    ExpectNear(green->transform()->localPosition(), glm::vec3(0.5f, 0.0f, -1.0f));
    ExpectNear(green->transform()->localEulerAngles(), glm::vec3(90.0f, 0.0f, 0.0f));
    ExpectNear(board->transParentSpawnSprite->localScale(), glm::vec3(2.0f));
    EXPECT_TRUE(board->obj_Glass->activeSelf());

    // Masks under the piece's second child, on the piece's layer.
    ASSERT_EQ(red->listHolderMask.size(), 2u);
    EXPECT_TRUE(green->listHolderMask.empty());
    HolderMask* mask = red->listHolderMask[0].get();
    // Child 1 is the Masks object that the piece template creates after its sprite.
    EXPECT_EQ(mask->transform()->parent(), red->transform()->GetChild(1));
    ExpectNear(mask->transform()->localPosition(), glm::vec3(-0.5f, 0.0f, 0.0f));
    EXPECT_EQ(mask->spriteRenderer->sortingLayerName, "LayerBG0");
    EXPECT_EQ(mask->spriteRenderer->sortingOrder, 1);
    EXPECT_EQ(mask->spriteRendererStroke->sortingOrder, 2);
    // Drawing a mask does not look for its hole yet; that waits for the level-loaded event.
    EXPECT_EQ(mask->PinPointPlace(), nullptr);
}

TEST_F(GenMapStageTest, WhenTheLevelHasLoadedEachMaskFindsTheHoleUnderIt) {
    GenMapStage stage;
    ASSERT_TRUE(stage.CanGenerate(31));
    std::vector<engine::Ref<PinPoint>> holes = Generate(stage, 31);
    EXPECT_TRUE(stage.isInit);
    // The masks are matched when the event is raised, so the controller must already know the
    // points by then.
    controller_->listPoint = holes;

    Vornic::AbsLevelController::OnLoadLevelComplete.Raise(controller_);
    SpriteID* red = stage.mapModel->listSpriteID[0].get();
    // (-0.5, 0, 0) on a board drawn twice as large lies over hole 0 at (-1, 0, 0).
    EXPECT_EQ(red->listHolderMask[0]->PinPointPlace(), holes[0].get());
    EXPECT_EQ(red->listHolderMask[1]->PinPointPlace(), nullptr); // (2, 0, 2): no hole there

    // After Dispose the board is gone and the event is no longer heard.
    engine::Ref<MapModel> board = stage.mapModel;
    // The holes hang under the board, so they go back to the pool before the board is destroyed
    // with its children.
    for (const auto& hole : holes) pool_->Pool().Release(hole.get());
    stage.Dispose();
    EXPECT_FALSE(stage.isInit);
    // Runs a frame before looking at the board, so the check also holds when destruction waits for
    // the end of the frame. A Ref reads as false once its object is destroyed.
    engine_.Step(kDt);
    EXPECT_FALSE(board);
    EXPECT_EQ(Vornic::AbsLevelController::OnLoadLevelComplete.SubscriberCount(), 0u);
}

TEST_F(GenMapStageTest, TheSubscriptionIsMadeOnceAndDroppedWithTheGenerator) {
    {
        GenMapStage stage;
        ASSERT_TRUE(stage.CanGenerate(31));
        // The first board's holes are released at once, because the next GenerateMap removes the
        // board they hang under.
        for (const auto& hole : Generate(stage, 31)) pool_->Pool().Release(hole.get());
        stage.Clear();
        ASSERT_TRUE(stage.CanGenerate(31));
        holes_ = Generate(stage, 31); // the second board replaces the first
        // Two boards were drawn, yet there is one listener: generating again must not subscribe
        // again, or each level load would be handled twice.
        EXPECT_EQ(Vornic::AbsLevelController::OnLoadLevelComplete.SubscriberCount(), 1u);
        engine_.Step(kDt);
        // After a frame the first board is gone and the second is the solver's sole child.
        EXPECT_EQ(solver_->transform()->childCount(), 1);
    }
    // A registry thrown away without Dispose leaves no listener behind.
    EXPECT_EQ(Vornic::AbsLevelController::OnLoadLevelComplete.SubscriberCount(), 0u);
    // Raises the event with the generator already destroyed; a subscription left behind would call
    // into a dead object here.
    Vornic::AbsLevelController::OnLoadLevelComplete.Raise(controller_);
    for (const auto& hole : holes_) pool_->Pool().Release(hole.get());
}

TEST_F(GenMapStageTest, AMiniGameBoardIsOpaqueWithoutGlassAndSetsTheMiniSizes) {
    // Mini game boards take their masks from a template of their own, which the common set-up does
    // not register.
    engine::Prefabs::Register(MaskTemplate("MiniGame/MiniGame1/PinMask"));
    GenMapStage stage;
    ASSERT_TRUE(stage.CanGenerate(111));
    std::vector<engine::Ref<PinPoint>> holes = Generate(stage, 111);
    EXPECT_EQ(holes.size(), 1u);
    EXPECT_EQ(width_, 2); // widthScreen 1
    EXPECT_EQ(height_, 2);
    MapModel* board = stage.mapModel.get();
    ASSERT_NE(board, nullptr);
    SpriteID* piece = board->listSpriteID[0].get();
    // A mini game piece keeps full alpha, unlike the 155/255 of a normal board.
    EXPECT_EQ(piece->spriteRenderer->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(board->obj_Glass->activeSelf());
    ASSERT_EQ(piece->listHolderMask.size(), 1u);
    EXPECT_EQ(piece->listHolderMask[0]->gameObject()->name(), "MiniGame/MiniGame1/PinMask");
    EXPECT_TRUE(GameManager::IsModeMiniGame);
    // The rope and knot sizes change as a side effect of drawing the board and apply to ropes and
    // knots in general, not to this board alone.
    EXPECT_FLOAT_EQ(Vornic::AbsRope::RADIUS, 6.2f);
    EXPECT_FLOAT_EQ(Vornic::AbsRope::MAX_LENGTH, 8.0f);
    EXPECT_FLOAT_EQ(Vornic::AbsRope::SCALE_THICKNESS_ROPE, 1.3f);
    EXPECT_FLOAT_EQ(Vornic::KnotBase::SCALE_KNOT, 1.2f);
}

// Covers the two ways to end up without a board. In both the hole list is empty and the size is 5
// by 5, so a caller still gets usable dimensions.
TEST_F(GenMapStageTest, WithoutADescriptionOrABoardTemplateThereAreNoHoles) {
    {
        GenMapStage stage; // no description found
        EXPECT_TRUE(Generate(stage, 31).empty());
        EXPECT_EQ(width_, 5);
        EXPECT_EQ(height_, 5);
        EXPECT_TRUE(GameManager::isModeVarnet);
        stage.Dispose();
    }
    // The description is still accepted with the registry empty, since the templates are first
    // needed when the board is drawn.
    engine::Prefabs::Clear();
    GenMapStage stage;
    ASSERT_TRUE(stage.CanGenerate(31));
    engine::LogCapture log;
    EXPECT_TRUE(Generate(stage, 31).empty());
    EXPECT_EQ(width_, 5);
    EXPECT_EQ(height_, 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(stage.mapModel);
    stage.Dispose();
}

TEST_F(GenMapStageTest, AMissingPieceTemplateSkipsThatPieceOnly) {
    engine::Prefabs::Clear();
    // Everything map 31 needs is registered again except the template of its first piece.
    engine::Prefabs::Register(MapTemplate());
    engine::Prefabs::Register(MaskTemplate("PinMask"));
    engine::Prefabs::Register(PieceTemplate("DataMap/DataMap/Forest/StageID_3"));
    GenMapStage stage;
    ASSERT_TRUE(stage.CanGenerate(31));
    engine::LogCapture log;
    EXPECT_EQ(Generate(stage, 31).size(), 3u);
    ASSERT_EQ(stage.mapModel->listSpriteID.size(), 1u);
    // The layer number follows the piece's place in the description, not in the finished list: the
    // green piece is now entry 0 but stays on LayerBG1.
    EXPECT_EQ(stage.mapModel->listSpriteID[0]->spriteRenderer->sortingLayerName, "LayerBG1");
    EXPECT_TRUE(log.Contains("DataMap/DataMap/Forest/StageID_2"));
    EXPECT_EQ(CountLines(log), 1);
    stage.Dispose();
}

// The registry is asked in order and the first layout that accepts an id wins. The map stage
// generator takes every id while it keeps a description, so asked earlier it could claim maps that
// belong to the other layouts.
TEST_F(GenMapStageTest, TheRegistryAsksTheMapStageBoardsLast) {
    Vornic::FactoryGenerateMap factory;
    std::vector<std::string> names;
    for (const auto& [name, layout] : factory.DictionaryGenerateMap()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"GenMapCircle", "GenMapCircleDouble", "GenMapSquare", "GenMapStage"}));
    auto first = [&](int mapId) -> std::string {
        for (const auto& [name, layout] : factory.DictionaryGenerateMap())
            if (layout->CanGenerate(mapId)) return name;
        return "";
    };
    EXPECT_EQ(first(31), "GenMapStage");
    // The map stage generator has just accepted 31, but 5 still goes to the square layout because
    // that one is asked before it.
    EXPECT_EQ(first(5), "GenMapSquare");
}

// Covers the accepted lengths of 3, 4, 6 and 8 hex digits; the 4 and 8 digit forms carry alpha.
// Short forms double each digit, so #FF00 reads as FF, FF, 00, 00: yellow with alpha 0. A pair
// such as 80 is 128, which gives 128/255.
TEST(MapModelColour, HtmlColoursReadAsTheEngineDrawsThem) {
    struct Case {
        const char* text;
        bool ok;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"#FF0000", true, {1.0f, 0.0f, 0.0f, 1.0f}},  {"#00ff80", true, {0.0f, 1.0f, 128.0f / 255.0f, 1.0f}},
        {"#F00", true, {1.0f, 0.0f, 0.0f, 1.0f}},     {"#FF000080", true, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        {"#", false, {}},                             {"#GG0000", false, {}},
        {"#FF00", true, {1.0f, 1.0f, 0.0f, 0.0f}},    {"#FF0000F", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        glm::vec4 color(0.5f);
        EXPECT_EQ(MapModel::TryParseHtmlString(c.text, color), c.ok);
        // The colour is compared for texts that parse; what a refused text leaves in the variable
        // is left open.
        if (c.ok) {
            EXPECT_EQ(color, c.color);
        }
    }
}

TEST(Vector3MapText, PointsAreTextsWithAPointAsSeparator) {
    // -2.125 is exact in binary and so a true tie between -2.12 and -2.13; it goes to the even
    // last digit. Whole values are written without a decimal part.
    const Vornic::Vector3Map rounded(1.005f, -2.125f, 3.0f);
    EXPECT_EQ(rounded.y, "-2.12"); // half to even
    EXPECT_EQ(rounded.z, "3");
    // Coordinates may be stored as texts or as plain numbers, and both kinds can be mixed in one
    // point.
    auto read = Vornic::Vector3Map::FromJson(nlohmann::json{{"x", "1.5"}, {"y", 2}, {"z", "-0.25"}});
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->ToVector(), glm::vec3(1.5f, 2.0f, -0.25f));
    EXPECT_FALSE(Vornic::Vector3Map::FromJson(nlohmann::json{{"x", "1,5"}}));
    EXPECT_FALSE(Vornic::Vector3Map::FromJson(nlohmann::json::array()));
}

TEST_F(GenMapStageTest, APieceWhosePointsOrColourDoNotReadTakesItsDefaultsWithOneLineEach) {
    GenMapStage stage;
    // The capture has to exist before CanGenerate, because unreadable points are reported while
    // the description is read, not when it is drawn.
    engine::LogCapture log;
    ASSERT_TRUE(stage.CanGenerate(34));
    // One line for the piece's unreadable position and mask, none for the good piece.
    EXPECT_EQ(CountLines(log), 1);
    EXPECT_TRUE(log.Contains("position"));
    EXPECT_TRUE(log.Contains("listHolderMaskAdd"));
    EXPECT_EQ(Generate(stage, 34).size(), 1u);
    // Drawing: one more line, for the colour.
    EXPECT_EQ(CountLines(log), 2);
    EXPECT_TRUE(log.Contains("not-hex"));

    MapModel* board = stage.mapModel.get();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->listSpriteID.size(), 2u);
    SpriteID* bad = board->listSpriteID[0].get();
    ExpectNear(bad->transform()->localPosition(), glm::vec3(0.0f));
    // An unreadable colour falls back to white, but the see-through alpha of a normal board is
    // still applied.
    EXPECT_EQ(bad->spriteRenderer->color, glm::vec4(1.0f, 1.0f, 1.0f, 155.0f / 255.0f));
    // An unreadable mask point keeps its place in the list and falls back to the origin, so the
    // readable mask before it is unaffected and the count stays at two.
    ASSERT_EQ(bad->listHolderMask.size(), 2u);
    ExpectNear(bad->listHolderMask[0]->transform()->localPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
    ExpectNear(bad->listHolderMask[1]->transform()->localPosition(), glm::vec3(0.0f));
    // The second piece keeps its stored position, so the defaults stay limited to the piece that
    // could not be read.
    ExpectNear(board->listSpriteID[1]->transform()->localPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
    stage.Dispose();
}
