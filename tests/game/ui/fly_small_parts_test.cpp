// The curved flight paths, the tutorial's booster, the follower, the
// two-layer text and the seasonal key.

#include "ui/GoldenText.h"
#include "ui/ItemTutorialFly.h"
#include "ui/KeySpriteChange.h"
#include "ui/ResUI.h"
#include "ui/UIFollower.h"
#include "ui/VisualFlyCurve.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "economy/RewardVisualClaim.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/FindChild.h"
#include "flow/GameManager.h"
#include "meta/BattlePassManager.h"
#include "sdk/TextMutil.h"
#include "tests/game/ui/UiGameFixture.h"

using Vornic::VisualFlyCurve;

namespace {

// Builds small UI parts by hand on the fixture's canvas and checks them through transforms, texts
// and sprites: curve sampling, a reward travelling along a curve, a tutorial booster, a follower,
// a two-layer label and an event-dependent key image. Time passes in frames of 0.05 s, so the
// frame counts below are durations. The flying reward and the key image are set up on an inactive
// node, which is switched on once the fields are filled, so that activation finds them complete.
// The string table, the event config and the managers are shared state that a test sets before it
// uses the part.
class FlySmallPartsTest : public UiGameTest {};

TEST_F(FlySmallPartsTest, BezierSamplesRunFromStartToEnd) {
    // The sampling functions take start, end, segment count and then the control points, so b is
    // the end of both curves and c and d are their controls.
    const glm::vec2 a(0.0f, 0.0f), b(100.0f, 0.0f), c(50.0f, 100.0f), d(100.0f, 100.0f);
    const auto quad = VisualFlyCurve::DrawCurveQuadraticBezier(a, b, 4, c);
    // Four segments give five samples because both ends are included; index 2 is therefore t =
    // 0.5.
    ASSERT_EQ(quad.size(), 5u);
    EXPECT_EQ(quad.front(), glm::vec3(0.0f));
    EXPECT_EQ(quad.back(), glm::vec3(100.0f, 0.0f, 0.0f));
    // For x that is (0 + 2 * 50 + 100) / 4 = 50, for y (0 + 2 * 100 + 0) / 4 = 50.
    EXPECT_EQ(quad[2], glm::vec3(50.0f, 50.0f, 0.0f)) << "half way: (P0 + 2 P1 + P2) / 4";

    // Two segments put the middle sample at t = 0.5, where x = 550 / 8 = 68.75 and y = 600 / 8 =
    // 75.
    const auto cubic = VisualFlyCurve::DrawCurveCubicBezier(a, b, 2, c, d);
    ASSERT_EQ(cubic.size(), 3u);
    // (P0 + 3 P1 + 3 P2 + P3) / 8 with P3 the end.
    EXPECT_EQ(cubic[1], glm::vec3((0.0f + 150.0f + 300.0f + 100.0f) / 8.0f, (0.0f + 300.0f + 300.0f) / 8.0f, 0.0f));
    // The single-point function takes its points in curve order, with the end last. Passing them
    // in the order of the sampling functions would end the curve at another point.
    EXPECT_EQ(VisualFlyCurve::CalculateCubicBezierPoint(1.0f, a, c, d, b), glm::vec3(100.0f, 0.0f, 0.0f));
    // A count of 0 is raised to 1, which still yields the start and the end.
    EXPECT_EQ(VisualFlyCurve::DrawCurveQuadraticBezier(a, b, 0, c).size(), 2u) << "at least one segment";
}

TEST_F(FlySmallPartsTest, ARewardFliesAlongThePathAndIsGone) {
    auto root = engine::ui::Node(canvas, "FlyCurve").Stretch();
    // The node stays off until the prefab, the target and the control points are set; activation
    // then makes the component the current Instance().
    root.go()->SetActive(false);
    auto* fly = root.go()->AddComponent<VisualFlyCurve>();
    // The prefab is a builder function that hangs the new entry under the given parent. The name
    // "Res" is what the lookups below search for.
    fly->resPrefab = {"Res", [](engine::Transform* parent) {
                          auto node = engine::ui::Node(parent, "Res").Rect({0.5f, 0.5f}, {50.0f, 50.0f});
                          node.go()->AddComponent<ResUI>();
                          return node.go();
                      }};
    fly->holder = root.rect();
    fly->targetPosition = engine::ui::Node(canvas, "Target").Rect({0.5f, 0.5f}, {10.0f, 10.0f}, {300.0f, 600.0f}).rect();
    fly->controlPoint = engine::ui::Node(root, "C0").rect();
    fly->controlPoint1 = engine::ui::Node(root, "C1").rect();
    fly->pathType = Vornic::CurveType::Cubic;
    fly->segmentCount = 10;
    fly->velocity = 2000.0f;
    root.go()->SetActive(true);
    EXPECT_EQ(VisualFlyCurve::Instance(), fly);

    auto* start = engine::ui::Node(canvas, "Start").Rect({0.5f, 0.5f}, {10.0f, 10.0f}, {-200.0f, -300.0f}).rect();
    fly->Visual(DataResource(zentrik::sdk::RES_type::GOLD, 5), start);
    // The entry exists as soon as Visual returns, without a frame in between, and begins at scale
    // 0.
    auto* entry = engine::ui::FindChild<ResUI>(root.go(), "Res");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->data.amount, 5);
    EXPECT_EQ(entry->transform()->localScale(), glm::vec3(0.0f));
    Frames(16); // 0.8 s: risen above the start
    // The start lies at y = -300, so the entry stands 100 units higher at this moment.
    EXPECT_NEAR(dynamic_cast<engine::RectTransform*>(entry->transform())->anchoredPosition().y, -200.0f, 1e-2f);
    // Together 76 frames, or 3.8 s: an upper bound for rise and flight, not their exact length.
    Frames(60);
    EXPECT_EQ(engine::ui::FindChild<ResUI>(root.go(), "Res"), nullptr) << "destroyed at the end of its flight";
}

