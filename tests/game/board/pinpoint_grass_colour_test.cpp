// Holes under grass, colour-mode holes and the hole colours that follow the
// board's background.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "board/building/PinModel.h"
#include "board/building/PinPoint.h"
#include "board/knots/KnotModels.h"
#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "flow/GameManager.h"
#include "mechanics/board_mechanics/Grass.h"
#include "tests/support/Sandbox.h"

using Vornic::PinPoint;

namespace {

// Run() turns seconds into whole frames of this length: 0.2 s is 4 frames, 0.6 s is 12 and 1 s is
// 20.
constexpr float kDt = 0.05f;
constexpr const char* kGrassSkeleton = "pinpoint_test_grass";

// Counts the captured lines that contain the text, one per line however often the text occurs in
// it.
int CountLines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

// One hole at (1, 0, 2) with a lock and a sprite under it. The hole thus starts with two children,
// and a grass tile makes the third.
class PinPointStateTest : public SandboxTest {
protected:
    void SetUp() override {
        // A tile names its skeleton data instead of holding it, so the data is registered before a
        // tile is built. The closing animation lasts 0.5 s, and the waits in the grass tests are
        // measured against that.
        auto built = engine::SkeletonData::FromJson(kGrassSkeleton, nlohmann::json::parse(R"({
            "animations": [ { "name": "idle", "duration": 1.0 }, { "name": "close", "duration": 0.5 } ] })"));
        engine::SkeletonData::Register(std::make_shared<const engine::SkeletonData>(std::move(*built)));

        engine::GameObject* go = engine::GameObject::Create("PinPoint");
        go->transform()->set_position(glm::vec3(1.0f, 0.0f, 2.0f));
        hole_ = go->AddComponent<PinPoint>();
        hole_->lockObj = engine::GameObject::Create("Lock", go->transform());
        hole_->spriteRenderer =
            engine::GameObject::Create("Sprite", go->transform())->AddComponent<engine::SpriteRenderer>();
        // Runs after the lock and the sprite are attached, because Initialize resets the lock
        // state and paints the sprite.
        hole_->Initialize(0);
    }

    // The grass tile: a skeleton with its closing animation, or none.
    static engine::Prefab GrassTemplate(bool withSkeleton) {
        // The flag is captured by value: the template outlives this call, and a reference to the
        // parameter would dangle by the time the tile is built.
        return {"Grass", [withSkeleton](engine::Transform* parent) {
                    engine::GameObject* go = engine::GameObject::Create("Grass", parent);
                    auto* grass = go->AddComponent<Grass>();
                    if (withSkeleton) {
                        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
                        skeleton->skeletonDataName = kGrassSkeleton;
                        grass->skel = skeleton;
                    }
                    return go;
                }};
    }

    int PlaysOf(const std::string& clip) const {
        int n = 0;
        for (const auto& r : engine::AudioSettings::Recorder()->plays()) n += r.clip == clip;
        return n;
    }
    // Adding 0.5 rounds to the nearest frame. A plain cast would cut a quotient such as 11.99 down
    // to 11 and end the wait a frame early.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    PinPoint* hole_ = nullptr;
};

} // namespace

