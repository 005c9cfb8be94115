// The bomb and the ice of a knot, on the game's own templates: a bomb turns
// red below six seconds and calms down again on a revive (its text stays
// red); ice loses an even share of its fragments per rope that leaves the
// board, the last pull hiding whatever is left, and a negative count reads
// as none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotModels.h"
#include "board/knots/SegmentDigits.h"
#include "board/ropes/AbsRope.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/IceKnot.h"
#include "tests/support/Sandbox.h"

namespace {

// One frame at 60 per second, so 15 frames make a quarter of a second.
constexpr float kFrame = 1.0f / 60.0f;

class BombIceKnotTest : public SandboxTest {
protected:
    // Builds a bomb from the game's template and starts it on the given seconds. The game object
    // goes into made_, so TearDown destroys it and a test must not.
    BombKnot* MakeBomb(float seconds) {
        auto* bomb = engine::Instantiate<BombKnot>(Vornic::KnotModels::Bomb("TestBomb", 0, 0.35f), nullptr);
        bomb->Initialize(seconds, nullptr);
        made_.emplace_back(bomb->gameObject());
        return bomb;
    }

    // Destroys at once what the test made, skipping an entry whose object is already gone.
    void TearDown() override {
        for (auto& object : made_)
            if (object) engine::Object::DestroyImmediate(object.get());
    }

    // Asks the rope animator for its current state by name, so a renamed state in the template
    // breaks these tests.
    static bool Fire(BombKnot& bomb) {
        return bomb.animatorRope->GetCurrentAnimatorStateInfo().IsName("Fire");
    }
    // Compares with the bomb's own red field, so the check holds whatever shade that field has.
    static bool Red(const BombKnot& bomb) { return bomb.txtTime->color() == bomb._colorRed; }

    std::vector<engine::Ref<engine::GameObject>> made_;
};

TEST_F(BombIceKnotTest, ABombOfFiveStartsRedAndOneOfSixTurnsRedWhenItShowsFive) {
    BombKnot* five = MakeBomb(5.0f);
    EXPECT_EQ(five->txtTime->text(), "5");
    EXPECT_TRUE(Red(*five));
    EXPECT_TRUE(five->isPulsing());
    EXPECT_TRUE(Fire(*five));
    EXPECT_TRUE(five->fxNotice->gameObject()->activeSelf());
    EXPECT_EQ(five->audioSource->clip, five->mediumClip);

    // Six is the first whole number that still counts as calm, so this bomb starts green with its
    // notice effect off.
    BombKnot* six = MakeBomb(6.0f);
    EXPECT_EQ(six->txtTime->text(), "6");
    EXPECT_EQ(six->txtTime->color(), six->_colorGreen);
    EXPECT_FALSE(six->isPulsing());
    EXPECT_FALSE(six->fxNotice->gameObject()->activeSelf());

    // A countdown step of 0.5 s still shows 6; the next one shows 5 and turns it red.
    Vornic::AbsLevelController::UpdateTime.Raise(-0.5f);
    // The raised value is added to the time left: 6.0 - 0.5 = 5.5, which is still shown as 6. The
    // second raise gives 5.0, shown as 5, and the change of the shown number brings the red text
    // and the pulse.
    EXPECT_EQ(six->shownNumber(), 6);
    EXPECT_FALSE(six->isPulsing());
    Vornic::AbsLevelController::UpdateTime.Raise(-0.5f);
    EXPECT_EQ(six->txtTime->text(), "5");
    EXPECT_TRUE(Red(*six));
    EXPECT_TRUE(six->isPulsing());
    EXPECT_TRUE(six->audioSource->isPlaying()) << "the ticking starts with the countdown";
    // The dial pulses.
    engine_.RunFrames(15, kFrame);
    // The scale is caught in mid-pulse, so the check asks only for clear growth over 1 and not for
    // an exact size.
    EXPECT_GT(six->clockTF->localScale().x, 1.05f);
    // The digits on the board show the number in the text's colour.
    engine_.RunFrames(1, kFrame);
    const auto* digits = six->txtTime->gameObject()->GetComponentInChildren<Vornic::SegmentDigits>(true);
    ASSERT_NE(digits, nullptr);
    // A one-digit number lights the first digit and leaves the second one off.
    EXPECT_TRUE(digits->digits[0]->gameObject()->activeSelf());
    EXPECT_FALSE(digits->digits[1]->gameObject()->activeSelf());
}

TEST_F(BombIceKnotTest, ARevivedCountingBombStartsAgainCalmButKeepsItsRedText) {
    BombKnot* bomb = MakeBomb(8.0f);
    // 8 - 4 leaves 4 seconds, below the limit of six, so the bomb is already counting in red when
    // the revive comes.
    Vornic::AbsLevelController::UpdateTime.Raise(-4.0f);
    ASSERT_TRUE(bomb->isPulsing());
    engine_.RunFrames(10, kFrame);

    Vornic::AbsLevelController::ReviveTime.Raise(30.0f);
    // The 30 raised with the revive is not added to the bomb's time: it goes back to the 8 seconds
    // it was initialized with, not to 4 + 30 = 34.
    EXPECT_FLOAT_EQ(bomb->currentTime, 8.0f);
    EXPECT_EQ(bomb->txtTime->text(), "8");
    EXPECT_FALSE(bomb->isPulsing());
    // No frame runs between the revive and this check, so the dial must be back at its plain size
    // at once and not glide there.
    EXPECT_FLOAT_EQ(bomb->clockTF->localScale().x, 1.0f);
    EXPECT_EQ(bomb->audioSource->clip, bomb->slowClip);
    EXPECT_FALSE(bomb->fxNotice->gameObject()->activeSelf());
    EXPECT_TRUE(bomb->animatorRope->GetCurrentAnimatorStateInfo().IsName("Recover"));
    EXPECT_TRUE(Red(*bomb)) << "only the start colours the text green";

    // A defused bomb hears no more countdown.
    bomb->RemoveListener();
    // A bomb that still listened would drop to 5 here.
    Vornic::AbsLevelController::UpdateTime.Raise(-3.0f);
    EXPECT_FLOAT_EQ(bomb->currentTime, 8.0f);
}

// Ice with `fragments` pieces of its own, on no knot.
class IceFragmentsTest : public BombIceKnotTest {
protected:
    // Makes bare ice from empty objects. The fragments are added before Initialize, so the full
    // list is there when the ice is set up, and they are children of the ice, so only the parent
    // is kept in made_.
    IceKnot* MakeIce(int fragments, int count) {
        engine::GameObject* go = engine::GameObject::Create("Ice");
        made_.emplace_back(go);
        auto* ice = go->AddComponent<IceKnot>();
        for (int k = 0; k < fragments; ++k)
            ice->fragments.emplace_back(engine::GameObject::Create("Fragment" + std::to_string(k), go->transform()));
        ice->Initialize(count, nullptr);
        return ice;
    }

