// The pooled billboards: the template first, a copy only when none is
// free, a free board with a loaded ad first, 15 of a format at most; the
// native board's faces hidden until it loads; a board trailing its
// target's height at 7.5 per second once it leaves the band of one unit,
// and turning to face it. The native-ad billboard serves one board at a
// time; a tap blocks the resume ad by the adapter's bit of
// "cf_adcanvas_click" (1 for Gadsme, 16 for the native-ad and canvas
// boards). A canvas board stands 7 up, only where the camera sees it, and
// shows once its native view is there.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "ads/billboards/AdCanvasHelper.h"
#include "ads/billboards/AdMyFaceSize.h"
#include "ads/billboards/AdMyHelper.h"
#include "ads/billboards/AdvertyHelper.h"
#include "ads/billboards/BidstackHelper.h"
#include "ads/billboards/AdTestHelper.h"
#include "ads/billboards/GadsmeHelper.h"
#include "ads/billboards/GoogleHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "sdk/GameHelper.h"
#include "tests/support/Sandbox.h"

namespace {

using engine::PlayerPrefs;

// Builds a small scene in memory, asks it for ad boards and checks which board comes back and how
// it behaves. The fixture sets up a manager, one vendor adapter and a template for each format,
// runs a step and hands the adapter to the test. Requests then go through the manager's static
// GenAd or straight to the adapter's getAdsWithType, and boards go back through FreeAd or FreeAll.
// Tests that use GenAd write the vendor list to PlayerPrefs before the scene is built. Where
// timing counts, frames last 0.02 s and the expected numbers follow from that.
constexpr float kPoolDt = 0.02f;

// A board of the format: a frame with one face and a stand.
template <typename Board>
engine::GameObject* BuildBoard(engine::Transform* parent, AdCanvasSize size) {
    engine::GameObject* root = engine::GameObject::Create("Board", parent);
    auto* board = root->AddComponent<Board>();
    board->adType = size;
    engine::GameObject* frame = engine::GameObject::Create("Frame", root->transform());
    frame->AddComponent<engine::MeshRenderer>();
    // A face showing a picture of its own, and a plain one.
    for (const bool pictured : {true, false}) {
        // The order matters to the tests: listAdInfo.front() is the face with a picture and back()
        // is the plain one.
        engine::GameObject* face = engine::GameObject::Create(pictured ? "Face" : "Plain", frame->transform());
        BaseAdInfo info;
        info.mesh = face->AddComponent<engine::MeshRenderer>();
        // Each face gets a material of its own, so a picture set on one face or one copy cannot
        // turn up on another.
        auto material = std::make_shared<engine::Material>();
        if (pictured) material->SetTexture("_MainTex", std::make_shared<engine::Texture2D>());
        info.mesh->materials = {material};
        board->listAdInfo.push_back(info);
    }
    // Kept apart from the faces, because the native board has to hide its stand as well until an
    // ad has loaded.
    board->listObBoard.emplace_back(engine::GameObject::Create("Stand", root->transform()));
    return root;
}

// Holds the manager that the scene builders create. Scene covers the vendors whose boards
// BuildBoard can make; the canvas board needs a native view, so its test builds a scene by hand
// and fills the same helper field.
class AdCanvasPoolTest : public SandboxTest {
protected:
    // The manager with an adapter of type T holding one template of each format given.
    template <typename T, typename Board>
    T* Scene(const std::vector<AdCanvasSize>& sizes) {
        // Objects are created and wired between BeginBuild and EndBuild, and the Step after it
        // runs the scene once, so a test receives an adapter whose templates are already
        // registered and put away.
        engine_.BeginBuild();
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        engine::GameObject* root = engine::GameObject::Create("AdCanvasHelper");
        helper = root->AddComponent<AdCanvasHelper>();
        auto* adapter = engine::GameObject::Create("Vendor", root->transform())->AddComponent<T>();
        for (AdCanvasSize size : sizes) {
            // The size is captured by value because the prefab outlives this loop: the pool calls
            // the builder again whenever it needs a copy, long after the loop variable is gone.
            engine::Prefab prefab{"Board", [size](engine::Transform* parent) { return BuildBoard<Board>(parent, size); }};
            auto* board = engine::Instantiate(prefab, adapter->gameObject()->transform())->template GetComponent<Board>();
            // A template entry pairs the live board, which is served first, with the prefab from
            // which further boards are made.
            adapter->templates.push_back({board, prefab});
        }
        helper->listAdRes.emplace_back(adapter);
        engine_.EndBuild();
        engine_.Step();
        return adapter;
    }

