// Bombs and ice on the real board: a bomb that goes off flies up, pauses the
// game and loses the level by bomb; the revive takes its ropes off and
// starts the other bombs again; bombs stand still while the freeze time
// runs; ice counts every strand of a rope that leaves the board; the board
// with bombs and ice is drawn; and a frozen rope lies in its drawn sleeve
// until enough other ropes have left.

#include <algorithm>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include "board/building/CameraManager.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/BuddyRope.h"
#include "board/ropes/CompoundRope.h"
#include "board/ropes/Rope.h"
#include "board/ropes/RopeFreeze.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "flow/EGameState.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/IceKnot.h"
#include "tests/support/autoplay_world.h"

namespace {

// The shipped levels that bring ice, bombs (with ice) and a buddy rope of three strands.
constexpr int kIceLevel = 12;
constexpr int kBombLevel = 20;
constexpr int kThreeStrandLevel = 22;
constexpr int kFrozenRopeLevel = 17;

class BombIcePlayTest : public WindowBoardWorld {
protected:
    // The bombs of the board, shortest countdown first.
    std::vector<BombKnot*> Bombs() const {
        std::vector<BombKnot*> bombs;
        for (Vornic::KnotBase* knot : Knots())
            if (knot->bombKnot) bombs.push_back(knot->bombKnot.get());
        std::sort(bombs.begin(), bombs.end(), [](const BombKnot* a, const BombKnot* b) { return a->totalTime < b->totalTime; });
        return bombs;
    }

    std::vector<IceKnot*> Ice() const {
        std::vector<IceKnot*> ice;
        for (Vornic::KnotBase* knot : Knots())
            if (knot->isFreeze && knot->IceKnot()) ice.push_back(knot->IceKnot());
        return ice;
    }

    std::vector<Vornic::KnotBase*> Knots() const {
        std::vector<Vornic::KnotBase*> knots;
        for (const auto& rope : board_.controller->listRope)
            if (rope)
                for (Vornic::KnotBase* knot : rope->Knots())
                    if (knot && std::find(knots.begin(), knots.end(), knot) == knots.end()) knots.push_back(knot);
        return knots;
    }

    static bool AllGone(const BombKnot& bomb) {
        const auto& ropes = bomb.knot->Ropes();
        return std::none_of(ropes.begin(), ropes.end(), [](const auto& r) { return r && r->IsActive(); });
    }
};

} // namespace

TEST_F(BombIcePlayTest, ABombGoingOffLosesByBombAndTheReviveTakesItsRopesOffAndStartsTheOthersAgain) {
    ASSERT_TRUE(run_->Start(kBombLevel));
    run_->Idle(1.0f);
    std::vector<BombKnot*> bombs = Bombs();
    ASSERT_EQ(bombs.size(), 2u) << "level " << kBombLevel << " ships two bombs";
    BombKnot* first = bombs[0];
    BombKnot* second = bombs[1];
    EXPECT_FLOAT_EQ(first->totalTime, 45.0f);
    EXPECT_FLOAT_EQ(second->totalTime, 80.0f);
    EXPECT_FLOAT_EQ(first->currentTime, 45.0f) << "no countdown before the first pick";
    EXPECT_EQ(first->knot->knotCollider.get(), first->col.get()) << "ropes bump into the bomb";

    std::vector<ELoseBy> causes;
    run_->reviveAnswer = [&causes](ELoseBy why) -> std::optional<float> {
        causes.push_back(why);
        return 30.0f;
    };
    board_.controller->StartTime();
    first->currentTime = 1.0f;
    run_->Idle(1.1f);

    // Gone off: the game pauses, the bomb flies up on the action layer and no second flight starts.
    EXPECT_EQ(first->shownNumber(), 0);
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    ASSERT_TRUE(BombKnot::tweenJump.valid());
    engine::GameObject* flying = nullptr;
    for (const auto& child : first->gameObject()->children())
        if (child->layer() == BombKnot::kActionLayer) flying = child.get();
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(board_.cameras->actionCamera, nullptr);
    EXPECT_TRUE(board_.cameras->actionCamera->gameObject()->activeInHierarchy()) << "the flight is drawn over the screens";
    const float secondBefore = second->currentTime;
    EXPECT_LT(secondBefore, 80.0f);
    run_->Idle(1.3f);
    EXPECT_FLOAT_EQ(second->currentTime, secondBefore) << "the pause stops every countdown";
    EXPECT_FALSE(BombKnot::tweenJump.valid()) << "the flight is over";
    EXPECT_LT(glm::distance(flying->transform()->position(), BombKnot::kFlightEnd), 0.05f);
    EXPECT_FALSE(flying->activeSelf()) << "the flying bomb exploded";
    EXPECT_TRUE(causes.empty()) << "the loss is shown 4 s after the bomb went off";

    run_->Idle(3.0f);
    EXPECT_FALSE(board_.cameras->actionCamera->gameObject()->activeInHierarchy()) << "off with the black panel";
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], ELoseBy::BOMB);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_TRUE(AllGone(*first)) << "the bomb that went off took its ropes with it";
    EXPECT_FALSE(first->isRegister);
    EXPECT_GE(second->currentTime, 79.0f) << "the other bomb counts from its full time again";
    EXPECT_TRUE(second->isRegister);

    // The rest of the level is played to a win, the other bomb defused on the way.
    run_->reviveAnswer = nullptr;
    const autoplay::PlayResult result = run_->Play(200.0f);
    EXPECT_EQ(result.outcome, autoplay::Outcome::Won);
    EXPECT_FALSE(second->isRegister);
    EXPECT_EQ(causes.size(), 1u);
}