// Spawning sets isLocked but leaves the lock icon hidden. Clearing is split in two: the hole's
// state opens within the call, while the tile stays visible until its closing animation is over.
// The second argument of SpawnGlass decides whether the spawn is heard.
TEST_F(PinPointStateTest, GrassLocksTheHoleAndClosesAwayWhenCleared) {
    const engine::Prefab grassTemplate = GrassTemplate(true);
    engine::LogCapture log;
    Grass* grass = hole_->SpawnGlass(grassTemplate, true);
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(PlaysOf("SFX_Grass_Spawn"), 1);
    EXPECT_EQ(CountLines(log, "Check Vibrate Vib_Min"), 1);
    EXPECT_TRUE(hole_->isGrass);
    EXPECT_TRUE(hole_->isLocked);
    EXPECT_FALSE(hole_->IsEmpty());
    EXPECT_FALSE(hole_->lockObj->activeSelf()); // grass is no lock icon
    EXPECT_EQ(grass->transform()->parent(), hole_->transform());
    EXPECT_EQ(grass->transform()->position(), hole_->position());

    hole_->DespawnGrass();
    EXPECT_EQ(PlaysOf("SFX_Grass_Clear"), 1);
    EXPECT_EQ(CountLines(log, "Check Vibrate Vib_Light"), 1);
    // The hole opens at once; the tile hides when its closing animation ends.
    EXPECT_FALSE(hole_->isGrass);
    EXPECT_FALSE(hole_->isLocked);
    EXPECT_TRUE(hole_->IsEmpty());
    EXPECT_TRUE(grass->gameObject()->activeSelf());
    // 12 frames, just past the 0.5 s closing animation.
    Run(0.6f);
    EXPECT_FALSE(grass->gameObject()->activeSelf());

    // The same tile comes back the next time, quietly when asked.
    EXPECT_EQ(hole_->SpawnGlass(grassTemplate, false), grass);
    EXPECT_TRUE(grass->gameObject()->activeSelf());
    EXPECT_EQ(PlaysOf("SFX_Grass_Spawn"), 1);
    EXPECT_EQ(hole_->transform()->childCount(), 3); // lock, sprite, one grass tile
}

// Clearing leaves a hide that falls due when the closing animation ends, 0.5 s after DespawnGrass.
// A spawn before then must cancel it, or the tile would vanish while the hole is still marked as
// grass.
TEST_F(PinPointStateTest, GrassSpreadBackWhileTheTileClosesStaysShown) {
    const engine::Prefab grassTemplate = GrassTemplate(true);
    Grass* grass = hole_->SpawnGlass(grassTemplate, false);
    hole_->DespawnGrass();
    // 4 frames: the tile is 0.2 s into its closing, with 0.3 s left.
    Run(0.2f);
    hole_->SpawnGlass(grassTemplate, false);
    Run(1.0f);
    EXPECT_TRUE(grass->gameObject()->activeSelf());
    EXPECT_TRUE(hole_->isGrass);
}

TEST_F(PinPointStateTest, ClearingAHoleThatNeverHadGrassDoesNothing) {
    // This lock comes from SetLock and not from grass. DespawnGrass has to look at the grass state
    // first, since unlocking without that check would open a hole that something else locked.
    hole_->SetLock(true, false);
    engine::LogCapture log;
    hole_->DespawnGrass();
    EXPECT_TRUE(engine::AudioSettings::Recorder()->plays().empty());
    EXPECT_EQ(CountLines(log, "Check Vibrate"), 0);
    EXPECT_TRUE(hole_->isLocked);
}

TEST_F(PinPointStateTest, AHoleTakenAgainFromThePoolStartsWithoutGrass) {
    Grass* grass = hole_->SpawnGlass(GrassTemplate(false), false);
    ASSERT_NE(grass, nullptr);
    // Initialize clears the grass flag and the lock and hides the tile in the same call. The tile
    // is not destroyed, so the pointer stays good for the checks below.
    hole_->Initialize(7);
    EXPECT_FALSE(hole_->isGrass);
    EXPECT_FALSE(hole_->isLocked);
    EXPECT_FALSE(grass->gameObject()->activeSelf());
    // Without a skeleton the tile hides at once when cleared.
    hole_->SpawnGlass(GrassTemplate(false), false);
    hole_->DespawnGrass();
    EXPECT_FALSE(grass->gameObject()->activeSelf());
}

