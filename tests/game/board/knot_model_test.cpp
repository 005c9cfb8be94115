/*
 * Checks which model a knot shows, and which collider it takes from it, as lock, skin, ice and
 * bomb calls change its state. The fixture's templates give the root and its collider child names
 * that contain the template's name, so a test can tell from a name what was instantiated.
 * SetStatus gives the knot its model; SetFreeze and SetBomb then draw on the handles that
 * LoadMechanicTemplates fills. The last test does without a knot and calls ChangeMaterial on a
 * hand-built model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/knots/ModelKnot.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemPinObjectSO.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/loop/Time.h"
#include "engine/physics/CollisionFilter.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/IceKnot.h"
#include "tests/game/board/KnotWorld.h"
#include "tests/support/Sandbox.h"

namespace {

// A template whose root carries T and a collider child named after the template.
template <typename T>
engine::Prefab ModelTemplate(const std::string& name) {
    // The lambda copies the name, so the prefab can still be instantiated after this function has
    // returned. The collider sits on a child object, so it can be hidden or scaled apart from the
    // model.
    return engine::Prefab{name, [name](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              go->AddComponent<T>();
                              engine::GameObject::Create(name + "Collider", go->transform())
                                  ->AddComponent<engine::SphereCollider>();
                              return go;
                          }};
}

class KnotModelTest : public KnotWorld {
protected:
    // Skin 4 is the single entry in the container, so a test that needs an unknown skin just picks
    // another id. The equipped id is static and is set again here before each test, which undoes a
    // change made by an earlier one.
    void SetUp() override {
        KnotWorld::SetUp();
        data_ = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        data_->PinLock = ModelTemplate<Vornic::ModelKnot>("Lock");
        auto skin = std::make_shared<Vornic::ItemPinObjectSO>();
        skin->ID = 4;
        skin->itemType = ItemType::Pin;
        skin->model = ModelTemplate<Vornic::ModelKnot>("Skin4");
        data_->pinObjectContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
        data_->pinObjectContainer->container.push_back(skin);
        GameManager::CurrentPinId = 4;
        rope_ = AddRope(glm::vec3(0.0f, 0.0f, 2.0f));
    }
    void TearDown() override {
        if (data_->HandlePinBomb.IsValid()) engine::Addressables::Release(data_->HandlePinBomb);
        if (data_->HandlePinFreeze.IsValid()) engine::Addressables::Release(data_->HandlePinFreeze);
    }

    void LoadMechanicTemplates() {
        engine::Prefabs::Register(ModelTemplate<IceKnot>("PinFreeze"));
        engine::Prefabs::Register(ModelTemplate<BombKnot>("PinBomb"));
        // Loading is asynchronous, so both loads are started and a frame is run before a test asks
        // the knot for ice or a bomb.
        data_->HandlePinFreeze = engine::Addressables::LoadAssetAsync<engine::Prefab>(engine::AssetReference("PinFreeze"));
        data_->HandlePinBomb = engine::Addressables::LoadAssetAsync<engine::Prefab>(engine::AssetReference("PinBomb"));
        Frames(1);
    }

    std::string ModelName() const { return knot_->currentPinModel ? knot_->currentPinModel->name() : ""; }

    DataManager* data_ = nullptr;
    FakeRope* rope_ = nullptr;
};

} // namespace

TEST_F(KnotModelTest, LockedKnotShowsTheLockAndTheHammerSwapsInTheSkin) {
    Vornic::KnotBase::SCALE_KNOT = 1.2f;
    knot_->SetStatus(true);
    // The static scale goes back to 1 before the checks, so a failed ASSERT cannot leave 1.2
    // behind. The holder's 1.2 below also shows that the scale was read during SetStatus.
    Vornic::KnotBase::SCALE_KNOT = 1.0f;
    EXPECT_TRUE(knot_->isLocked);
    EXPECT_EQ(ModelName(), "Lock");
    EXPECT_FLOAT_EQ(knot_->modelHolder->localScale().x, 1.2f);
    ASSERT_TRUE(knot_->knotCollider);
    EXPECT_EQ(knot_->knotCollider->gameObject()->name(), "LockCollider");
    // The tint asked of the model is the rope's colour.
    EXPECT_EQ(knot_->currentPinModel->GetComponent<Vornic::ModelKnot>()->color, rope_->color);

    // A Ref tests false once its object is destroyed. Held across Unlock, it shows that the lock
    // model is gone and not merely hidden.
    engine::Ref<engine::GameObject> lock = knot_->currentPinModel;
    knot_->Unlock();
    Frames(1);
    EXPECT_FALSE(knot_->isLocked);
    EXPECT_FALSE(lock);
    EXPECT_EQ(ModelName(), "Skin4");
    EXPECT_EQ(knot_->knotCollider->gameObject()->name(), "Skin4Collider");
}

TEST_F(KnotModelTest, SetStatusOnAShownModelOnlyChangesTheFlag) {
    knot_->SetStatus(false);
    EXPECT_EQ(ModelName(), "Skin4");
    // The knot already has a model, so this call sets isLocked without replacing Skin4 by the
    // lock.
    knot_->SetStatus(true);
    EXPECT_TRUE(knot_->isLocked);
    EXPECT_EQ(ModelName(), "Skin4");
}

TEST_F(KnotModelTest, ColliderGrowsInOnTheUnscaledClockWithTheKnotFilter) {
    knot_->SetStatus(false);
    engine::Collider* col = knot_->knotCollider.get();
    EXPECT_EQ(col->filter, 0xFFF90008u);
    EXPECT_TRUE(engine::CollisionFilter::CanCollide(col->filter, engine::CollisionFilter::Make(0x7FFF, 0)));
    EXPECT_FALSE(engine::CollisionFilter::CanCollide(col->filter, engine::CollisionFilter::Make(0x7FFF, 1)));
    EXPECT_FALSE(col->gameObject()->activeSelf());
    // A paused game (time scale 0) does not hold the grow-in back.
    engine::Time::set_timeScale(0.0f);
    Frames(33);  // 0.55 s
    // At 0.55 s the collider is active but still below full size. The 30 frames that follow bring
    // the total to 1.05 s, by which time the scale has reached 1.
    EXPECT_TRUE(col->gameObject()->activeSelf());
    EXPECT_LT(col->transform()->localScale().x, 1.0f);
    engine::Time::set_timeScale(1.0f);
    Frames(30);
    EXPECT_NEAR(col->transform()->localScale().x, 1.0f, 1e-5f);
}

TEST_F(KnotModelTest, IceAndBombComeOnlyWithTheirFlags) {
    LoadMechanicTemplates();
    knot_->SetStatus(false);
    knot_->SetFreeze(nullptr);
    knot_->SetBomb(nullptr);
    // A message with neither isice nor isboom set reads as false for both, so it must have the
    // same effect as a null pointer.
    MechanicPin plain;
    knot_->SetFreeze(&plain);
    knot_->SetBomb(&plain);
    EXPECT_FALSE(knot_->isFreeze);
    EXPECT_FALSE(knot_->IceKnot());
    EXPECT_FALSE(knot_->isBomb());

    MechanicPin ice;
    ice.set_isice(true);
    ice.set_icecount(3);
    knot_->SetFreeze(&ice);
    ASSERT_TRUE(knot_->IceKnot());
    EXPECT_TRUE(knot_->isFreeze);
    EXPECT_EQ(knot_->IceKnot()->totalCount, 3);
    EXPECT_EQ(knot_->IceKnot()->knotBase.get(), knot_);
    ::IceKnot* first = knot_->IceKnot();
    // A second SetFreeze on a frozen knot reuses the component and overwrites its count, here 3
    // with 1, instead of adding another one.
    ice.set_icecount(1);
    knot_->SetFreeze(&ice);
    EXPECT_EQ(knot_->IceKnot(), first);
    EXPECT_EQ(first->totalCount, 1);
    knot_->RemoveFreeze();
    EXPECT_FALSE(knot_->isFreeze);
    EXPECT_FALSE(knot_->IceKnot());

    MechanicPin bomb;
    bomb.set_isboom(true);
    bomb.set_timeboom(20);
    // Kept before the call because the bomb hides the skin object. The knot must then switch to
    // the bomb's collider, with the same filter as before, or it would hold one that sits under
    // the hidden skin.
    engine::GameObject* skin = knot_->currentPinModel.get();
    knot_->SetBomb(&bomb);
    EXPECT_TRUE(knot_->isBomb());
    EXPECT_FLOAT_EQ(knot_->bombKnot->totalTime, 20.0f);
    EXPECT_FALSE(skin->activeSelf());
    EXPECT_EQ(knot_->knotCollider->gameObject()->name(), "PinBombCollider");
    EXPECT_EQ(knot_->knotCollider->filter, 0xFFF90008u);
}

TEST_F(KnotModelTest, ABombOfLessThanASecondIsLeftOffWithALogLine) {
    LoadMechanicTemplates();
    knot_->SetStatus(false);
    engine::LogCapture logs;
    MechanicPin bomb;
    bomb.set_isboom(true);
    bomb.set_timeboom(0);
    knot_->SetBomb(&bomb);
    EXPECT_FALSE(knot_->isBomb());
    EXPECT_TRUE(knot_->currentPinModel->activeSelf());
    EXPECT_TRUE(logs.Contains("is below one second; the knot carries no bomb"));
}

TEST_F(KnotModelTest, MissingTemplatesLeaveTheKnotBareWithALogLine) {
    engine::LogCapture logs;
    // No container entry has id 99, and LoadMechanicTemplates is not called, so neither the skin
    // nor the ice has a template. The knot logs each case and goes on without the object.
    GameManager::CurrentPinId = 99;
    knot_->SetStatus(false);
    EXPECT_FALSE(knot_->currentPinModel);
    EXPECT_TRUE(logs.Contains("Knot: no model for the equipped pin skin"));
    MechanicPin ice;
    ice.set_isice(true);
    knot_->SetFreeze(&ice);
    EXPECT_FALSE(knot_->IceKnot());
    EXPECT_TRUE(logs.Contains("Knot: the ice template is not loaded"));
}

namespace {

// A knot model whose visual part has two renderers: one with an outlined
// material and a plain one, and an inactive third.
TEST(ModelKnotMaterial, ChangeMaterialKeepsTheOutlineWidthOfOutlinedSlotsOnly) {
    Sandbox sandbox;
    engine::GameObject* model = engine::GameObject::Create("PinModel");
    auto* knotModel = model->AddComponent<Vornic::ModelKnot>();
    auto outlined = std::make_shared<engine::Material>("outlined");
    outlined->SetFloat(Vornic::ModelKnot::kUseOutline, 1.0f);
    outlined->SetInt(Vornic::ModelKnot::kOutlineWidth, 4);
    auto plainOutlineWidth = std::make_shared<engine::Material>("plain");
    plainOutlineWidth->SetInt(Vornic::ModelKnot::kOutlineWidth, 7); // drawn without its outline
    auto* body = engine::GameObject::Create("Body", model->transform())->AddComponent<engine::MeshRenderer>();
    body->materials = {outlined, plainOutlineWidth};
    // Cap hangs under Body, so the search for renderers has to go below the model's direct
    // children. Its empty slot must be filled without reading an outline from a missing material.
    auto* cap = engine::GameObject::Create("Cap", body->transform())->AddComponent<engine::MeshRenderer>();
    cap->materials = {nullptr};
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", model->transform());
    auto* unseen = hidden->AddComponent<engine::MeshRenderer>();
    unseen->materials = {outlined};
    hidden->SetActive(false);

    auto skin = std::make_shared<engine::Material>("skin");
    skin->SetColor("_Color", glm::vec4(0.9f, 0.1f, 0.1f, 1.0f));
    knotModel->ChangeMaterial(skin);

    ASSERT_EQ(body->materials.size(), 2u);
    for (const auto& slot : body->materials) {
        EXPECT_EQ(slot->name, "skin");
        EXPECT_NE(slot, skin) << "each slot gets a copy of its own";
        EXPECT_EQ(slot->GetColor("_Color"), skin->GetColor("_Color"));
    }
    // Slot 0 has the outline switched on and carries its width of 4 over; slot 1 has a width of 7
    // but no outline flag, so it ends at 0. One skin can give two widths because the slots hold
    // separate copies.
    EXPECT_EQ(body->materials[0]->GetInt(Vornic::ModelKnot::kOutlineWidth), 4);
    EXPECT_EQ(body->materials[1]->GetInt(Vornic::ModelKnot::kOutlineWidth), 0);
    EXPECT_EQ(cap->materials[0]->name, "skin");
    EXPECT_EQ(cap->materials[0]->GetInt(Vornic::ModelKnot::kOutlineWidth), 0);
    EXPECT_EQ(unseen->materials[0], outlined) << "a hidden part keeps its material";
    EXPECT_FALSE(skin->HasFloat(Vornic::ModelKnot::kOutlineWidth)) << "the given material is not changed";
}

} // namespace