TEST_F(BombIcePlayTest, BombsStandStillWhileTheFreezeTimeRuns) {
    ASSERT_TRUE(run_->Start(kBombLevel));
    board_.controller->StartTime();
    board_.controller->SlowTime();
    ASSERT_GT(board_.controller->SlowTimer, 1.5f);
    run_->Idle(1.0f);
    for (BombKnot* bomb : Bombs()) EXPECT_FLOAT_EQ(bomb->currentTime, bomb->totalTime);

    board_.controller->SlowTimer = 0.0f;
    run_->Idle(1.0f);
    for (BombKnot* bomb : Bombs()) EXPECT_NEAR(bomb->currentTime, bomb->totalTime - 1.0f, 0.05f);
}

TEST_F(BombIcePlayTest, IceCountsEveryStrandOfARopeThatLeavesAndBreaksFreeingItsKnot) {
    // The shipped ice level: its knots cannot be picked while iced, and the ice breaks as ropes leave.
    ASSERT_TRUE(run_->Start(kIceLevel));
    ASSERT_EQ(Ice().size(), 2u) << "level " << kIceLevel << " ships two iced knots";
    const autoplay::PlayResult won = run_->Play(200.0f);
    EXPECT_EQ(won.outcome, autoplay::Outcome::Won);
    run_->Clear();

    // A buddy rope of three strands leaving the board takes three off the ice.
    ASSERT_TRUE(run_->Start(kThreeStrandLevel));
    Vornic::BuddyRope* buddy = nullptr;
    Vornic::KnotBase* plain = nullptr;
    for (const auto& rope : board_.controller->listRope) {
        if (auto* found = dynamic_cast<Vornic::BuddyRope*>(rope.get())) buddy = found;
        else if (!plain && rope->Knots().size() == 2) plain = rope->Knots()[0];
    }
    ASSERT_NE(buddy, nullptr);
    ASSERT_EQ(buddy->ActiveRopes().size(), 3u);
    ASSERT_NE(plain, nullptr);
    MechanicPin ice;
    ice.set_isice(true);
    ice.set_icecount(5);
    plain->SetFreeze(&ice);
    ASSERT_NE(plain->IceKnot(), nullptr);
    buddy->Disappear();
    run_->Idle(0.5f);
    ASSERT_NE(plain->IceKnot(), nullptr);
    EXPECT_EQ(plain->IceKnot()->currentCount, 2);
    EXPECT_TRUE(plain->isFreeze);
}

TEST_F(BombIcePlayTest, TheBoardWithBombsAndIceIsDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(run_->Start(kBombLevel));
    board_.controller->StartTime();
    run_->Idle(1.0f);
    ASSERT_EQ(Bombs().size(), 2u);
    ASSERT_EQ(Ice().size(), 1u);
    Bombs()[0]->currentTime = 4.5f;  // one bomb in its red last seconds
    run_->Idle(0.1f);
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "bombs_and_ice.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    auto pixel = [&](const glm::vec3& world) {
        const glm::vec3 s = board_.camera->WorldToScreenPoint(world);
        return renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
    };
    // Each bomb's light dial shows above its digits; the ice over its knot is pale blue.
    for (BombKnot* bomb : Bombs()) {
        const SDL_Color dial = pixel(bomb->transform()->position() + glm::vec3(0.0f, 0.2f, 0.15f));
        EXPECT_GT(dial.r + dial.g + dial.b, 3 * 180) << "bomb of " << bomb->totalTime << " s";
    }
    // The red warning ring of the bomb in its last seconds.
    const SDL_Color ring = pixel(Bombs()[0]->transform()->position() + glm::vec3(0.375f, 0.0f, 0.0f));
    EXPECT_GT(ring.r, 150);
    EXPECT_LT(ring.g, 100);
    const SDL_Color ice = pixel(Ice()[0]->transform()->position() + glm::vec3(0.2f, 0.2f, 0.2f));
    EXPECT_GT(ice.b, 150);
    EXPECT_GE(ice.b, ice.r);
}

