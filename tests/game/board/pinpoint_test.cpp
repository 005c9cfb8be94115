/*
 * Takes a hole through its life: handed out by the pool, initialised, occupied by knots,
 * highlighted, flipped or faded, and released for reuse. The pool hands the same object out again,
 * so what one level leaves on a hole must be undone by the release or by the next Initialize.
 * PlaceKnot drives the colour mode: it stores the knot, raises OnKnotPlaced and starts the wave
 * when the colour of the knot's rope equals the hole's idColor. A ModelPoint reacts to the same
 * placements with an id of its own.
 */
#include <gtest/gtest.h>

#include "board/building/ModelPoint.h"
#include "board/building/PinPoint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "flow/GameManager.h"
#include "tests/game/board/KnotWorld.h"

using Vornic::PinPoint;

namespace {

class PinPointHoleTest : public KnotWorld {
protected:
    // Sprites and highlight are added the first time a hole is seen and stay on it through the
    // pool; a second set would leave stray children behind. Initialize runs on a reused hole as
    // well, which is where the flip is reset.
    PinPoint* Take() {
        PinPoint* hole = pool_->Pool().Get();
        if (!hole->spriteRenderer) {
            hole->spriteRenderer =
                engine::GameObject::Create("Sprite", hole->transform())->AddComponent<engine::SpriteRenderer>();
            hole->spriteRenHolder =
                engine::GameObject::Create("Ring", hole->transform())->AddComponent<engine::SpriteRenderer>();
            hole->highlightObj = engine::GameObject::Create("Highlight", hole->transform());
        }
        hole->Initialize(1);
        return hole;
    }
    static float SpriteY(PinPoint* hole) { return hole->spriteRenderer->transform()->localPosition().y; }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
};

} // namespace

// True negates the offset, so it goes 0.01, -0.01, 0.01, and canFlipBooster is true while the
// sprite is below. False leaves an unflipped hole at 0.01.
TEST_F(PinPointHoleTest, FlipBoardMovesTheSpriteBelowAndBackAndAFreshHoleStartsUnflipped) {
    PinPoint* hole = Take();
    EXPECT_FLOAT_EQ(SpriteY(hole), 0.01f);
    hole->SetPinPoinFlipBooster(false);
    EXPECT_FLOAT_EQ(hole->pinPointFlip, 0.01f);
    hole->SetPinPoinFlipBooster(true);
    EXPECT_FLOAT_EQ(hole->pinPointFlip, -0.01f);
    EXPECT_FLOAT_EQ(SpriteY(hole), -0.01f);
    EXPECT_TRUE(hole->canFlipBooster);
    hole->SetPinPoinFlipBooster(true);
    EXPECT_FLOAT_EQ(hole->pinPointFlip, 0.01f);
    EXPECT_FALSE(hole->canFlipBooster);

    // A level that ended flipped: the reused hole starts unflipped again.
    hole->SetPinPoinFlipBooster(true);
    pool_->Pool().Release(hole);
    PinPoint* again = Take();
    // The reset is proven by the same object coming back; a newly built hole would start unflipped
    // anyway.
    ASSERT_EQ(again, hole);
    EXPECT_FLOAT_EQ(SpriteY(again), 0.01f);
    // Checks the stored offset as well as the sprite: a left-over -0.01 would be negated to 0.01
    // here.
    again->SetPinPoinFlipBooster(true);
    EXPECT_FLOAT_EQ(again->pinPointFlip, -0.01f);
}

// The holder is set before a hole is taken, because taking parents the hole to it and releasing
// parents it back to the pool. A free hole is handed out again before a new one is made.
TEST_F(PinPointHoleTest, PoolHandsOutActiveHolesUnderTheHolderAndTakesThemBack) {
    pool_->SetHolder(holder_);
    PinPoint* hole = Take();
    EXPECT_TRUE(hole->gameObject()->activeSelf());
    EXPECT_EQ(hole->transform()->parent(), holder_);
    pool_->Pool().Release(hole);
    EXPECT_FALSE(hole->gameObject()->activeSelf());
    EXPECT_EQ(hole->transform()->parent(), pool_->transform());
    EXPECT_EQ(Take(), hole);
}