// SetIDColor builds the wave and the pin model from templates found by name and hangs both under
// the hole. The wave takes the colour as given; the sprite, originalColor and the model take it
// with alpha 0.5.
TEST_F(PinPointStateTest, AColourModeHoleWavesInItsColourAndHoldsItsPinModel) {
    auto shared = std::make_shared<engine::Material>("PinDaily");
    engine::Prefabs::Register({"WaveFX", [](engine::Transform* parent) {
                                   engine::GameObject* go = engine::GameObject::Create("WaveFX", parent);
                                   go->AddComponent<engine::ParticleSystem>();
                                   engine::GameObject::Create("Ring", go->transform())
                                       ->AddComponent<engine::ParticleSystem>();
                                   return go;
                               }});
    engine::Prefabs::Register({"PinModelDaily", [shared](engine::Transform* parent) {
                                   engine::GameObject* go = engine::GameObject::Create("PinModelDaily", parent);
                                   auto* model = go->AddComponent<Vornic::PinModel>();
                                   model->render = go->AddComponent<engine::MeshRenderer>();
                                   model->render->materials.push_back(shared);
                                   return go;
                               }});
    const glm::vec4 blue(0.0f, 0.2f, 1.0f, 1.0f);
    const glm::vec4 faded(0.0f, 0.2f, 1.0f, 0.5f);
    hole_->SetIDColor(3, blue);

    EXPECT_EQ(hole_->idColor, 3);
    ASSERT_TRUE(hole_->waveFX);
    EXPECT_EQ(hole_->waveFX->transform()->parent(), hole_->transform());
    for (auto* system : hole_->waveFX->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        EXPECT_EQ(system->startColor, blue);
    EXPECT_EQ(hole_->originalColor, faded);
    EXPECT_EQ(hole_->spriteRenderer->color, faded);
    ASSERT_TRUE(hole_->model);
    auto* model = hole_->model->GetComponent<Vornic::PinModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->currentPinPoint.get(), hole_);
    // The renderer has a material of its own by now. Painting the shared one would recolour other
    // models built from the same template.
    EXPECT_EQ(model->render->material()->GetColor("_Color"), faded);
    EXPECT_FALSE(shared->HasColor("_Color")); // the template's material stays as it was

    // Coloured again: one wave and one model, in the new colour.
    hole_->SetIDColorNew(4, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // One frame passes before counting, so a replaced wave or model whose removal waits for the
    // frame is not counted as a second one.
    engine_.Step(kDt);
    int waves = 0;
    int models = 0;
    for (int i = 0; i < hole_->transform()->childCount(); ++i) {
        const std::string& name = hole_->transform()->GetChild(i)->gameObject()->name();
        waves += name == "WaveFX";
        models += name == "PinModelDaily";
    }
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(models, 1);
    EXPECT_EQ(hole_->idColor, 4);

    // Back to the pool: wave and model go.
    hole_->gameObject()->SetActive(false);
    engine_.Step(kDt);
    EXPECT_FALSE(hole_->waveFX);
    EXPECT_FALSE(hole_->model);
}

// A negative id is stored but builds no effects. With a valid id and no templates registered, the
// call logs two errors, yet the sprite still gets its faded colour: a missing effect does not stop
// the recolouring.
TEST_F(PinPointStateTest, ANegativeColourIdOrMissingTemplatesLeaveNoWave) {
    hole_->SetIDColor(-1, glm::vec4(1.0f));
    EXPECT_EQ(hole_->idColor, -1);
    EXPECT_FALSE(hole_->waveFX);
    EXPECT_FALSE(hole_->model);

    engine::LogCapture log;
    hole_->SetIDColor(2, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(hole_->waveFX);
    EXPECT_EQ(hole_->spriteRenderer->color, glm::vec4(0.0f, 1.0f, 0.0f, 0.5f));
}

TEST_F(PinPointStateTest, HolesTakeTheColourOfTheBoardsBackground) {
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->backGroundContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
    // The ids are 0 and 3 while the list positions are 0 and 1, so the lookup has to go by id; 3
    // used as a list index would run past the end.
    for (auto [id, color] : {std::pair{0, glm::vec4(0.35f, 0.22f, 0.12f, 1.0f)},
                             std::pair{3, glm::vec4(0.15f, 0.15f, 0.35f, 1.0f)}}) {
        auto item = std::make_shared<Vornic::BackGroundObjectSO>();
        item->ID = id;
        item->itemType = ItemType::BackGround;
        item->pinPointColor = color;
        data->backGroundContainer->container.push_back(item);
    }
    // Equipped before Initialize, which takes the colour from the background in use at that
    // moment.
    data->SET_ID_ITEM_USING(ItemType::BackGround, 3);

    hole_->Initialize(0);
    EXPECT_EQ(hole_->originalColor, glm::vec4(0.15f, 0.15f, 0.35f, 1.0f));
    EXPECT_EQ(hole_->spriteRenderer->color, hole_->originalColor);

    // Map-stage boards always use the first background's colour.
    GameManager::isModeVarnet = true;
    // Background 3 is still equipped, yet the colour of id 0 wins while the mode flag is on.
    hole_->Initialize(0);
    EXPECT_EQ(hole_->originalColor, glm::vec4(0.35f, 0.22f, 0.12f, 1.0f));

    // An equipped background the table lacks leaves the colour as it was.
    GameManager::isModeVarnet = false;
    // No background has id 9. The expected colour is the one left by the map-stage case just
    // above, not the one the hole had first.
    data->SET_ID_ITEM_USING(ItemType::BackGround, 9);
    hole_->Initialize(0);
    EXPECT_EQ(hole_->originalColor, glm::vec4(0.35f, 0.22f, 0.12f, 1.0f));
}

namespace {

// Uses the templates from KnotModels in place of the simple ones above. The wave object stays
// inactive until Play, grows and fades over kWaveSeconds, then goes inactive again.
TEST_F(PinPointStateTest, TheGamesOwnWaveSpreadsAndFadesAndItsRingShowsTheHolesColour) {
    engine::Prefabs::Register(Vornic::KnotModels::HoleWave(PinPoint::kWaveFX));
    engine::Prefabs::Register(Vornic::KnotModels::HolePinModel(PinPoint::kPinModelDaily));
    const glm::vec4 green(0.1f, 0.8f, 0.2f, 1.0f);
    hole_->SetIDColor(1, green);
    ASSERT_TRUE(hole_->waveFX);
    ASSERT_TRUE(hole_->model);
    engine::Transform* wave = hole_->waveFX->transform()->Find("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->gameObject()->activeSelf()) << "no wave before a knot lands";
    auto* ring = hole_->model->GetComponent<Vornic::PinModel>()->render.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->material()->GetColor("_Color"), glm::vec4(0.1f, 0.8f, 0.2f, 0.5f));

    hole_->waveFX->Play();
    auto* look = wave->gameObject()->GetComponent<engine::MeshRenderer>();
    // Half way through, the scale must have passed 1.2 and the alpha must lie between 0.2 and 0.8,
    // so the wave is neither fresh nor gone.
    Run(Vornic::KnotModels::kWaveSeconds / 2.0f);
    EXPECT_TRUE(wave->gameObject()->activeSelf());
    EXPECT_GT(wave->localScale().x, 1.2f);
    const float alpha = look->material()->GetColor("_Color").a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    // Played again while it spreads: it starts over from the hole's edge.
    hole_->waveFX->Play();
    // One frame after the second Play the scale is back near its start. Had Play merely gone on,
    // the scale would have kept growing from its half-way value.
    engine_.Step(kDt);
    EXPECT_LT(wave->localScale().x, 1.3f);
    Run(Vornic::KnotModels::kWaveSeconds + 0.1f);
    EXPECT_FALSE(wave->gameObject()->activeSelf());
    EXPECT_FALSE(hole_->waveFX->isPlaying());
    EXPECT_EQ(hole_->waveFX->playCount(), 2);
}

} // namespace
