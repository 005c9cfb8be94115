// A map-stage piece falls away once none of its holes holds a knot: checked
// after every settled move and every pulled rope, with its fire at the
// bottom of the screen; a hidden hole keeps it, and mini-game boards keep
// every piece.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/building/CameraManager.h"
#include "board/building/GenMapHoles.h"
#include "board/building/HolderMask.h"
#include "board/building/PinPoint.h"
#include "board/building/SpriteID.h"
#include "board/building/VisualSpriteID.h"
#include "board/knots/Knot.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "tests/support/BoardWorld.h"

using Vornic::HolderMask;
using Vornic::PinPoint;
using Vornic::SpriteID;

namespace {

class BoardGameManager : public GameManager {
protected:
    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
};

class SpriteIdDropTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        GameManager::IsModeMiniGame = false;
        master::Observer::Notify(master::ObserverName::select_rope, 0, true);
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<BoardGameManager>();
        auto fall = std::make_shared<Vornic::VisualSpriteID>();
        fall->durationMove = 1.0f;
        fall->durationRotation = 1.0f;
        fall->rotation = glm::vec3(0.0f, 0.0f, 30.0f);
        fall->vfxFire = engine::Prefab{"Fire", [](engine::Transform* parent) {
                                           return engine::GameObject::Create("Fire", parent);
                                       }};
        manager->visualSpriteID = fall;

        // The board camera above the board, screen up along +Z.
        auto* cameras = engine::GameObject::Create("CameraManager")->AddComponent<Vornic::CameraManager>();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform()->set_position(glm::vec3(0.0f, 20.0f, 0.0f));
        cameraObject->transform()->set_eulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        cameras->mainCamera = cameraObject->AddComponent<engine::Camera>();

        // The piece plane turned flat onto the board, as the board template has it.
        engine::Transform* plane = engine::GameObject::Create("Sprites")->transform();
        plane->set_localEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        piece_ = engine::GameObject::Create("Piece", plane)->AddComponent<SpriteID>();
        engine::GameObject::Create("Sprite", piece_->transform());
        masks_ = engine::GameObject::Create("Masks", piece_->transform())->transform();
    }

    HolderMask* AddMask(PinPoint* hole) {
        auto* mask = engine::GameObject::Create("Mask", masks_)->AddComponent<HolderMask>();
        mask->PinPointPlace(hole);
        piece_->listHolderMask.emplace_back(mask);
        return mask;
    }

    PinPoint* TakeHole() { return Vornic::TakeHole(holder_, holes_++); }

    Vornic::Knot* KnotIn(PinPoint* hole) {
        auto* knot = engine::GameObject::Create("Knot")->AddComponent<Vornic::Knot>();
        hole->knot = knot;
        return knot;
    }

    static void SettleMove() { master::Observer::Notify(master::ObserverName::select_rope, 0, true); }

    int Fires() const {
        int fires = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == "Fire") ++fires;
        return fires;
    }

    SpriteID* piece_ = nullptr;
    engine::Transform* masks_ = nullptr;
    int holes_ = 0;
};

} // namespace

TEST_F(SpriteIdDropTest, APieceWithoutHolesDropsAtTheFirstCheckAndBurnsAtTheBottomOfTheScreen) {
    AddMask(nullptr);
    engine_.Step(kDt);
    // The channel's current value at subscription is no settled move.
    ASSERT_TRUE(piece_->hasRegisterEvent);
    engine_.Step(kDt);
    EXPECT_TRUE(piece_->gameObject()->activeSelf());
    EXPECT_EQ(Fires(), 0);

    SettleMove();
    EXPECT_FALSE(piece_->hasRegisterEvent);
    EXPECT_NE(piece_->visual, nullptr);
    for (int i = 0; i < 10; ++i) engine_.Step(kDt);
    // Half-way down it has not yet left the screen.
    EXPECT_TRUE(piece_->gameObject()->activeSelf());
    for (int i = 0; i < 15; ++i) engine_.Step(kDt);
    EXPECT_FALSE(piece_->gameObject()->activeSelf());
    EXPECT_EQ(Fires(), 1);
    // It fell off the bottom of the screen, to local y -20.
    EXPECT_NEAR(piece_->transform()->localPosition().y, SpriteID::kDropLocalY, 1e-3f);
    EXPECT_LT(piece_->transform()->position().z, -10.0f);
    // The fire burns out.
    for (int i = 0; i < 45; ++i) engine_.Step(kDt);
    EXPECT_EQ(Fires(), 0);
}

TEST_F(SpriteIdDropTest, APieceDropsOnlyOnceItsLastKnotHasGoneAndAHiddenHoleKeepsItForGood) {
    PinPoint* held = TakeHole();
    PinPoint* empty = TakeHole();
    AddMask(held);
    AddMask(empty);
    Vornic::Knot* knot = KnotIn(held);
    engine_.Step(kDt);
    SettleMove();
    Vornic::AbsRope::OnRopePullComplete.Raise(nullptr);
    EXPECT_TRUE(piece_->hasRegisterEvent);

    // The knot leaves its hole; the next pulled rope drops the piece.
    held->knot = nullptr;
    engine::Object::Destroy(knot->gameObject());
    Vornic::AbsRope::OnRopePullComplete.Raise(nullptr);
    EXPECT_FALSE(piece_->hasRegisterEvent);

    // A second piece whose other hole is hidden never drops.
    SpriteID* first = piece_;
    piece_ = engine::GameObject::Create("Piece2")->AddComponent<SpriteID>();
    AddMask(TakeHole());
    PinPoint* hidden = TakeHole();
    hidden->gameObject()->SetActive(false);
    AddMask(hidden);
    engine_.Step(kDt);
    SettleMove();
    Vornic::AbsRope::OnRopePullComplete.Raise(nullptr);
    for (int i = 0; i < 30; ++i) engine_.Step(kDt);
    EXPECT_TRUE(piece_->hasRegisterEvent);
    EXPECT_TRUE(piece_->gameObject()->activeSelf());
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(SpriteIdDropTest, MiniGamePiecesNeverDropAndADisabledPieceHearsNothing) {
    AddMask(nullptr);
    engine_.Step(kDt);
    GameManager::IsModeMiniGame = true;
    SettleMove();
    EXPECT_TRUE(piece_->hasRegisterEvent);
    GameManager::IsModeMiniGame = false;

    piece_->set_enabled(false);
    EXPECT_FALSE(piece_->hasRegisterEvent);
    SettleMove();
    Vornic::AbsRope::OnRopePullComplete.Raise(nullptr);
    EXPECT_TRUE(piece_->gameObject()->activeSelf());
    // Enabled again, it listens again and drops.
    piece_->set_enabled(true);
    SettleMove();
    EXPECT_FALSE(piece_->hasRegisterEvent);
}
