// The touch input on a real little board: picking a knot, dragging it over
// the holes and the drop rule that decides whether it moves or glides back.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/board/level_handle_select_world.h"

using Vornic::KnotBase;
using Vornic::PinPoint;

namespace {

// Rope A runs from an anchor knot at (-2, 0, 0) to the dragged knot at
// (-0.2, 0, 0); a free hole waits at (0.8, 0, 0), within the rope's reach.
class LevelHandleSelectTest : public SelectWorld {
protected:
    void SetUp() override {
        SelectWorld::SetUp();
        a = String("A", kAnchorAt, kKnotAt);
        own = a.second->ListPinPoint.at(0).get();
        target = AddHole(kTargetAt);
        Seconds(1.2f);  // the ropes settle and the knot colliders grow in
    }

    static constexpr glm::vec3 kAnchorAt{-2.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kKnotAt{-0.2f, 0.0f, 0.0f};
    static constexpr glm::vec3 kTargetAt{0.8f, 0.0f, 0.0f};

    Strung a;
    PinPoint* own = nullptr;
    PinPoint* target = nullptr;
};

TEST_F(LevelHandleSelectTest, PickDragAndDropOnAFreeHoleMovesTheKnot) {
    KnotBase* knot = a.second;
    ASSERT_FALSE(controller->IsStarted);

    PressAt(knot->position());
    EXPECT_EQ(controller->currentKnot.get(), knot);
    EXPECT_EQ(input->currentKnot.get(), knot);
    EXPECT_EQ(selected, (std::vector<KnotBase*>{knot}));
    EXPECT_TRUE(controller->IsStarted) << "the first pick starts the level clock";
    EXPECT_EQ(scans->stops, 1) << "a running free-rope scan is stopped at the pick";
    EXPECT_TRUE(a.rope->IsSelected()) << "the knot's ropes are lifted";
    EXPECT_TRUE(Highlighted(own));

    MoveTo(kTargetAt);
    EXPECT_NEAR(glm::distance(XZ(knot->position()), XZ(kTargetAt)), 0.0f, 0.15f) << "the knot follows the pointer";
    EXPECT_NEAR(knot->position().y, 0.5f, 1e-4f) << "lifted while dragged";
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{target}));
    EXPECT_TRUE(Highlighted(target));
    EXPECT_FALSE(Highlighted(own)) << "the hole left behind loses its light";
    EXPECT_EQ(controller->moves, 0);

    Release();
    EXPECT_EQ(controller->moves, 1);
    EXPECT_EQ(knotMoved, 1);
    EXPECT_EQ(released, (std::vector<KnotBase*>{knot}));
    EXPECT_EQ(selected, (std::vector<KnotBase*>{knot, nullptr}));
    EXPECT_EQ(controller->currentKnot.get(), nullptr);
    EXPECT_TRUE(controller->ListSelectPinPoint.empty());
    EXPECT_FLOAT_EQ(input->touchKnotTime, 0.0f);
    ASSERT_EQ(knot->ListPinPoint.size(), 1u);
    EXPECT_EQ(knot->ListPinPoint[0].get(), target);
    EXPECT_EQ(target->GetKnot(), knot);
    EXPECT_EQ(own->GetKnot(), nullptr);
    EXPECT_FALSE(Highlighted(target));

    Seconds(0.5f);
    EXPECT_NEAR(glm::distance(knot->position(), kTargetAt), 0.0f, 1e-3f) << "settled on the new hole";
    EXPECT_FALSE(a.rope->IsSelected());
}

} // namespace

namespace {

// A refused drop: how the board is arranged before the knot is dropped on
// the target hole.
struct RefusedDrop {
    const char* name;
    void (*arrange)(PinPoint* target);
};

void PrintTo(const RefusedDrop& drop, std::ostream* os) { *os << drop.name; }

class RefusedDropTest : public LevelHandleSelectTest, public ::testing::WithParamInterface<RefusedDrop> {};

} // namespace

