// The mouse in the game's window is the finger: a press, a drag and a
// release sent as window events move a knot on the real board.

#include <SDL.h>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "engine/render/Camera.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/WindowEvents.h"
#include "tests/support/autoplay_world.h"
#include "tools/autoplay/BoardPlanner.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace {


SDL_Event Button(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return e;
}

SDL_Event Motion(glm::vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = static_cast<int>(at.y);
    return e;
}

class WindowDragTest : public WindowBoardWorld {
protected:

    // A world point as the window sees it: pixels from the top left.
    glm::vec2 WindowPoint(const glm::vec3& world) const {
        const glm::vec3 s = board_.camera->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(kHeight) - s.y};
    }

    void Frame() { engine_.Step(autoplay::AutoPlayer::kFrame); }

};

} // namespace

TEST_F(WindowDragTest, MouseEventsPickDragAndReleaseAKnot) {
    ASSERT_TRUE(run_->Start(2));
    // The knots' pick colliders grow in during the first second.
    run_->Idle(1.5f);
    autoplay::BoardPlanner planner(*board_.controller);
    const auto move = planner.Choose();
    ASSERT_TRUE(move.has_value());
    Vornic::KnotBase* knot = move->knot;
    Vornic::PinPoint* target = move->hole;
    ASSERT_FALSE(knot->ListPinPoint.empty());
    Vornic::PinPoint* start = knot->ListPinPoint.front().get();

    engine::WindowEvents window(kHeight);
    const glm::vec2 from = WindowPoint(knot->position());
    const glm::vec2 to = WindowPoint(target->position());
    window.Handle(Button(SDL_MOUSEBUTTONDOWN, from));
    Frame();
    // The press picked the knot under the mouse.
    EXPECT_EQ(board_.controller->currentKnot.get(), knot);
    for (int i = 1; i <= 12; ++i) {
        window.Handle(Motion(from + (to - from) * (static_cast<float>(i) / 12.0f)));
        Frame();
    }
    for (int i = 0; i < 10; ++i) {
        window.Handle(Motion(to));
        Frame();
    }
    // The knot followed the mouse over the hole.
    const glm::vec3 held = knot->position();
    EXPECT_LT(glm::distance(glm::vec2(held.x, held.z), glm::vec2(target->position().x, target->position().z)), 0.5f);
    ASSERT_FALSE(board_.controller->ListSelectPinPoint.empty());
    EXPECT_EQ(board_.controller->ListSelectPinPoint.front().get(), target);

    window.Handle(Button(SDL_MOUSEBUTTONUP, to));
    Frame();
    run_->Idle(0.5f);
    // The release ended the drag under the drop rule: the knot sits on the
    // hole (a move) or glided back to where it came from.
    EXPECT_EQ(board_.controller->currentKnot.get(), nullptr);
    ASSERT_EQ(knot->ListPinPoint.size(), 1u);
    if (moves_ == 1) {
        EXPECT_EQ(knot->ListPinPoint.front().get(), target);
        EXPECT_EQ(target->GetKnot(), knot);
        EXPECT_TRUE(start->IsEmpty());
    } else {
        EXPECT_EQ(moves_, 0);
        EXPECT_EQ(knot->ListPinPoint.front().get(), start);
        EXPECT_TRUE(target->IsEmpty());
    }
}
