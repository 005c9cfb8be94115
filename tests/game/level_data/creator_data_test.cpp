// Level-creator records and assets: the data the early level table reads,
// and the dormant creator operations.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "level_data/Qorvane/Brelloq/RopePhysicToggler.h"
#include "level_data/Qorvane/CreatorMode/BaseLevelCreator.h"
#include "level_data/Qorvane/CreatorMode/BaseLevelCreatorAtStart.h"
#include "level_data/Qorvane/CreatorMode/BaseLevelSaver.h"
#include "level_data/Qorvane/CreatorMode/CreatorButtonFx.h"
#include "level_data/Qorvane/CreatorMode/LevelCreatorData.h"
#include "level_data/Qorvane/CreatorMode/MapProfileDataListener.h"
#include "level_data/Qorvane/CreatorMode/RopeWithPinsData.h"
#include "tests/support/Sandbox.h"

using namespace Qorvane::CreatorMode;

namespace {

// Builds one filled-in level record and uses it to pin down two things about the creator types:
// which data can be read back, and which operations do nothing. The first tests read the sample
// through the asset, a copy and a rope-with-pins pair. The later ones call setters, JSON
// conversion, cloning, events and components, and expect null, empty, zero or unchanged results.
// The component test subscribes its handlers before running frames, so that anything raised at
// start or later would be counted.
LevelCreatorSaveData SampleLevel() {
    LevelCreatorSaveData level;
    PinData pin;
    pin.Position = {1, 0, 2};
    pin.IsLocked = true;
    level.pinsData = {pin};
    RopeData rope;
    rope.Position = {0, 1, 0};
    // Two particles, at x = 0 and x = 0.5, let the tests tell one particle from the other and
    // check the list length.
    rope.Particles = {{{0, 0, 0}}, {{0.5f, 0, 0}}};
    level.ropesData = {rope};
    level.keysData = {{1}};
    level.ropeWidthsData = {{0, 1.5f}};
    level.customNearColors = {{1, 0, 0, 1}};
    level.HasMoveCount = true;
    level.MoveCount = 12;
    level.HasTimeLimit = true;
    level.TimeLimit = 90;
    level.MapId = 3;
    level.Difficulty = "Hard";
    return level;
}

TEST(CreatorData, AssetHandsOutItsRecord) {
    auto asset = std::make_shared<LevelCreatorData>();
    asset->saveData = SampleLevel();
    EXPECT_EQ(asset->SaveData().TimeLimit, 90);
    EXPECT_EQ(asset->SaveData().MoveCount, 12);
    ASSERT_EQ(asset->SaveData().ropesData.size(), 1u);
    EXPECT_EQ(asset->SaveData().ropesData[0].Particles[1].position, glm::vec3(0.5f, 0, 0));

    // The dormant setters leave the record as it is.
    asset->SetData(LevelCreatorSaveData{});
    // The JSON holds 5 where the sample holds 90, so a setter that really parsed it would show up
    // in the next check.
    asset->SetDataFromJson("{\"TimeLimit\": 5}");
    EXPECT_EQ(asset->SaveData().TimeLimit, 90);
    EXPECT_FALSE(asset->GetDataAsJson().has_value());
}

TEST(CreatorData, RecordsCopyAsValues) {
    const LevelCreatorSaveData level = SampleLevel();
    const LevelCreatorSaveData copy = level; // lists of records must keep their contents
    EXPECT_EQ(copy.pinsData.at(0).Position, glm::vec3(1, 0, 2));
    EXPECT_TRUE(copy.pinsData.at(0).IsLocked);
    EXPECT_EQ(copy.ropeWidthsData.at(0).Scale, 1.5f);
    EXPECT_EQ(copy.Difficulty, "Hard");

    // Pairs the first rope with the whole pin list, so the sizes must match the sample: two
    // particles and one pin.
    const RopeWithPinsData ropeWithPins(level.ropesData[0], level.pinsData);
    EXPECT_EQ(ropeWithPins.Rope.Particles.size(), 2u);
    EXPECT_EQ(ropeWithPins.Pins.size(), 1u);
}

TEST(CreatorData, DormantOperationsAnswerNothing) {
    const LevelCreatorSaveData level = SampleLevel();
    EXPECT_EQ(level.Clone(), nullptr);
    EXPECT_FALSE(level.ToJson().has_value());
    EXPECT_EQ(LevelCreatorSaveData::FromJson("{}"), nullptr);
    EXPECT_EQ(level.pinsData[0].Clone(), nullptr);
    EXPECT_EQ(level.keysData[0].Clone(), nullptr);
    EXPECT_FALSE(level.ropesData[0].ParticlePositions().has_value());
    EXPECT_EQ(level.ropesData[0].StartParticlePosition(), glm::vec3(0));
    EXPECT_EQ(level.ropesData[0].EndParticlePosition(), glm::vec3(0));

    MapProfileData profile;
    // Counts event calls, because an unchanged map number alone would not prove that listeners
    // stayed quiet.
    int changes = 0;
    profile.OnMapNumberChanged += [&changes](int) { ++changes; };
    profile.SetMapNumber(4);
    profile.IncreaseMapNumber();
    EXPECT_EQ(profile.MapNumber(), 0);
    EXPECT_EQ(profile.MaxNumber(), 0);
    EXPECT_EQ(changes, 0);
}

class SampleCreator : public BaseLevelCreator<LevelCreatorData, LevelCreatorSaveData> {};
class SampleCreatorAtStart : public BaseLevelCreatorAtStart<LevelCreatorData, LevelCreatorSaveData> {
public:
    // Non-owning pointer, null until the test fills it in; Creator() hands it to the base class.
    SampleCreator* creator = nullptr;
    BaseLevelCreator<LevelCreatorData, LevelCreatorSaveData>* Creator() const override { return creator; }
};

TEST(CreatorData, CreatorComponentsLiveOnObjectsWithoutEffect) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    auto* go = engine::GameObject::Create("creator");
    auto* creator = go->AddComponent<SampleCreator>();
    auto* atStart = go->AddComponent<SampleCreatorAtStart>();
    // Both links are set before the first RunFrames, so the component already has its creator and
    // asset when frames begin.
    atStart->creator = creator;
    atStart->creatorData = std::make_shared<LevelCreatorData>();
    auto* saver = go->AddComponent<BaseLevelSaver<LevelCreatorData, LevelCreatorSaveData>>();
    auto* button = go->AddComponent<CreatorButtonFx>();
    auto* listener = go->AddComponent<MapProfileDataListener>();
    auto* toggler = go->AddComponent<Qorvane::Brelloq::RopePhysicToggler>();