TEST_P(RefusedDropTest, KnotGlidesBackToItsOwnHole) {
    GetParam().arrange(target);
    KnotBase* knot = a.second;
    DragAndDrop(knot, kTargetAt);
    EXPECT_EQ(selected, (std::vector<KnotBase*>{knot, nullptr}));
    EXPECT_EQ(controller->moves, 0);
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(controller->currentKnot.get(), nullptr);
    ASSERT_EQ(knot->ListPinPoint.size(), 1u);
    EXPECT_EQ(knot->ListPinPoint[0].get(), own);
    EXPECT_EQ(own->GetKnot(), knot);
    EXPECT_NE(target->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-3f);
    EXPECT_FALSE(Highlighted(target));
    EXPECT_FALSE(Highlighted(own));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, RefusedDropTest,
    ::testing::Values(
        RefusedDrop{"HeldByAnotherKnot",
                    [](PinPoint* target) {
                        auto* other = engine::GameObject::Create("Other")->AddComponent<Vornic::Knot>();
                        target->PlaceKnot(other);
                    }},
        RefusedDrop{"Locked", [](PinPoint* target) { target->SetLock(true, false); }},
        // The knot stays within the rope's reach (no clamp holds it) but the
        // rope is longer than its maximum at the release.
        RefusedDrop{"RopeOverMaximumLength", [](PinPoint*) { Vornic::AbsRope::MAX_LENGTH = 2.9f; }}),
    [](const ::testing::TestParamInfo<RefusedDrop>& drop) { return std::string(drop.param.name); });

TEST_F(LevelHandleSelectTest, ReleaseOverItsOwnHoleCountsAsAMove) {
    KnotBase* knot = a.second;
    PressAt(knot->position());
    MoveTo(kKnotAt + glm::vec3(0.05f, 0.0f, 0.0f), 2, 2);
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{own}));
    EXPECT_FALSE(Highlighted(target));
    Release();
    Seconds(0.5f);
    EXPECT_EQ(controller->moves, 1);
    EXPECT_EQ(released, (std::vector<KnotBase*>{knot}));
    EXPECT_EQ(own->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-3f);
    EXPECT_FALSE(Highlighted(own));
}

TEST_F(LevelHandleSelectTest, OffEveryHoleTheLastHoveredHoleStillTakesTheKnot) {
    KnotBase* knot = a.second;
    const glm::vec3 empty = kTargetAt + glm::vec3(0.0f, 0.0f, 1.1f);
    PressAt(knot->position());
    MoveTo(kTargetAt);
    MoveTo(empty);
    EXPECT_GT(glm::distance(XZ(knot->position()), XZ(kTargetAt)), 0.8f) << "away from every hole";
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{target}));
    Release();
    Seconds(0.5f);
    EXPECT_EQ(controller->moves, 1);
    EXPECT_EQ(target->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kTargetAt), 0.0f, 1e-3f);

    // Straight off the own hole into empty board: it goes back and counts.
    DragAndDrop(knot, kTargetAt + glm::vec3(0.0f, 0.0f, -1.1f));
    EXPECT_EQ(controller->moves, 2);
    EXPECT_EQ(target->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kTargetAt), 0.0f, 1e-3f);
}

TEST_F(LevelHandleSelectTest, ClosedInputPicksNothingAndFreezesADrag) {
    KnotBase* knot = a.second;
    controller->canSelect = false;
    PressAt(knot->position());
    MoveTo(kTargetAt, 4, 4);
    Release();
    EXPECT_EQ(controller->currentKnot.get(), nullptr);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(controller->IsStarted);
    EXPECT_EQ(scans->stops, 0);
    EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-4f);

    // A drag under way stands still while input is closed ...
    controller->canSelect = true;
    PressAt(knot->position());
    MoveTo(kTargetAt);
    controller->canSelect = false;
    const glm::vec3 frozenAt = knot->position();
    MoveTo(kTargetAt + glm::vec3(0.0f, 0.0f, 1.5f));
    Release();
    Step(5);
    EXPECT_EQ(knot->position(), frozenAt);
    EXPECT_EQ(controller->currentKnot.get(), knot) << "the release was not seen";
    EXPECT_EQ(controller->moves, 0);
    // ... and ends with the move rule at the first open frame.
    controller->canSelect = true;
    Step(1);
    EXPECT_EQ(controller->currentKnot.get(), nullptr);
    EXPECT_EQ(controller->moves, 1);
    EXPECT_EQ(target->GetKnot(), knot);
}