    // Draws the fragments in list order, '#' for one still active and '.' for a hidden one, so a
    // failure shows which pieces are wrong.
    static std::string Shown(const IceKnot& ice) {
        std::string shown;
        for (const auto& piece : ice.fragments) shown += piece->activeSelf() ? '#' : '.';
        return shown;
    }

    // Raises the event of a rope leaving the board. The rope is null because the ice only has to
    // count the event.
    static void Pull() { Vornic::AbsRope::OnRopePullComplete.Raise(nullptr); }
};

TEST_F(IceFragmentsTest, EachPullHidesAnEvenShareAndTheLastPullHidesTheRest) {
    struct Case {
        int fragments;
        std::vector<std::string> afterEachPull;
    };
    // With three pulls, 9 fragments go 3, 3 and 3. Ten do not divide evenly: 10 / 3 gives a share
    // of 3, so the first two pulls hide 3 each and the last one hides the remaining 4.
    const std::vector<Case> cases{
        {9, {"...######", "......###", "........."}},
        {10, {"...#######", "......####", ".........."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragments);
        IceKnot* ice = MakeIce(c.fragments, 3);
        // This ice has no counter text, so setting it up and pulling must both work without one.
        EXPECT_EQ(ice->txtCount.get(), nullptr);
        for (std::size_t pull = 0; pull < c.afterEachPull.size(); ++pull) {
            Pull();
            EXPECT_EQ(Shown(*ice), c.afterEachPull[pull]) << "after pull " << pull + 1;
            // The count starts at 3 and falls by one per pull: 2, 1, 0.
            EXPECT_EQ(ice->currentCount, 2 - static_cast<int>(pull));
        }
        // Broken ice hears no more pulls.
        EXPECT_FALSE(ice->isRegister);
        // A fourth pull must leave the count at 0 and not take it to -1.
        Pull();
        EXPECT_EQ(ice->currentCount, 0);
    }
}

// A total of 0 leaves nothing to divide the fragments by, so the first pull has to act as the last
// one and hide all 12.
TEST_F(IceFragmentsTest, IceOfNoPullsOrANegativeCountBreaksAtTheFirstPull) {
    for (const int count : {0, -4}) {
        SCOPED_TRACE(count);
        // The capture must exist before the ice is made, because the message comes while it is
        // initialized.
        engine::LogCapture logs;
        IceKnot* ice = MakeIce(12, count);
        EXPECT_EQ(ice->totalCount, 0);
        // Only the negative count may log; a count of 0 is valid and stays quiet.
        EXPECT_EQ(logs.Contains("is negative; it is read as 0"), count < 0);
        Pull();
        EXPECT_EQ(Shown(*ice), std::string(12, '.'));
        EXPECT_FALSE(ice->isRegister);
    }
}

TEST_F(IceFragmentsTest, TheGamesIceTemplatesShowTheirCounter) {
    auto* single = engine::Instantiate<IceKnot>(Vornic::KnotModels::Ice("TestIce"), nullptr);
    made_.emplace_back(single->gameObject());
    single->Initialize(4, nullptr);
    // The fragments come with the template here, and none are added by hand.
    EXPECT_EQ(static_cast<int>(single->fragments.size()), Vornic::KnotModels::kIceFragments);
    ASSERT_NE(single->txtCount.get(), nullptr);
    EXPECT_EQ(single->txtCount->text(), "4");
    Pull();
    EXPECT_EQ(single->txtCount->text(), "3");
    // 12 fragments over a count of 4 give a share of 3, so one pull leaves 9 showing.
    EXPECT_EQ(Shown(*single), "...#########");

    // The bar ice is never initialized: these checks read what the template itself carries, a set
    // of pieces for each of its two holes.
    auto* bar = engine::Instantiate<IceKnot>(Vornic::KnotModels::MultiIce("TestBarIce", {1.8f, 0.6f, 0.8f}), nullptr);
    made_.emplace_back(bar->gameObject());
    EXPECT_EQ(static_cast<int>(bar->fragments.size()), 2 * Vornic::KnotModels::kMultiIcePiecesPerHole);
    EXPECT_TRUE(bar->fixPosFX);
}

} // namespace