TEST_F(PinPointHoleTest, HoverPulsesToTheHoverColourAndStopsAtTheRestingColour) {
    PinPoint* hole = Take();
    hole->originalColor = glm::vec4(1.0f);
    hole->hoverColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    hole->SetHover(true);
    Seconds(0.5f);
    EXPECT_NEAR(hole->spriteRenderer->color.x, 0.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(hole->spriteRenderer->color.x, 1.0f, 1e-3f);
    // The pulse takes 0.5 s each way, so red reads 1, 0 and 1 at 0, 0.5 and 1 s. At 1.25 s it is
    // half way down again, at 0.5.
    Seconds(0.25f);
    EXPECT_NEAR(hole->spriteRenderer->color.x, 0.5f, 0.02f);
    hole->SetHover(false);
    EXPECT_EQ(hole->spriteRenderer->color, glm::vec4(1.0f));
    // The resting colour came back within the call; the extra time shows that no leftover pulse
    // writes over it.
    Seconds(0.3f);
    EXPECT_EQ(hole->spriteRenderer->color, glm::vec4(1.0f));
}

TEST_F(PinPointHoleTest, MiniGameBoardsPaintHoleHoverAndRingWithTheMiniColour) {
    GameManager::IsModeMiniGame = true;
    // Take() is not used, because it initialises at once and the mini colours have to be in place
    // before Initialize reads them.
    PinPoint* hole = pool_->Pool().Get();
    hole->spriteRenderer = engine::GameObject::Create("Sprite", hole->transform())->AddComponent<engine::SpriteRenderer>();
    hole->spriteRenHolder = engine::GameObject::Create("Ring", hole->transform())->AddComponent<engine::SpriteRenderer>();
    hole->miniColor = glm::vec4(0.1f, 0.2f, 0.3f, 1.0f);
    hole->miniHolder = glm::vec4(0.9f);
    hole->Initialize(0);
    // The flag is static. Left on, it would also steer the second Initialize below, which expects
    // the ring in miniHolder.
    GameManager::IsModeMiniGame = false;
    EXPECT_EQ(hole->spriteRenderer->color, hole->miniColor);
    EXPECT_EQ(hole->hoverColor, hole->miniColor);
    EXPECT_EQ(hole->spriteRenHolder->color, hole->miniColor);
    hole->Initialize(0);
    EXPECT_EQ(hole->spriteRenHolder->color, glm::vec4(0.9f));
}

TEST_F(PinPointHoleTest, KnotsOccupyHolesAndLockedHolesAreNeverEmpty) {
    PinPoint* hole = Take();
    EXPECT_TRUE(hole->IsEmpty());
    hole->PlaceKnot(knot_);
    EXPECT_EQ(hole->GetKnot(), knot_);
    EXPECT_FALSE(hole->IsEmpty());
    hole->PlaceKnot(nullptr);
    EXPECT_TRUE(hole->IsEmpty());
    hole->SetLock(true, false);
    EXPECT_FALSE(hole->IsEmpty());
    hole->EnableHighlight(true);
    EXPECT_TRUE(hole->highlightObj->activeSelf());
    hole->EnableHighlight(false);
    EXPECT_FALSE(hole->highlightObj->activeSelf());
}

TEST_F(PinPointHoleTest, ColourModeHolesWaveOnlyForTheirColour) {
    PinPoint* hole = Take();
    hole->idColor = 2;
    hole->originalColor = glm::vec4(0.4f, 0.5f, 0.6f, 0.5f);
    hole->waveFX = engine::GameObject::Create("WaveFX", hole->transform())->AddComponent<engine::ParticleSystem>();
    int raised = 0;
    hole->OnKnotPlaced.Subscribe([&](Vornic::KnotBase*) { ++raised; });
    // The colour that is compared belongs to the rope on the knot, so the test changes the rope
    // and places the same knot again.
    FakeRope* rope = AddRope(glm::vec3(0.0f));

    // Clearing a hole also goes through PlaceKnot, but with null it raises no event and starts no
    // wave.
    hole->PlaceKnot(nullptr);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(hole->waveFX->isPlaying());

    rope->colorIndex = 1;
    hole->PlaceKnot(knot_);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(hole->waveFX->isPlaying());
    EXPECT_FLOAT_EQ(hole->spriteRenderer->color.a, 0.5f);

    rope->colorIndex = 2;
    hole->PlaceKnot(knot_);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(hole->waveFX->isPlaying());

    // Released to the pool: the colour-mode effect goes with the level.
    engine::GameObject* wave = hole->waveFX->gameObject();
    engine::Ref<engine::GameObject> waveRef(wave);
    pool_->Pool().Release(hole);
    Frames(1);
    EXPECT_FALSE(waveRef);
}

// CheckHighlightNull returns true when the pieces are all there, and HideAllHighlights does
// nothing until then: one missing corner is enough to keep the rest visible. onlyTop is not part
// of the set and stays active.
TEST_F(PinPointHoleTest, TilePiecesHideOnlyWhenEveryCornerIsSet) {
    PinPoint* hole = Take();
    auto piece = [&](const char* name) { return engine::GameObject::Create(name, hole->transform()); };
    hole->topLeft = piece("topLeft");
    hole->topRight = piece("topRight");
    hole->botLeft = piece("botLeft");
    hole->botRight = piece("botRight");
    hole->doubleCornerTop = piece("dTop");
    hole->doubleCornerBottom = piece("dBottom");
    hole->doubleCornerLeft = piece("dLeft");
    hole->center = piece("center");
    hole->hor = piece("hor");
    hole->ver = piece("ver");
    hole->onlyTop = piece("onlyTop");
    EXPECT_FALSE(hole->CheckHighlightNull());
    hole->HideAllHighlights();
    EXPECT_TRUE(hole->topLeft->activeSelf());
    EXPECT_TRUE(hole->center->activeSelf());

    hole->doubleCornerRight = piece("dRight");
    EXPECT_TRUE(hole->CheckHighlightNull());
    hole->HideAllHighlights();
    for (engine::GameObject* p : {hole->topLeft, hole->topRight, hole->botLeft, hole->botRight, hole->doubleCornerTop,
                                  hole->doubleCornerBottom, hole->doubleCornerLeft, hole->doubleCornerRight,
                                  hole->center, hole->hor, hole->ver})
        EXPECT_FALSE(p->activeSelf()) << p->name();
    EXPECT_TRUE(hole->onlyTop->activeSelf());
}

// The fade lowers alpha and is over within 0.3 s of the call. Once the hole is inactive its
// colours return, the ring's 0.8 alpha included; without that a reused hole could come back
// invisible.
TEST_F(PinPointHoleTest, FadeOutDeactivatesTheHoleAndGivesItsColoursBack) {
    PinPoint* hole = Take();
    hole->spriteRenderer->color = glm::vec4(0.2f, 0.3f, 0.4f, 1.0f);
    hole->spriteRenHolder->color = glm::vec4(0.5f, 0.5f, 0.5f, 0.8f);
    hole->FadePinHolder();
    Seconds(0.1f);
    EXPECT_LT(hole->spriteRenderer->color.a, 1.0f);
    EXPECT_GT(hole->spriteRenderer->color.a, 0.0f);
    EXPECT_TRUE(hole->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(hole->gameObject()->activeSelf());
    EXPECT_EQ(hole->spriteRenderer->color, glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_EQ(hole->spriteRenHolder->color, glm::vec4(0.5f, 0.5f, 0.5f, 0.8f));
}

TEST_F(PinPointHoleTest, AColouredHoleModelWavesForKnotsOfItsColourUntilDisposed) {
    PinPoint* hole = Take();
    // Hole and model get different ids, 5 and 3, so a wave can be traced to the id it was matched
    // against.
    hole->idColor = 5;
    hole->waveFX = engine::GameObject::Create("HoleWave", hole->transform())->AddComponent<engine::ParticleSystem>();
    engine::GameObject* go = engine::GameObject::Create("ModelPoint", hole->transform());
    auto* model = go->AddComponent<Vornic::ModelPoint>();
    model->meshRenderer = go->AddComponent<engine::MeshRenderer>();
    model->waveFX = engine::GameObject::Create("Wave", go->transform())->AddComponent<engine::ParticleSystem>();
    auto* glow = engine::GameObject::Create("Glow", go->transform())->AddComponent<engine::ParticleSystem>();
    auto* spark = engine::GameObject::Create("Spark", go->transform())->AddComponent<engine::ParticleSystem>();
    model->childrenColor = {glow, spark};
    auto shared = std::make_shared<engine::Material>("shared");
    model->meshRenderer->materials = {shared};

    const glm::vec4 green(0.1f, 0.8f, 0.2f, 1.0f);
    // SetColor gives the renderer its own material before painting; the shared one would carry the
    // colour to other models using it.
    model->SetColor(3, green);
    EXPECT_EQ(model->id, 3);
    EXPECT_EQ(model->meshRenderer->materials.front()->GetColor("_Color"), green);
    EXPECT_NE(model->meshRenderer->materials.front(), shared) << "a material of its own";
    EXPECT_EQ(glow->startColor, green);
    EXPECT_EQ(spark->startColor, green);

    model->Initialize(hole);
    EXPECT_EQ(model->pinPoint.get(), hole);
    FakeRope* rope = AddRope(glm::vec3(0.0f));
    rope->colorIndex = 5; // the hole's colour, not the model's
    hole->PlaceKnot(knot_);
    EXPECT_FALSE(model->waveFX->isPlaying());

    rope->colorIndex = 3;
    hole->PlaceKnot(knot_);
    EXPECT_EQ(model->waveFX->playCount(), 1);

    model->Dispose();
    hole->PlaceKnot(knot_);
    EXPECT_EQ(model->waveFX->playCount(), 1) << "no longer listening";
    model->OnMatchColor(nullptr); // no knot: nothing to match
}