TEST_F(LevelHandleSelectTest, KnotLetGoWhileInputWasClosedIsDroppedBeforeTheNextPick) {
    KnotBase* knot = a.second;
    PressAt(knot->position());
    MoveTo(kTargetAt);
    controller->canSelect = false;
    Release();
    // The next press comes in the first open frame: the knot let go over
    // the free hole moves there first, then the new knot is picked.
    controller->canSelect = true;
    PressAt(a.first->position());
    EXPECT_EQ(controller->moves, 1);
    EXPECT_EQ(target->GetKnot(), knot);
    EXPECT_EQ(controller->currentKnot.get(), a.first);
    EXPECT_EQ(selected, (std::vector<KnotBase*>{knot, nullptr, a.first}));
    Release();
    Seconds(0.5f);
    EXPECT_NEAR(glm::distance(knot->position(), kTargetAt), 0.0f, 1e-3f);
}

TEST_F(LevelHandleSelectTest, FrozenLockedOrSpentKnotsPickNothingAndHideTheHoleBelow) {
    // The knot's own hole is locked too: a press that fell through to the
    // hole test would offer to unlock it.
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 1);
    LoadUnlockPopup();
    own->isLocked = true;
    KnotBase* knot = a.second;
    const std::pair<const char*, bool KnotBase::*> flags[] = {
        {"frozen", &KnotBase::isFreeze}, {"locked", &KnotBase::isLocked}, {"spent", &KnotBase::isActive}};
    for (const auto& [name, flag] : flags) {
        SCOPED_TRACE(name);
        const bool before = knot->*flag;
        knot->*flag = !before;
        PressAt(knot->position());
        MoveTo(kTargetAt, 4, 4);
        Release();
        knot->*flag = before;
        EXPECT_EQ(controller->currentKnot.get(), nullptr);
        EXPECT_TRUE(selected.empty());
        EXPECT_FALSE(controller->IsStarted);
        EXPECT_EQ(pauses, 0);
        EXPECT_EQ(ui->GetPopupActive<UIUnlockSlotPopup>(), nullptr);
        EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-4f);
    }
}

TEST_F(LevelHandleSelectTest, DragCancelledOutsideTheBoardOrOverTheInterface) {
    KnotBase* knot = a.second;
    const glm::vec3 farSide = kKnotAt + glm::vec3(0.0f, 0.0f, 3.0f);
    controller->bounds = engine::Bounds{glm::vec3(0.0f), glm::vec3(1.5f, 5.0f, 1.5f)};
    PressAt(knot->position());
    MoveTo(farSide);
    EXPECT_EQ(controller->currentKnot.get(), nullptr) << "cancelled while the pointer is still down";
    EXPECT_EQ(selected, (std::vector<KnotBase*>{knot, nullptr}));
    // Coming back over a free hole and letting go there changes nothing.
    MoveTo(kTargetAt);
    Release();
    Seconds(0.5f);
    EXPECT_EQ(controller->moves, 0);
    EXPECT_EQ(own->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-3f);

    controller->bounds = engine::Bounds{glm::vec3(0.0f), glm::vec3(4.0f, 5.0f, 4.0f)};
    AddTopPanel();
    selected.clear();
    PressAt(knot->position());
    MoveTo(kTargetAt);
    ASSERT_EQ(controller->currentKnot.get(), knot);
    MoveToScreen({540.0f, 1850.0f}, 4, 2);
    EXPECT_EQ(controller->currentKnot.get(), nullptr);
    EXPECT_EQ(selected, (std::vector<KnotBase*>{knot, nullptr}));
    Release();
    Seconds(0.5f);
    EXPECT_EQ(controller->moves, 0);
    EXPECT_EQ(own->GetKnot(), knot);
}