    // One counter is shared by all four handlers, so a single check for zero at the end covers
    // every event subscribed here.
    int raised = 0;
    creator->OnLevelCreated += [&raised] { ++raised; };
    atStart->OnLevelCreated += [&raised](std::shared_ptr<LevelCreatorData>) { ++raised; };
    button->OnClickEnabled += [&raised] { ++raised; };
    listener->OnMapNumberMaxReached += [&raised] { ++raised; };
    // Has to be set before frames run, otherwise the listener would have no reason to raise
    // anything at start and the check would prove little.
    listener->triggerOnStart = true;
    engine.RunFrames(2);

    // The coroutine gets the two frames of the second RunFrames to make progress; after them no
    // level is being created and no event was raised.
    creator->StartCoroutine(creator->CreateLevelInternal(SampleLevel()));
    creator->ResetLevel();
    // Passing null must not clear the asset assigned above, which is checked again after the
    // frames.
    atStart->SetCreatorData(nullptr);
    button->EnableClickable();
    listener->TriggerMapSizeNumberEvents(7);
    toggler->SetPhysicsActive(true);
    toggler->SetTimer(3.0f);
    engine.RunFrames(2);

    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(creator->IsCreatingLevel());
    EXPECT_EQ(atStart->Creator(), creator);
    EXPECT_NE(atStart->creatorData, nullptr);
    EXPECT_EQ(saver->GetLevelSaveData(), nullptr);
    EXPECT_FALSE(saver->GetLevelSaveDataAsJson().has_value());
    EXPECT_FALSE(toggler->IsActive());
    EXPECT_EQ(toggler->Timer(), 0.0f);
    // SetTimer(3) left the timer at 0, and even asking with 0 does not count as timed out.
    EXPECT_FALSE(toggler->HasTimeOut(0.0f));
    // SampleCreator declares no type name of its own, so the name reported is the one from its
    // base class.
    EXPECT_EQ(creator->FullTypeName(), "Qorvane.CreatorMode.BaseLevelCreator");
}

} // namespace