    static BaseAdCanvasObject* Ask(AdCanvasSize size, engine::Transform* target = nullptr, int look = 0,
                                   bool follow = false) {
        // The fixed position matters to the height test: the board starts at x 1, y 0, z 2, so a
        // target at x 1, z 10 lies straight ahead along z.
        return AdCanvasHelper::GenAd(size, "pl", {1.0f, 0.0f, 2.0f}, false, {0, 0, 1}, target, look, follow, -1);
    }

    AdCanvasHelper* helper = nullptr;
};

TEST_F(AdCanvasPoolTest, TheTemplateComesFirstCopiesOnlyWhenNoneIsFreeAndFifteenAtMost) {
    PlayerPrefs::SetString(AdCanvasHelper::kKeyList, std::to_string(static_cast<int>(AdTestHelper::kTypeTest)));
    auto* adapter = Scene<AdTestHelper, AdTestObject>({AdCanvasSize::Size32x5});
    // Remembered before any request, so that the first board served can be compared with the
    // template by address.
    PooledAdCanvasObject* pooledTemplate = adapter->templates.front().board.get();
    EXPECT_FALSE(pooledTemplate->gameObject()->activeSelf()) << "the template waits in the pool";
    BaseAdCanvasObject* first = Ask(AdCanvasSize::Size32x5);
    EXPECT_EQ(first, pooledTemplate);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->placement, "pl");
    BaseAdCanvasObject* copy = Ask(AdCanvasSize::Size32x5);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    // Only the copy is returned while the template stays in use, so the next request has exactly
    // one free board to find.
    AdCanvasHelper::FreeAd(copy);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(Ask(AdCanvasSize::Size32x5), copy) << "taken back without copying";
    // The template and the copy are already out, so i runs from 2 to 14 and takes 13 more, which
    // makes 15 in use.
    for (int i = 2; i < 15; ++i) ASSERT_NE(Ask(AdCanvasSize::Size32x5), nullptr) << i;
    EXPECT_EQ(Ask(AdCanvasSize::Size32x5), nullptr) << "the sixteenth";
    EXPECT_EQ(Ask(AdCanvasSize::Size300x600), nullptr) << "no template of that format";
    AdCanvasHelper::FreeAll();
    // All 15 boards move to the free list, the template among them. The format's entry in the list
    // of used boards stays and is merely empty; at() would throw if it had been erased.
    EXPECT_EQ(adapter->listAdsFree.at(AdCanvasSize::Size32x5).listAds.size(), 15u);
    EXPECT_TRUE(adapter->listAdsUse.at(AdCanvasSize::Size32x5).listAds.empty());
}

TEST_F(AdCanvasPoolTest, TheTestBoardShowsTheManagersDefaultPictureOnFacesThatShowOne) {
    PlayerPrefs::SetString(AdCanvasHelper::kKeyList, std::to_string(static_cast<int>(AdTestHelper::kTypeTest)));
    auto* adapter = Scene<AdTestHelper, AdTestObject>({AdCanvasSize::Size32x5});
    // Set after Scene has run its step, so only a board made later is sure to find the default
    // during its setup. That is why the checks below look at the copy and not at the template.
    helper->textureDefault = std::make_shared<engine::Texture2D>();
    BaseAdCanvasObject* first = Ask(AdCanvasSize::Size32x5);
    ASSERT_EQ(first, adapter->templates.front().board.get());
    // A copy is set up as it is made: its picture face takes the default.
    auto* copy = dynamic_cast<PooledAdCanvasObject*>(Ask(AdCanvasSize::Size32x5));
    // The cast gives null both when no board was served and when it is not a pooled one, so this
    // check covers both before the pointer is used.
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, first);
    const engine::MeshRenderer* face = copy->listAdInfo.front().mesh.get();
    EXPECT_EQ(face->material()->GetTexture("_MainTex"), helper->textureDefault);
    EXPECT_TRUE(copy->isAdLoaded);
    EXPECT_TRUE(face->enabled());
    // Setup replaces a picture but does not add one: this face started without _MainTex and must
    // still have none, although a default is available.
    const engine::MeshRenderer* bare = copy->listAdInfo.back().mesh.get();
    EXPECT_EQ(bare->material()->GetTexture("_MainTex"), nullptr) << "a face without a picture keeps none";
}

