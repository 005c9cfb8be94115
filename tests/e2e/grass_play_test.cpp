// Grass on the shipped boards: level 51 starts with one seed and level 57
// with two, and both are won; grass that fills the board loses by grass,
// whose revive clears every tile for good; a board with grass is drawn.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "board/building/PinPoint.h"
#include "core/Observer.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "tests/support/autoplay_world.h"

namespace {

constexpr int kGrassLevel = 51;
constexpr int kTwoSeedLevel = 57;

class GrassPlayTest : public WindowBoardWorld {
protected:
    // Reads the flags afresh on each call, so call it again after a step that may spread or clear
    // grass. The pointers are borrowed from the controller's list and own nothing.
    std::vector<Vornic::PinPoint*> GrassyHoles() const {
        std::vector<Vornic::PinPoint*> out;
        for (const auto& hole : board_.controller->listPoint)
            if (hole && hole->gameObject()->activeInHierarchy() && hole->isGrass) out.push_back(hole.get());
        return out;
    }
};

} // namespace

TEST_F(GrassPlayTest, TheShippedGrassLevelsStartWithTheirSeedsAndAreWon) {
    for (const auto& [level, seeds] : {std::pair{kGrassLevel, 1u}, std::pair{kTwoSeedLevel, 2u}}) {
        ASSERT_TRUE(run_->Start(level)) << "level " << level;
        run_->Idle(0.2f);
        EXPECT_EQ(GrassyHoles().size(), seeds) << "level " << level;
        EXPECT_EQ(GrassPinManager::Instance()->grassSeedPins.size(), seeds);
        const autoplay::PlayResult result = run_->Play(300.0f);
        EXPECT_EQ(result.outcome, autoplay::Outcome::Won) << "level " << level << " after " << result.moves << " moves";
        // The outcome alone would not show whether a revive was offered on the way to the win.
        EXPECT_EQ(run_->reviveOffers, 0) << "level " << level;
        run_->Clear();
    }
}

TEST_F(GrassPlayTest, GrassFillingTheBoardOffersTheGrassReviveWhichClearsEveryTileForGood) {
    ASSERT_TRUE(run_->Start(kGrassLevel));
    run_->Idle(0.2f);
    std::vector<ELoseBy> causes;
    // Records each cause and answers with a value, never an empty optional, so the length of
    // causes is the number of offers made.
    run_->reviveAnswer = [&causes](ELoseBy why) -> std::optional<float> {
        causes.push_back(why);
        return 30.0f;
    };
    // Every hole but one is locked, those under knots too: the next drop that
    // pulls nothing lets the grass take the last.
    std::vector<Vornic::PinPoint*> open;
    for (const auto& hole : board_.controller->listPoint)
        if (hole && hole->gameObject()->activeInHierarchy() && !hole->isLocked) open.push_back(hole.get());
    ASSERT_GE(open.size(), 2u);
    // The hole left open must hold no knot. Swapping it to the front lets both loops start at 1
    // and skip it: found at index 3, it trades places with index 0, and the former first hole is
    // locked with the rest.
    const auto last = std::find_if(open.begin(), open.end(), [](Vornic::PinPoint* h) { return h->IsEmpty(); });
    ASSERT_NE(last, open.end());
    std::iter_swap(open.begin(), last);
    for (std::size_t i = 1; i < open.size(); ++i) open[i]->SetLock(true, false);
    // Sends the event of a failed pull directly, so no knot has to be moved.
    master::Observer::Notify(master::ObserverName::pull_fail, nullptr, true);
    run_->Idle(0.5f);
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], ELoseBy::GRASS);
    EXPECT_TRUE(GrassyHoles().empty()) << "the revive clears all grass";
    EXPECT_TRUE(GrassPinManager::Instance()->grassPins.empty());

    // Gives grass its room back before the second event; with the holes still locked, an empty
    // result would say less about whether any grass survived.
    for (std::size_t i = 1; i < open.size(); ++i) open[i]->SetLock(false, false);
    master::Observer::Notify(master::ObserverName::pull_fail, nullptr, true);
    run_->Idle(0.5f);
    EXPECT_TRUE(GrassyHoles().empty()) << "no tile is left to spread from";
    EXPECT_EQ(causes.size(), 1u);
}

TEST_F(GrassPlayTest, TheBoardWithGrassIsDrawn) {
    // Set before the renderer is built, so that SDL needs no real display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    // On black, a spot where nothing is drawn fails the green checks below.
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(run_->Start(kTwoSeedLevel));
    run_->Idle(1.0f);
    const std::vector<Vornic::PinPoint*> grassy = GrassyHoles();
    ASSERT_EQ(grassy.size(), 2u);
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "grass.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // Each grassy hole shows the green tile, its corner included (a square tile).
    for (Vornic::PinPoint* hole : grassy)
        for (const glm::vec3& at : {glm::vec3(0.0f), glm::vec3(0.3f, 0.0f, 0.3f)}) {
            const glm::vec3 s = board_.camera->WorldToScreenPoint(hole->position() + at);
            // Screen y grows upwards while pixel rows count from the top, so y = 100 is read from
            // row kHeight - 100.
            const SDL_Color c = renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
            EXPECT_GT(c.g, 100) << "hole " << hole->index;
            // Brightness alone would let white pass: 255 is over 100 but not over 255 + 40. The
            // sum is an int, so it cannot wrap at 255.
            EXPECT_GT(c.g, c.r + 40) << "hole " << hole->index;
            EXPECT_GT(c.g, c.b + 40) << "hole " << hole->index;
        }
}