TEST_F(BombIcePlayTest, AFrozenRopeLiesInItsDrawnSleeveUntilTwoOtherRopesHaveLeft) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(run_->Start(kFrozenRopeLevel));
    run_->Idle(1.5f);
    Vornic::Rope* frozen = nullptr;
    for (const auto& rope : board_.controller->listRope)
        if (auto* plain = dynamic_cast<Vornic::Rope*>(rope.get()); plain && plain->ropeFreeze()) frozen = plain;
    ASSERT_NE(frozen, nullptr) << "level " << kFrozenRopeLevel << " ships a frozen rope";
    Vornic::RopeFreeze* sleeve = frozen->ropeFreeze();
    EXPECT_EQ(sleeve->totalCount, 2);
    EXPECT_FALSE(frozen->listAttachment().empty()) << "pinned in place";
    // The sleeve is a band along the rope in its full look.
    ASSERT_NE(sleeve->meshFilter.get(), nullptr);
    ASSERT_NE(sleeve->meshFilter->sharedMesh, nullptr);
    EXPECT_GT(sleeve->meshFilter->sharedMesh->triangles.size(), 6u);
    ASSERT_FALSE(sleeve->materialIce.empty());
    EXPECT_EQ(sleeve->shownMaterial(), sleeve->materialIce.back().get());
    EXPECT_EQ(sleeve->meshRenderer->material(), sleeve->materialIce.back().get());

    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "frozen_rope.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // Over the rope's middle the ice shows pale blue.
    const glm::vec3 s = board_.camera->WorldToScreenPoint(frozen->middlePoint());
    const SDL_Color ice = renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
    EXPECT_GT(ice.b, 150);
    EXPECT_GE(ice.b, ice.r);

    // Played out, the ice breaks after two other ropes and the level is won.
    const autoplay::PlayResult won = run_->Play(200.0f);
    EXPECT_EQ(won.outcome, autoplay::Outcome::Won);
    EXPECT_EQ(frozen->ropeFreeze(), nullptr);
}

TEST_F(BombIcePlayTest, ABombOnTheSharedKnotOfARopeOfTwoStrandsTakesTheWholeRopeOffOnce) {
    constexpr int kSharedKnotLevel = 18;
    ASSERT_TRUE(run_->Start(kSharedKnotLevel));
    Vornic::AbsRope* whole = nullptr;
    for (const auto& rope : board_.controller->listRope)
        if (auto* compound = dynamic_cast<Vornic::CompoundRope*>(rope.get())) whole = compound;
    ASSERT_NE(whole, nullptr);
    // The knot both strands end on.
    Vornic::KnotBase* shared = nullptr;
    for (Vornic::KnotBase* knot : whole->Knots())
        if (knot && knot->Ropes().size() == 2) shared = knot;
    ASSERT_NE(shared, nullptr);
    MechanicPin bomb;
    bomb.set_isboom(true);
    bomb.set_timeboom(1);
    shared->SetBomb(&bomb);
    ASSERT_TRUE(shared->bombKnot);

    std::vector<Vornic::AbsRope*> pulls;
    const engine::EventToken token = Vornic::AbsRope::OnRopePull.Subscribe([&pulls, whole](Vornic::AbsRope* r) {
        if (r == whole || r->ParentRope() == whole) pulls.push_back(r);
    });
    run_->reviveAnswer = [](ELoseBy) -> std::optional<float> { return 30.0f; };
    board_.controller->StartTime();
    run_->Idle(6.0f);
    Vornic::AbsRope::OnRopePull.Unsubscribe(token);
    EXPECT_EQ(run_->reviveOffers, 1);
    EXPECT_FALSE(whole->IsActive());
    ASSERT_EQ(pulls.size(), 2u) << "each strand leaves once";
    EXPECT_NE(pulls[0], pulls[1]);
    for (Vornic::AbsRope* strand : pulls) EXPECT_EQ(strand->ParentRope(), whole);
}
