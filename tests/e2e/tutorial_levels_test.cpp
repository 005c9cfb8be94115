// The tutorial boards of the first drag and the four boosters: each file of
// both sets loads through the game's level loader in place of the level's
// own file and is won by the automatic player; on the first-drag board the
// taught move alone frees a rope.

#include <cstdint>
#include <memory>
#include <string>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/Random.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "mechanics/tutorials/UITutorial.h"
#include "tests/support/autoplay_world.h"

namespace {

class TutorialLevelsTest : public TutorialFileWorld {
protected:

    // Counts by state rather than by list size, so a rope that stays in the list but is no longer
    // active is left out, as is a null entry.
    int ActiveRopes() const {
        int active = 0;
        for (const auto& rope : board_.controller->listRope)
            if (rope && rope->IsActive()) ++active;
        return active;
    }
};

} // namespace

TEST_F(TutorialLevelsTest, EachFirstDragAndBoosterTutorialFileLoadsAndIsWon) {
    for (const bool useNew : {true, false}) {
        for (int tutorial = 1; tutorial <= 5; ++tutorial) {
            SCOPED_TRACE(std::string(useNew ? "New" : "Old") + " Level " + std::to_string(tutorial));
            ChooseTutorialFile(tutorial, useNew);
            std::string bundle;
            // Read separately from the run below, so the file's own rope count can be checked
            // against the board that Start builds.
            const std::shared_ptr<DB_Level> file = DataLevelExtractor::LoadLevel(tutorial, bundle);
            ASSERT_TRUE(file);
            // Seeded before Start so that loading and play draw the same random numbers on every
            // run: tutorial 3 gets 203 in both sets.
            engine::Random::InitState(static_cast<std::uint32_t>(200 + tutorial));
            ASSERT_TRUE(run_->Start(tutorial));
            EXPECT_EQ(board_.controller->listRope.size(), static_cast<std::size_t>(file->ropesdata_size()));
            const autoplay::PlayResult result = run_->Play(300.0f);
            EXPECT_EQ(result.outcome, autoplay::Outcome::Won) << result.moves << " moves";
            // The same run and board serve all ten passes, so each level is cleared before the
            // next file is chosen.
            run_->Clear();
        }
    }
}

TEST_F(TutorialLevelsTest, TheTaughtFirstDragFreesARopeInBothSets) {
    for (const bool useNew : {true, false}) {
        SCOPED_TRACE(useNew ? "New" : "Old");
        ChooseTutorialFile(1, useNew);
        ASSERT_TRUE(run_->Start(1));
        // The two sets place the taught rope and hole at different list indices, while the knot's
        // index on the rope is shared.
        const int rope = useNew ? UITutorial::kStartRopeNew : UITutorial::kStartRopeOld;
        const int hole = useNew ? UITutorial::kStartHoleNew : UITutorial::kStartHoleOld;
        Vornic::KnotBase* knot = board_.controller->listRope[static_cast<std::size_t>(rope)]->Knots()[UITutorial::kStartKnot];
        Vornic::PinPoint* target = board_.controller->listPoint[static_cast<std::size_t>(hole)].get();
        ASSERT_TRUE(target->IsEmpty());
        const int before = ActiveRopes();
        autoplay::AutoPlayer player(*board_.controller, run_->Hooks());
        // Knots' pick colliders grow in during the first second, so an earlier press could miss.
        // The positions for the drag are read after this wait.
        run_->Idle(1.0f);
        player.Drag(knot->position(), target->position());
        // The rope needs time to come off after the drop; counting at once could still find it
        // active.
        run_->Idle(4.0f);
        EXPECT_LT(ActiveRopes(), before) << "the taught move pulls a rope off";
        run_->Clear();
    }
}
