// Keys, clamps and rolling doors on the real board, played through the
// input layer: a key's rope leaving opens its clamp 1.05 s later and the rope
// the clamp held leaves without another move; an emptied door stage scrolls
// the board; and the board with its key and clamp is drawn.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "board/building/CameraManager.h"
#include "board/controllers/LevelHandleFreeRope.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/Rope.h"
#include "core/Observer.h"
#include "engine/core/LayerMask.h"
#include "engine/loop/Time.h"
#include "engine/physics/ColliderTable.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/DOVirtual.h"
#include "mechanics/board_mechanics/ClampObject.h"
#include "mechanics/board_mechanics/KeyClampModels.h"
#include "mechanics/board_mechanics/KeyObject.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"
#include "mechanics/board_mechanics/SpecialPinAnimator.h"
#include "flow/GameManager.h"
#include "tests/support/autoplay_world.h"

namespace {

// The shipped levels that bring a key with its clamp and a rolling door of two stages.
constexpr int kKeyLevel = 32;
constexpr int kDoorLevel = 36;

class KeyDoorPlayTest : public WindowBoardWorld {
protected:
    Vornic::AbsRope* KeyRope() const {
        for (const auto& rope : board_.controller->listRope)
            if (rope && rope->GetKeyItem()) return rope.get();
        return nullptr;
    }
    static float Now() { return engine::Time::time(); }

    // When the key's rope and the held rope began to leave and the clamp sent
    // its notice, and whether the clamp's collider was on 1.0 s and off 1.1 s
    // after the key's rope began to leave.
    struct Timeline {
        std::optional<float> keyPulled, heldPulled, unlocked;
        std::optional<bool> closedBefore, openAfter;
    };
    Timeline& Watch(Vornic::AbsRope* keyRope, Vornic::AbsRope* held, ClampObject* clamp) {
        timeline_ = Timeline{};
        engine::Ref<engine::Collider> block = clamp->colliders.front();
        pulled_ = Vornic::AbsRope::OnRopePull.Subscribe([this, keyRope, held, block](Vornic::AbsRope* rope) {
            if (rope == keyRope && !timeline_.keyPulled) {
                timeline_.keyPulled = Now();
                engine::DOVirtual::DelayedCall(1.0f, [this, block] { timeline_.closedBefore = block && block->enabled(); });
                engine::DOVirtual::DelayedCall(1.1f, [this, block] { timeline_.openAfter = block && !block->enabled(); });
            }
            if (rope == held && !timeline_.heldPulled) timeline_.heldPulled = Now();
        });
        opened_ = master::Observer::GetObservable(master::ObserverName::unlock_clamp)
                      .Subscribe([this, clamp](const master::ObserverValue& v) {
                          if (v.AsObject<ClampObject>() == clamp && !timeline_.unlocked) timeline_.unlocked = Now();
                      });
        return timeline_;
    }
    void TearDown() override {
        Vornic::AbsRope::OnRopePull.Unsubscribe(pulled_);
        master::Observer::GetObservable(master::ObserverName::unlock_clamp).Unsubscribe(opened_);
        WindowBoardWorld::TearDown();
    }

    Timeline timeline_;
    engine::EventToken pulled_ = engine::kNoEventToken;
    engine::EventToken opened_ = engine::kNoEventToken;

    // Whether a particle of the rope lies within the touch distance of the collider.
    bool Touches(const Vornic::AbsRope& rope, const engine::Collider& collider) const {
        const engine::RopeSolver* solver = board_.controller->ropeSolver.get();
        for (const engine::Contact& contact : solver->colliderContacts()) {
            if (contact.distance > Vornic::LevelHandleFreeRope::kTouchDistance) continue;
            if (engine::ColliderTable::Get(contact.bodyB) != &collider) continue;
            const std::vector<int>& simplices = solver->simplices();
            if (contact.bodyA < 0 || contact.bodyA >= static_cast<int>(simplices.size())) continue;
            const engine::RopeActor* actor = solver->particleToActor(simplices[static_cast<std::size_t>(contact.bodyA)]);
            if (actor && actor->gameObject() == rope.gameObject()) return true;
        }
        return false;
    }
};

} // namespace