TEST_F(LevelHandleSelectTest, RopeAtItsLimitCancelsOverAForeignHoleOnly) {
    // The knot is held at 2.5 from the anchor, short of the target hole at
    // 2.8 but over it, and the stretched rope is past its maximum.
    Vornic::AbsRope::RADIUS = 2.5f;
    Vornic::AbsRope::MAX_LENGTH = 2.6f;
    KnotBase* knot = a.second;
    PressAt(knot->position());
    MoveTo(kTargetAt + glm::vec3(0.3f, 0.0f, 0.0f), 10, 0);
    Step(10);
    EXPECT_EQ(controller->currentKnot.get(), nullptr) << "cancelled over the target hole";
    Release();
    Seconds(0.5f);
    EXPECT_EQ(controller->moves, 0);
    EXPECT_EQ(own->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-3f);

    // Pulled just as hard away from every hole, only its own hole is
    // hovered: the drag goes on, and the overstretched rope refuses the
    // drop at the release.
    PressAt(knot->position());
    MoveTo(kKnotAt + glm::vec3(0.0f, 0.0f, 3.0f), 10, 30);
    EXPECT_TRUE(a.rope->CheckMaxLength());
    EXPECT_EQ(controller->currentKnot.get(), knot);
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{own}));
    Release();
    Seconds(0.5f);
    EXPECT_EQ(controller->moves, 0);
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(own->GetKnot(), knot);
    EXPECT_NEAR(glm::distance(knot->position(), kKnotAt), 0.0f, 1e-3f);
}

TEST_F(LevelHandleSelectTest, TappingALockedHoleOffersToUnlockIt) {
    target->SetLock(true, false);
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 1);
    LoadUnlockPopup();

    PressAt(kTargetAt);
    Release();
    EXPECT_EQ(pauses, 1);
    UIUnlockSlotPopup* popup = ui->GetPopupActive<UIUnlockSlotPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->callBack);
    EXPECT_EQ(controller->currentKnot.get(), nullptr);
    EXPECT_FALSE(controller->IsStarted) << "a hole tap does not start the clock";
    popup->callBack(true);  // paid for
    popup->Hide();
    EXPECT_FALSE(target->isLocked);
    EXPECT_EQ(resumes, 1);
    Seconds(0.5f);
    EXPECT_FALSE(target->lockObj->activeSelf());

    // Closing without paying resumes and keeps the lock.
    target->SetLock(true, false);
    PressAt(kTargetAt);
    Release();
    popup = ui->GetPopupActive<UIUnlockSlotPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Hide();
    EXPECT_TRUE(target->isLocked);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 2);

    // A knot dropped on it glides back and the offer opens once.
    DragAndDrop(a.second, kTargetAt);
    EXPECT_EQ(pauses, 3);
    EXPECT_NE(ui->GetPopupActive<UIUnlockSlotPopup>(), nullptr);
    EXPECT_EQ(controller->moves, 0);
    EXPECT_EQ(own->GetKnot(), a.second);
}

TEST_F(LevelHandleSelectTest, NoUnlockOfferOnGrassWhenSwitchedOffOrWithoutThePopup) {
    target->SetLock(true, false);
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 1);
    {
        // The popup's template is not loaded: one warning, and the game is
        // not left paused.
        engine::LogCapture log;
        PressAt(kTargetAt);
        Release();
        EXPECT_EQ(pauses, 1);
        EXPECT_EQ(resumes, 1);
        int lines = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warning && line.text.find("unlock popup") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(target->isLocked);
    }
    LoadUnlockPopup();
    target->isGrass = true;
    PressAt(kTargetAt);
    Release();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ui->GetPopupActive<UIUnlockSlotPopup>(), nullptr);
    target->isGrass = false;

    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 0);
    PressAt(kTargetAt);
    Release();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ui->GetPopupActive<UIUnlockSlotPopup>(), nullptr);
}