TEST_F(FlySmallPartsTest, TutorialBoosterShowsLandsAndEnds) {
    auto root = engine::ui::Node(canvas, "Booster");
    auto* item = root.go()->AddComponent<ItemTutorialFly>();
    item->_imgIcon = engine::ui::Node(root, "Icon").Image().image();
    item->_txtNumber = engine::ui::Node(root, "Number").Text("").text();
    item->_trans = engine::ui::Node(root, "Trans").Pos({40.0f, 40.0f}).rect();
    // The effect begins inactive, so finding it active later proves that PlayVFXEndMove switched
    // it on.
    auto end = engine::ui::Node(canvas, "End").With<engine::ParticleSystem>().Active(false);
    item->_vfxEnd = end.Get<engine::ParticleSystem>();
    // Icon() hands out the transform in _trans, not the image in _imgIcon.
    EXPECT_EQ(item->Icon(), item->_trans.get());

    item->SetVisual(engine::Sprite("booster_bomb"), 3);
    EXPECT_EQ(item->_imgIcon->sprite().name, "booster_bomb");
    EXPECT_EQ(item->_txtNumber->text(), "x3");
    item->PlayVFXEndMove();
    EXPECT_TRUE(end.go()->activeSelf());
    EXPECT_EQ(end.go()->transform()->position(), item->_trans->position());
    item->PlayVFXScale(); // no start effect set: only the vibration

    item->DestroyCheck();
    // 39 frames are 1.95 s and the two that follow make 2.05 s, so the checks sit on both sides of
    // the 2 s limit and do not depend on the exact frame of the removal.
    Frames(39);
    EXPECT_NE(engine::ui::FindChild(canvas, "Booster"), nullptr);
    Frames(2);
    EXPECT_EQ(engine::ui::FindChild(canvas, "Booster"), nullptr) << "gone 2 s later";
}

TEST_F(FlySmallPartsTest, FollowerAndGoldenText) {
    auto target = engine::ui::Node(canvas, "Target").Pos({100.0f, 50.0f});
    auto* follower = engine::ui::Node(canvas, "Follower").go()->AddComponent<UIFollower>();
    follower->target = target.rect();
    follower->offset = {0.0f, 20.0f, 0.0f};
    // The follower takes over the target's position plus the offset during a frame, so one has to
    // run before the comparison.
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), target.rect()->position() + glm::vec3(0.0f, 20.0f, 0.0f));

    MutilLanguage::Instance().dicStringCurr = {{"_rank_x", "Rank {0}"}};
    auto* golden = engine::ui::Node(canvas, "Golden").go()->AddComponent<GoldenText>();
    golden->txtVisual = Label("Visual");
    golden->txtMask = Label("Mask");
    // With true the first argument is a key of the table and the last one fills its {0}; with
    // false, as below, the first argument is itself the text.
    golden->Initialize("_rank_x", true, "7");
    EXPECT_EQ(golden->txtVisual->text(), "Rank 7");
    EXPECT_EQ(golden->txtMask->text(), "Rank 7");
    golden->Initialize("Zed", false, "");
    EXPECT_EQ(golden->txtMask->text(), "Zed");
    // The test added no localisation component to the mask; Initialize did.
    EXPECT_NE(golden->txtMask->GetComponent<zentrik::sdk::TextMutil>(), nullptr);
    golden->isIgnoreChangeFont = true;
    // A new label is needed here, because the old mask already carries the component whose absence
    // is checked.
    engine::Text* fresh = Label("Fresh");
    golden->txtMask = fresh;
    golden->Initialize("Amy", false, "");
    EXPECT_EQ(fresh->text(), "Amy");
    EXPECT_EQ(fresh->GetComponent<zentrik::sdk::TextMutil>(), nullptr) << "written straight";
}

TEST_F(FlySmallPartsTest, SeasonalKeyOnlyWhileTheSeasonRuns) {
    engine::GameObject* managers = engine::GameObject::Create("GameManager");
    managers->AddComponent<GameManager>();
    auto* pass = engine::GameObject::Create("BattlePass", managers->transform())->AddComponent<BattlePassManager>();
    EventHalloweenConfig off;
    // The season is switched off in the config while the pass can still name Halloween as its
    // event, which separates the two conditions.
    off.active = 0;
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig = off;

    const auto key = [&](SpecialEventType event) {
        // The event must be set before the node is activated: the sprite is read straight
        // afterwards, with no frame between, so the component has to choose during activation. A
        // new node per call keeps an earlier choice from showing through.
        pass->currentEvent(event);
        auto node = engine::ui::Node(canvas, "Key").Image("key_plain").Active(false);
        auto* change = node.go()->AddComponent<KeySpriteChange>();
        change->imgKey = node.image();
        change->halloweenSprite = engine::Sprite("key_halloween");
        change->noelSprite = engine::Sprite("key_noel");
        node.go()->SetActive(true);
        return node.image()->sprite().name;
    };
    EXPECT_EQ(key(SpecialEventType::Halloween), "key_plain") << "the pass is Halloween's but the season is off";
    // The Halloween switch, still off, has no say in the Noel key.
    EXPECT_EQ(key(SpecialEventType::Noel), "key_noel");
    // Without an event the image keeps the sprite it was built with.
    EXPECT_EQ(key(SpecialEventType::None), "key_plain");
}

} // namespace