TEST_F(KeyDoorPlayTest, TheKeyLevelIsWonWithTheKeysRopeBeforeTheRopeItsClampHolds) {
    ASSERT_TRUE(run_->Start(kKeyLevel));
    run_->Idle(1.0f);
    Vornic::AbsRope* keyRope = KeyRope();
    ASSERT_NE(keyRope, nullptr) << "level " << kKeyLevel << " ships a key";
    KeyObject* key = keyRope->GetKeyItem();
    ClampObject* clamp = key->clampObject.get();
    ASSERT_NE(clamp, nullptr);
    ASSERT_EQ(clamp->colliders.size(), 1u);
    engine::Collider* block = clamp->colliders.front().get();
    EXPECT_EQ(block->gameObject()->layer(), engine::LayerMask::NameToLayer("ObjectBlock"));
    // The key rides its rope's middle; the clamp holds the rope it lies on.
    auto* single = dynamic_cast<Vornic::Rope*>(keyRope);
    ASSERT_NE(single, nullptr);
    EXPECT_LT(glm::distance(key->transform()->position(), single->middlePoint()), 1e-4f);
    Vornic::AbsRope* held = board_.controller->listRope[1].get();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(Touches(*held, *block));

    const Timeline& seen = Watch(keyRope, held, clamp);
    const autoplay::PlayResult result = run_->Play(200.0f);
    EXPECT_EQ(result.outcome, autoplay::Outcome::Won);
    ASSERT_TRUE(seen.keyPulled && seen.heldPulled);
    EXPECT_GE(*seen.heldPulled, *seen.keyPulled + KeyObject::kFlySeconds + KeyObject::kTurnSeconds)
        << "the held rope stays until its clamp opens";
    EXPECT_FALSE(clamp->gameObject()->activeSelf());
}

TEST_F(KeyDoorPlayTest, AKeysRopeLeavingOpensItsClamp105SecondsLaterAndTheFreedRopeLeavesWithoutAnotherMove) {
    ASSERT_TRUE(run_->Start(kKeyLevel));
    run_->Idle(1.0f);
    Vornic::AbsRope* keyRope = KeyRope();
    ASSERT_NE(keyRope, nullptr);
    ClampObject* clamp = keyRope->GetKeyItem()->clampObject.get();
    ASSERT_NE(clamp, nullptr);
    Vornic::AbsRope* held = board_.controller->listRope[1].get();
    // Only the key's rope and the clamped rope stay: both touch nothing, only the clamp holds.
    const Timeline& seen = Watch(keyRope, held, clamp);
    for (const auto& rope : board_.controller->listRope)
        if (rope && rope.get() != keyRope && rope.get() != held) rope->PullBack();
    autoplay::AutoPlayer player = autoplay::AutoPlayer::OnBoard(engine_, board_);
    ASSERT_TRUE(player.LiftAndPutBack());
    const int movesAfterTouch = moves_;
    run_->Idle(4.0f);

    ASSERT_TRUE(seen.keyPulled && seen.heldPulled && seen.unlocked);
    EXPECT_LT(*seen.keyPulled, *seen.heldPulled);
    EXPECT_EQ(seen.closedBefore, std::optional<bool>(true)) << "the clamp holds until the key's turn ends";
    EXPECT_EQ(seen.openAfter, std::optional<bool>(true)) << "and its colliders are off right after";
    // The clamp's opening ends by switching it off, which sends the notice; the freed rope leaves at once.
    EXPECT_NEAR(*seen.unlocked - *seen.keyPulled, KeyObject::kFlySeconds + KeyObject::kTurnSeconds +
                                                      KeyClampModels::kReleaseSeconds, 0.1f);
    EXPECT_LT(*seen.heldPulled - *seen.unlocked, 0.5f);
    EXPECT_EQ(moves_, movesAfterTouch) << "no move after the touch";
    EXPECT_FALSE(clamp->gameObject()->activeSelf());
    EXPECT_FALSE(keyRope->GetKeyItem()) << "the rope forgot its key";
}