namespace {

// A knot over two holes side by side on X: its attachment points are two
// children half a unit either side of its centre.
class TwinKnot : public Vornic::Knot {
    COMPONENT(, TwinKnot)
public:
    std::vector<engine::Transform*> points;
    std::vector<engine::Transform*> GetAttachments() override { return points; }
};

class TwinKnotTest : public SelectWorld {
protected:
    void SetUp() override {
        SelectWorld::SetUp();
        leftOwn = AddHole({-0.5f, 0.0f, 2.0f});
        rightOwn = AddHole({0.5f, 0.0f, 2.0f});
        left = AddHole({-0.5f, 0.0f, 1.0f});
        right = AddHole({0.5f, 0.0f, 1.0f});
        engine::GameObject* go = engine::GameObject::Create("Twin", solver->transform());
        go->transform()->set_position({0.0f, 0.0f, 2.0f});
        twin = go->AddComponent<TwinKnot>();
        for (float x : {-0.5f, 0.5f}) {
            engine::Transform* point = engine::GameObject::Create("Point", go->transform())->transform();
            point->set_localPosition({x, 0.0f, 0.0f});
            twin->points.push_back(point);
        }
        twin->SetSmooth();
        twin->isActive = true;
        GiveModel(twin);
        std::vector<PinPoint*> holes{leftOwn, rightOwn};
        twin->SetPoints(&holes, false);
        Step(1);
    }

    TwinKnot* twin = nullptr;
    PinPoint* leftOwn = nullptr;
    PinPoint* rightOwn = nullptr;
    PinPoint* left = nullptr;
    PinPoint* right = nullptr;
};

} // namespace

TEST_F(TwinKnotTest, EveryPointMustHoverAFreeHole) {
    PressAt(twin->position());
    MoveTo({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{left, right}));
    EXPECT_TRUE(Highlighted(left));
    EXPECT_TRUE(Highlighted(right));
    Release();
    EXPECT_EQ(controller->moves, 1);
    ASSERT_EQ(twin->ListPinPoint.size(), 2u);
    EXPECT_EQ(twin->ListPinPoint[0].get(), left);
    EXPECT_EQ(twin->ListPinPoint[1].get(), right);
    EXPECT_EQ(leftOwn->GetKnot(), nullptr);
    EXPECT_EQ(right->GetKnot(), twin);
}

TEST_F(TwinKnotTest, OnePointOverALockedHoleRefusesTheDropAndOffersOnce) {
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 1);
    LoadUnlockPopup();
    right->SetLock(true, false);
    PressAt(twin->position());
    MoveTo({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{left, right}));
    EXPECT_TRUE(Highlighted(left));
    EXPECT_FALSE(Highlighted(right)) << "a locked hole is not lit";
    Release();
    EXPECT_EQ(controller->moves, 0);
    EXPECT_EQ(pauses, 1);
    EXPECT_NE(ui->GetPopupActive<UIUnlockSlotPopup>(), nullptr);
    ASSERT_EQ(twin->ListPinPoint.size(), 2u);
    EXPECT_EQ(twin->ListPinPoint[0].get(), leftOwn);
    EXPECT_EQ(left->GetKnot(), nullptr);

    // Both points over one hole is no drop either.
    ui->GetPopupActive<UIUnlockSlotPopup>()->Hide();
    Seconds(0.5f);
    twin->transform()->set_position({0.0f, 0.0f, 2.0f});
    twin->points[1]->set_localPosition({-0.5f, 0.0f, 0.0f});
    PressAt(twin->position());
    MoveTo({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Hovered(), (std::vector<PinPoint*>{left}));
    Release();
    EXPECT_EQ(controller->moves, 0);
    EXPECT_EQ(twin->ListPinPoint[0].get(), leftOwn);
}
