// Particle effects drawn on a blank canvas and on the board: each particle
// in its colour and size at its age, points as discs and quads as squares,
// added to what lies below or laid over it, fading over its life.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using render_test::RenderTest;

namespace {

constexpr float kFrame = Engine::kDefaultFrameTime;

// One particle that stays where it is born, 40 canvas units wide, living
// one second and fading from full to nothing (half way at half its life).
void StillSpark(ParticleSystem& fx, glm::vec4 color, ParticleRenderMode mode, ParticleBlend blend) {
    fx.startColor = color;
    fx.burstCount = 1;
    fx.startLifetime = {1.0f, 1.0f};
    fx.startSpeed = {0.0f, 0.0f};
    fx.startSize = {40.0f, 40.0f};
    fx.startRotation = {0.0f, 0.0f};
    fx.angularVelocity = {0.0f, 0.0f};
    fx.gravity = 0.0f;
    fx.drag = 0.0f;
    fx.sizeOverLifetime = {1.0f, 1.0f, 1.0f};
    fx.colorOverLifetime = {glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)};
    fx.renderMode = mode;
    fx.blend = blend;
}

// A 200 x 400 canvas of one pixel per unit, black.
class ParticleDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        root = ui::Canvas("Canvas", {200.0f, 400.0f});
    }
    ParticleSystem* Effect(const char* name, glm::vec2 at) {
        return ui::Node(root, name).Size({10.0f, 10.0f}).Pos(at).go()->AddComponent<ParticleSystem>();
    }
    ui::Node root = ui::Node::Of(nullptr);
};

TEST_F(ParticleDrawTest, AQuadShowsItsColourAndFadesOverItsLife) {
    ParticleSystem* fx = Effect("Spark", {0.0f, 0.0f});
    StillSpark(*fx, {1.0f, 0.2f, 0.0f, 1.0f}, ParticleRenderMode::Quad, ParticleBlend::Additive);
    Draw();
    EXPECT_EQ(fx->particleCount(), 0) << "nothing before Play";
    EXPECT_PIXEL(100, 200, 0, 0, 0);

    fx->Play();
    EXPECT_EQ(fx->particleCount(), 1);
    Draw();  // a frame old (each Draw steps one): a 120th of its colour gone
    EXPECT_PIXEL(100, 200, 252, 50, 0);
    EXPECT_PIXEL(81, 181, 252, 50, 0);  // a 40-pixel square round the centre, corners included
    EXPECT_PIXEL(118, 218, 252, 50, 0);
    EXPECT_PIXEL(78, 200, 0, 0, 0);
    EXPECT_PIXEL(100, 222, 0, 0, 0);

    for (int i = 0; i < 29; ++i) engine_.Step(kFrame);
    Draw();  // 31 frames, half its life: half as bright
    const SDL_Color half = Pixel(100, 200);
    EXPECT_NEAR(half.r, 128, 6);
    EXPECT_NEAR(half.g, 26, 4);
    EXPECT_TRUE(fx->isPlaying());

    for (int i = 0; i < 18; ++i) engine_.Step(kFrame);
    Draw();  // 50 frames, five sixths of its life: a sixth of its colour
    EXPECT_NEAR(Pixel(100, 200).r, 255 / 6, 6);

    for (int i = 0; i < 10; ++i) engine_.Step(kFrame);
    Draw();  // 61 frames: past its second
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying()) << "a burst ends when its last particle dies";
    EXPECT_PIXEL(100, 200, 0, 0, 0);
}