TEST_F(AdCanvasPoolTest, TheNativeBoardServesOneBoardAtATimeFacingItsTarget) {
    PlayerPrefs::SetString(AdCanvasHelper::kKeyList, std::to_string(static_cast<int>(AdCanvasType::Google)));
    auto* google = Scene<GoogleHelper, GoogleObject>({AdCanvasSize::Size6x5});
    // The manager's route yields nothing for this vendor even with a template free, so the rest of
    // the test asks the adapter's pool directly.
    EXPECT_EQ(Ask(AdCanvasSize::Size6x5), nullptr) << "no native-ad library hands out a board";
    // What the library would do: take a board from the pool.
    auto take = [google](AdCanvasSize size) { return google->getAdsWithType(size, "pl", {0, 0, 0}, {0, 0, 1}, nullptr, 0, false); };
    PooledAdCanvasObject* a = take(AdCanvasSize::Size6x5);
    ASSERT_NE(a, nullptr);
    // The limit holds although the pool could make a copy from its prefab, unlike the test vendor,
    // which goes up to 15.
    EXPECT_EQ(take(AdCanvasSize::Size6x5), nullptr) << "one native board at a time";
    // The request names no target, and the board is still set to keep turning.
    EXPECT_EQ(a->stateLoockat, BaseAdCanvasObject::kLookAlways);
    AdCanvasHelper::FreeAd(a);
    // The format asked for is 32x5, but the only template is 6x5. The freed board comes back all
    // the same, so this vendor does not match formats as the test vendor does.
    EXPECT_EQ(take(AdCanvasSize::Size32x5), a) << "reused, as a 6x5 board";

    // Not loaded, the native board keeps its faces hidden.
    EXPECT_FALSE(a->listAdInfo.front().mesh->enabled());
    EXPECT_FALSE(a->listObBoard.front()->activeSelf());
    (void)google;
}

TEST_F(AdCanvasPoolTest, ABoardTrailsItsTargetsHeightAndTurnsToFaceIt) {
    PlayerPrefs::SetString(AdCanvasHelper::kKeyList, std::to_string(static_cast<int>(AdTestHelper::kTypeTest)));
    auto* adapter = Scene<AdTestHelper, AdTestObject>({AdCanvasSize::Size6x5});
    engine::GameObject* player = engine::GameObject::Create("Player");
    // Same x as the board and 8 further along z, so facing the player means a forward vector of
    // exactly (0, 0, 1).
    player->transform()->set_position({1.0f, 0.0f, 10.0f});
    // The 2 asks for a single turn towards the target, and true makes the board follow its height.
    auto* board = static_cast<PooledAdCanvasObject*>(Ask(AdCanvasSize::Size6x5, player->transform(), 2, true));
    ASSERT_NE(board, nullptr);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // One onUpdate call goes with each frame of 0.02 s, so a moving board covers 7.5 *
            // 0.02 = 0.15 a frame. The heights below depend on this pairing; a second call in a
            // frame would carry the board too far.
            engine_.RunFrames(1, kPoolDt);
            adapter->onUpdate();
        }
    };
    step(1);
    const glm::vec3 facing = board->gameObject()->transform()->rotation() * glm::vec3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(facing.z, 1.0f, 1e-4f) << "turned to the target once";
    // The single turn is used up and the state drops to none, so later moves of the player change
    // only the height.
    EXPECT_EQ(board->stateLoockat, BaseAdCanvasObject::kLookNone);
    // Within the band nothing moves.
    player->transform()->set_position({1.0f, 0.9f, 10.0f});
    // The player is 0.9 above the board, less than the band of 1, so ten frames must leave the
    // height untouched.
    step(10);
    EXPECT_FLOAT_EQ(board->gameObject()->transform()->position().y, 0.0f);
    // 1.2 above: the board rises by 1.2 at 7.5 per second, in 0.16 s.
    player->transform()->set_position({1.0f, 1.2f, 10.0f});
    step(7);
    // Seven frames of 0.15 give 1.05. The gap left is only 0.15, well inside the band, yet the
    // board goes on: the band decides when a move starts, not when it ends.
    EXPECT_NEAR(board->gameObject()->transform()->position().y, 1.05f, 1e-4f);
    step(2);
    // Nine frames would give 1.35 at full speed, so the last move has to be cut short for the
    // board to stop at 1.2.
    EXPECT_NEAR(board->gameObject()->transform()->position().y, 1.2f, 1e-4f);
    // A change of 0.1 or less is left.
    player->transform()->set_position({1.0f, 1.28f, 10.0f});
    // The gap is now 1.28 - 1.2 = 0.08, too small to move for.
    step(10);
    EXPECT_NEAR(board->gameObject()->transform()->position().y, 1.2f, 1e-4f);
}