TEST_F(KeyDoorPlayTest, AnEmptiedDoorStageScrollsTheBoardAndTheCameraWithIt) {
    ASSERT_TRUE(run_->Start(kDoorLevel));
    run_->Idle(0.5f);
    RollingDoorMechanicManager* door = board_.controller->_rollingDoorMechanicManager.get();
    ASSERT_NE(door, nullptr) << "the classic controller has the door";
    ASSERT_TRUE(door->isActiveEvent);
    EXPECT_EQ(door->typeRolling, ERollingDoor::TOP);
    ASSERT_EQ(RollingDoorMechanicManager::listRowsPinPoint.size(), 2u);
    EXPECT_EQ(door->stageCurrent, 0);
    const float boundsZ = board_.controller->bounds.center.z;
    // The door scrolls from where the camera's fit left it.
    const float fittedZ = board_.camera->transform()->position().z;
    const glm::vec3 centreOnScreen = board_.camera->WorldToScreenPoint(board_.controller->bounds.center);
    std::vector<engine::Ref<Vornic::PinPoint>> first = RollingDoorMechanicManager::listRowsPinPoint.front();
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const auto& hole) { return hole->knot; }))
        << "the first stage starts with a knot";

    const autoplay::PlayResult result = run_->Play(200.0f);
    EXPECT_EQ(result.outcome, autoplay::Outcome::Won);
    run_->Idle(1.0f);
    EXPECT_EQ(door->stageCurrent, 2);
    EXPECT_TRUE(RollingDoorMechanicManager::listRowsPinPoint.empty());
    EXPECT_NEAR(board_.camera->transform()->position().z, fittedZ + 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(board_.controller->bounds.center.z, boundsZ + 2.0f);
    // The play area's middle is where it was on the screen.
    const glm::vec3 centreAfter = board_.camera->WorldToScreenPoint(board_.controller->bounds.center);
    EXPECT_NEAR(centreAfter.x, centreOnScreen.x, 0.5f);
    EXPECT_NEAR(centreAfter.y, centreOnScreen.y, 0.5f);
    for (const auto& hole : first) EXPECT_FALSE(hole->gameObject()->activeSelf()) << "the opened stage faded";
}

TEST_F(KeyDoorPlayTest, TheBoardWithAKeyAndItsClampIsDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(run_->Start(kKeyLevel));
    run_->Idle(1.0f);
    Vornic::AbsRope* keyRope = KeyRope();
    ASSERT_NE(keyRope, nullptr);
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "key_and_clamp.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    auto pixel = [&](const glm::vec3& world) {
        const glm::vec3 s = board_.camera->WorldToScreenPoint(world);
        return renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
    };
    // The golden key over its rope; over the rope it holds, the clamp's
    // drawing: a metal band (towards its ends) with its keyhole's gold plate
    // beside the middle.
    KeyObject* key = keyRope->GetKeyItem();
    const SDL_Color gold = pixel(key->key->position());
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 100);
    const engine::Transform* clamp = key->clampObject->transform();
    const SDL_Color band = pixel(clamp->TransformPoint(glm::vec3(0.3f, 0.5f, 0.0f)));
    EXPECT_NEAR(band.r, 142, 16);
    EXPECT_NEAR(band.b, 170, 16);
    const SDL_Color plate = pixel(clamp->TransformPoint(glm::vec3(0.07f, 0.5f, 0.0f)));
    EXPECT_GT(plate.r, 180);
    EXPECT_LT(plate.b, 120);
}

TEST_F(KeyDoorPlayTest, KnotsOfTheSpecialPinSkinPlayTheirIdleRounds) {
    GameManager::CurrentPinId = GameScene::kSpecialPinId;
    ASSERT_TRUE(run_->Start(kKeyLevel));
    run_->Idle(0.5f);
    EXPECT_GE(SpecialPinAnimator::specialPins.size(), 2u);
    EXPECT_TRUE(SpecialPinAnimator::started);
    run_->Clear();
    run_->Idle(0.5f);
    EXPECT_TRUE(SpecialPinAnimator::specialPins.empty()) << "the board's pins are gone";
    EXPECT_FALSE(SpecialPinAnimator::started);
}