TEST_F(ParticleDrawTest, BlendsAddToOrLayOverWhatLiesBelow) {
    ui::Node(root, "Panel").Size({200.0f, 100.0f}).Pos({0.0f, 0.0f}).Image({}, glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
    ParticleSystem* glow = Effect("Glow", {-50.0f, 0.0f});
    StillSpark(*glow, {1.0f, 0.0f, 0.0f, 0.5f}, ParticleRenderMode::Quad, ParticleBlend::Additive);
    ParticleSystem* veil = Effect("Veil", {50.0f, 0.0f});
    StillSpark(*veil, {1.0f, 0.0f, 0.0f, 0.5f}, ParticleRenderMode::Quad, ParticleBlend::Alpha);
    glow->Play();
    veil->Play();
    Draw();
    // Added: the panel's blue stays, half of the red joins it.
    EXPECT_PIXEL(50, 200, 127, 0, 128);
    // Laid over at half: half the red, half the blue below.
    EXPECT_PIXEL(150, 200, 127, 0, 64);
}

TEST_F(ParticleDrawTest, APointIsADiscAndEffectsFollowTheirSpace) {
    ParticleSystem* dot = Effect("Dot", {0.0f, 100.0f});
    StillSpark(*dot, {0.0f, 1.0f, 0.0f, 1.0f}, ParticleRenderMode::Point, ParticleBlend::Alpha);
    ParticleSystem* trail = Effect("Trail", {0.0f, -100.0f});
    StillSpark(*trail, {1.0f, 1.0f, 1.0f, 1.0f}, ParticleRenderMode::Quad, ParticleBlend::Alpha);
    trail->simulationSpace = ParticleSpace::World;
    dot->Play();
    trail->Play();
    // Both emitters move 60 units right: the local dot goes with its
    // object, the world spark stays where it was born.
    dot->transform()->set_position(dot->transform()->position() + glm::vec3(60.0f, 0.0f, 0.0f));
    trail->transform()->set_position(trail->transform()->position() + glm::vec3(60.0f, 0.0f, 0.0f));
    Draw();
    EXPECT_PIXEL(160, 100, 0, 252, 0);
    EXPECT_PIXEL(143, 83, 0, 0, 0);  // outside the disc, inside its square
    EXPECT_PIXEL(100, 100, 0, 0, 0);
    EXPECT_PIXEL(100, 300, 252, 252, 252);
    EXPECT_PIXEL(160, 300, 0, 0, 0);
}

TEST_F(ParticleDrawTest, SparksFlyOutFallAndStopAtMaxParticles) {
    ParticleSystem* fx = Effect("Burst", {0.0f, 0.0f});
    fx->burstCount = 200;
    fx->maxParticles = 30;
    fx->rateOverTime = 600.0f;
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 30);
    Draw();
    EXPECT_EQ(fx->particleCount(), 30) << "no more than maxParticles alive";
    int lit = 0;
    for (int y = 0; y < render_test::kHeight; y += 2)
        for (int x = 0; x < render_test::kWidth; x += 2)
            if (Pixel(x, y).r > 0) ++lit;
    EXPECT_GT(lit, 100) << "the default sparks show";
    for (int i = 0; i < 120; ++i) engine_.Step(kFrame);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

// On the board: an orthographic camera 10 units above looking down, 40
// pixels per world unit, the origin at the screen centre.
TEST_F(RenderTest, ABoardEffectIsDrawnWhereTheCameraSeesIt) {
    GameObject* cam = GameObject::Create("MainCamera");
    cam->set_tag("MainCamera");
    cam->transform()->set_position({0.0f, 10.0f, 0.0f});
    cam->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    GameObject* go = GameObject::Create("Blast");
    go->transform()->set_position({1.0f, 0.0f, 0.0f});
    // Laid flat on the board, as the board's effects are.
    go->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    auto* fx = go->AddComponent<ParticleSystem>();
    StillSpark(*fx, {1.0f, 1.0f, 0.0f, 1.0f}, ParticleRenderMode::Quad, ParticleBlend::Additive);
    fx->startSize = {0.5f, 0.5f};  // 20 pixels
    fx->Play();
    Draw();
    EXPECT_PIXEL(140, 200, 252, 252, 0);
    EXPECT_PIXEL(131, 200, 252, 252, 0);
    EXPECT_PIXEL(127, 200, 0, 0, 0);
}

} // namespace