TEST_F(AdCanvasPoolTest, ANativeBoardTapBlocksTheResumeAdByItsClickBit) {
    PlayerPrefs::SetString(AdCanvasHelper::kKeyList, std::to_string(static_cast<int>(AdCanvasType::Google)));
    auto* google = Scene<GoogleHelper, GoogleObject>({AdCanvasSize::Size6x5});
    zentrik::sdk::GameHelper* device = zentrik::sdk::GameHelper::Instance.get();
    // 17 is 16 + 1, so the first pair shows that the click bit is tested by itself and other bits
    // do not disturb it.
    for (const auto& [bits, blocks] : {std::pair{17, true}, std::pair{16, true}, std::pair{0, false}}) {
        SCOPED_TRACE(bits);
        PlayerPrefs::SetInt(AdCanvasHelper::kKeyClick, bits);
        // Reset for each pair, so that a false value afterwards can only come from this tap.
        device->isAlowShowAppOpenAd = true;
        google->onclickGoogle();
        EXPECT_EQ(device->isAlowShowAppOpenAd, !blocks);
        // No link opened: the block lifts 3.5 s later.
        engine_.RunFrames(static_cast<int>(GoogleHelper::kClickReleaseSeconds / kPoolDt) + 2, kPoolDt);
        EXPECT_TRUE(device->isAlowShowAppOpenAd);
    }
    // A tap that opened a link: the block lifts 0.35 s after the app is back.
    PlayerPrefs::SetInt(AdCanvasHelper::kKeyClick, 16);
    // The loop ended with the bits at 0, so they had to be set to 16 again or this tap would block
    // nothing.
    google->onclickGoogle();
    engine_.SendApplicationPause(true);
    // The app is away for longer than the 3.5 s release. The block must survive it, which tells
    // this path from a tap that opened nothing.
    engine_.RunFrames(static_cast<int>(GoogleHelper::kClickReleaseSeconds / kPoolDt) + 2, kPoolDt);
    EXPECT_FALSE(device->isAlowShowAppOpenAd) << "the link kept it";
    engine_.SendApplicationPause(false);
    // 0.35 / 0.02 is 17.5, cut to 17 frames or 0.34 s, which is too early; two more bring it to
    // 0.38 s.
    engine_.RunFrames(static_cast<int>(GoogleHelper::kBackReleaseSeconds / kPoolDt) + 2, kPoolDt);
    EXPECT_TRUE(device->isAlowShowAppOpenAd);

    // The id groups, and the point test of the camera's view.
    google->initListIds("a;b#c");
    ASSERT_EQ(google->listIds.size(), 2u);
    EXPECT_EQ(google->listIds[0].ids, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(google->listIds[1].ids, (std::vector<std::string>{"c"}));
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // The new camera sits at the origin and looks along positive z, so the sign of z alone decides
    // between these two points.
    EXPECT_TRUE(GoogleHelper::PointInCameraView({0.0f, 0.0f, 10.0f}, *camera));
    EXPECT_FALSE(GoogleHelper::PointInCameraView({0.0f, 0.0f, -10.0f}, *camera)) << "behind the camera";
}

TEST_F(AdCanvasPoolTest, EachVendorsTapBlocksTheResumeAdByItsOwnBit) {
    // No templates are needed, since a tap is reported to the adapter and not to a board.
    auto* google = Scene<GoogleHelper, GoogleObject>({});
    auto* gadsme = engine::GameObject::Create("Gadsme")->AddComponent<GadsmeHelper>();
    auto* admy = engine::GameObject::Create("AdMy")->AddComponent<AdMyHelper>();
    zentrik::sdk::GameHelper* device = zentrik::sdk::GameHelper::Instance.get();
    struct Case {
        int bits;
        bool gadsme, google, admy;
    };
    // With 16 alone the first vendor must not block while the other two do, which proves that its
    // bit is separate from theirs.
    for (const Case& c : {Case{17, true, true, true}, Case{16, false, true, true}, Case{0, false, false, false}}) {
        SCOPED_TRACE(c.bits);
        PlayerPrefs::SetInt(AdCanvasHelper::kKeyClick, c.bits);
        const std::vector<std::pair<std::function<void()>, bool>> taps{
            {[gadsme] { gadsme->onclickGadsme(); }, c.gadsme},
            {[google] { google->onclickGoogle(); }, c.google},
            {[admy] { admy->onclickAdMy(); }, c.admy}};
        for (const auto& [tap, blocks] : taps) {
            device->isAlowShowAppOpenAd = true;
            tap();
            EXPECT_EQ(device->isAlowShowAppOpenAd, !blocks);
            // The block is allowed to run out before the next tap; otherwise a release still
            // pending from this one could lift the next vendor's block.
            engine_.RunFrames(static_cast<int>(PooledAdCanvas::kClickReleaseSeconds / kPoolDt) + 2, kPoolDt);
            EXPECT_TRUE(device->isAlowShowAppOpenAd) << "no link opened: the block lifts";
        }
    }
}

TEST_F(AdCanvasPoolTest, ACanvasBoardStandsSevenUpOnlyInViewAndShowsWithItsNativeView) {
    engine_.BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("AdCanvasHelper");
    helper = root->AddComponent<AdCanvasHelper>();
    auto* admy = engine::GameObject::Create("AdMy", root->transform())->AddComponent<AdMyHelper>();
    engine::Prefab prefab{"AdMyBoard", [](engine::Transform* parent) {
                              engine::GameObject* board = engine::GameObject::Create("Board", parent);
                              auto* object = board->AddComponent<AdMyObject>();
                              engine::GameObject* holder = engine::GameObject::Create("Holder", board->transform());
                              engine::GameObject* frame = engine::GameObject::Create("Frame", holder->transform());
                              engine::GameObject* face = engine::GameObject::Create("Face", frame->transform());
                              AdMyInfo info;
                              info.face = face;
                              object->listAdMyInfo.push_back(info);
                              engine::GameObject* view = engine::GameObject::Create("NativeView", board->transform());
                              // Switched off while the board is being built, so that switching it
                              // on later is a real change, the one that marks the ad as loaded.
                              view->SetActive(false);
                              // Each view points to the board made in the same call, so a copy's
                              // view never reports to the template.
                              view->AddComponent<AdMyNativeOb>()->adOb = object;
                              return board;
                          }};
    auto* made = engine::Instantiate(prefab, admy->gameObject()->transform())->GetComponent<AdMyObject>();
    admy->templates.push_back({made, prefab});
    helper->listAdRes.emplace_back(admy);
    engine_.EndBuild();
    engine_.Step();
    auto take = [admy](glm::vec3 pos) { return admy->getAdsWithType(AdCanvasSize::Size32x5, "pl", pos, {0, 0, 1}, nullptr, 0, false); };

    // Without a camera, served wherever asked; it stands 7 up and stores where it was asked for.
    auto* board = static_cast<AdMyObject*>(take({0.0f, 0.0f, 0.0f}));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject()->transform()->position(), glm::vec3(0.0f, 7.0f, 0.0f));
    // The lift of 7 goes only into the transform; pos keeps the point asked for.
    EXPECT_EQ(board->pos, glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(board->listAdMyInfo.front().face->activeSelf()) << "no native view yet";
    // Its native view arrives: the board shows.
    board->transform()->Find("NativeView")->gameObject()->SetActive(true);
    EXPECT_TRUE(board->isLoaded());
    EXPECT_TRUE(board->listAdMyInfo.front().face->activeSelf());
    // Freed so that the pool has this very board to give out again; the last check compares
    // addresses.
    AdCanvasHelper::FreeAd(board);

    // With a camera, a point behind it is not served; one in view is.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    AdCanvasHelper::OnChangeCamera(camera);
    EXPECT_EQ(take({0.0f, 0.0f, -10.0f}), nullptr);
    // The refused request did not use up the free board, so the same one is served here.
    EXPECT_EQ(take({0.0f, 0.0f, 10.0f}), board);
}

TEST_F(AdCanvasPoolTest, BidstackIdsComeInTurnAdvertyFacesMoveAsideAndTheFrameFitsItsFace) {
    auto* adverty = Scene<AdvertyHelper, AdvertyObject>({AdCanvasSize::Size6x5});
    auto* board = static_cast<AdvertyObject*>(adverty->templates.front().board.get());
    engine::Transform* face = board->listAdInfo.front().mesh->gameObject()->transform();
    // The face stays in the scene and is only shifted along x; showAds brings it back to 0.
    EXPECT_FLOAT_EQ(face->localPosition().x, AdvertyObject::kAsideX) << "hidden aside";
    board->showAds();
    EXPECT_FLOAT_EQ(face->localPosition().x, 0.0f);
    EXPECT_TRUE(board->listAdInfo.front().mesh->enabled());
    // With null the adapter looks for a camera itself, and here there is none to find.
    adverty->onChangeCamera(nullptr);
    EXPECT_EQ(adverty->mainCamera.get(), nullptr) << "no camera in the scene";

    auto* bidstack = engine::GameObject::Create("Bidstack")->AddComponent<BidstackHelper>();
    bidstack->listPlacementsWithType = {{BidstackPlacementType::P_300x50, {"p1", "p2"}, 0},
                                        {BidstackPlacementType::P_V4x3, {}, 0}};
    EXPECT_EQ(bidstack->getPlacementId(BidstackPlacementType::P_300x50), "p1");
    EXPECT_EQ(bidstack->getPlacementId(BidstackPlacementType::P_300x50), "p2");
    // The record steps through its ids and wraps: p1, p2, then p1 again.
    EXPECT_EQ(bidstack->getPlacementId(BidstackPlacementType::P_300x50), "p1");
    EXPECT_EQ(bidstack->getPlacementId(BidstackPlacementType::P_V4x3), std::nullopt) << "an empty record";
    // A type without a record answers like a type with an empty one.
    EXPECT_EQ(bidstack->getPlacementId(BidstackPlacementType::P_960x540), std::nullopt);

    engine::GameObject* frame = engine::GameObject::Create("Frame");
    auto* layout = frame->AddComponent<AdMyFaceSize>();
    auto piece = [frame](const char* name) { return engine::GameObject::Create(name, frame->transform()); };
    layout->center = piece("Center");
    layout->connerTL = piece("TL");
    layout->top = piece("Top");
    layout->left = piece("Left");
    // For a face of 2 by 1 the corner sits 0.125 inside half of each side: 1 - 0.125 = 0.875 and
    // 0.5 - 0.125 = 0.375. The top piece takes the centre's x scale of 3, the left piece its y
    // scale of 1.
    layout->setSize({2.0f, 1.0f});
    EXPECT_EQ(layout->center->transform()->localScale(), glm::vec3(3.0f, 1.0f, 0.2f));
    EXPECT_EQ(layout->connerTL->transform()->localPosition(), glm::vec3(0.875f, 0.375f, 0.0f));
    EXPECT_EQ(layout->top->transform()->localScale(), glm::vec3(3.0f, 1.0f, 0.2f));
    EXPECT_EQ(layout->left->transform()->localScale(), glm::vec3(1.0f, 1.0f, 0.2f));
}

} // namespace
