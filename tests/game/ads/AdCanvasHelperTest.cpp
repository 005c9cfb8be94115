// Ad billboards in a scene that holds their manager: the vendor rotation
// across requests, 6x5 requests turned into video boards by the switches on
// a strong device (4096 MB) and never on a weaker one (3999 MB), an excluded
// vendor, the default creatives handed out in turn from a stored position,
// the tap switch, and the consent answer from the plugin stored while the
// manager stands (its subscription goes with it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/GameAdsHelperBridge.h"
#include "ads/billboards/AdCanvasHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/NativeMessageRouter.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"

namespace {

using engine::PlayerPrefs;

// A board that is loaded from the start and ignores everything else, so a test looks only at which
// vendor made it.
class TestBoard final : public BaseAdCanvasObject {
    COMPONENT(, TestBoard)
public:
    void onUpdate() override {}
    bool isLoaded() override { return true; }
    void enableMesh() override {}
    void setFollowY(bool, float) override {}
    void setStatusObj(bool) override {}
};

// A vendor that hands out a board while it has one to give, noting every
// format it was asked for.
class TestVendor final : public BaseAdCanvas {
    COMPONENT(, TestVendor)
public:
    bool fills = true;
    // asked and calls point at vectors all vendors of a scene share, so one list shows the order
    // across vendors; left null, nothing is noted. clicks and consents belong to each vendor
    // alone.
    std::vector<AdCanvasSize>* asked = nullptr;
    std::vector<std::string>* calls = nullptr;
    std::vector<bool> clicks;
    std::vector<std::string> consents;

    void onAwake() override { note("awake"); }
    void onStart() override { note("start"); }
    void onDestroyAd() override {}
    void onChangeCamera(engine::Camera*) override {}
    // Kept in the same list as the consent texts, so an exact comparison of consents also shows
    // that this was not called.
    void onShowCmpNative() override { consents.emplace_back("shown"); }
    void onCMPOK(const std::string& text) override { consents.push_back(text); }
    void onUpdate() override {}
    BaseAdCanvasObject* genAd(AdCanvasSize type, const std::string& placement, glm::vec3, bool, glm::vec3,
                              engine::Transform*, int, bool) override {
        // Noted before the check of fills, so a request that gets no board is counted too.
        if (asked) asked->push_back(type);
        note("genAd");
        if (!fills) return nullptr;
        auto* board = engine::GameObject::Create("Board", gameObject()->transform())->AddComponent<TestBoard>();
        // Passing itself to initAds ties the board to this vendor; that link is what Vendor reads
        // and what freeing follows.
        board->initAds(this, placement, nullptr);
        return board;
    }
    void initClick(bool isClick) override { clicks.push_back(isClick); }
    void freeAd(BaseAdCanvasObject*) override { note("freeAd"); }
    void freeAll() override { note("freeAll"); }

private:
    void note(const char* what) {
        // Gives texts such as "1:genAd". The type is read at the moment of the call, so it has to
        // be set before the first event.
        if (calls) calls->push_back(std::to_string(static_cast<int>(TypeAdCanvas)) + ":" + what);
    }
};

class AdCanvasHelperTest : public SandboxTest {
protected:
    AdCanvasHelperTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // The scene: the plugin's message object and the manager with vendors of those types.
    AdCanvasHelper* Scene(const std::vector<AdCanvasType>& types) {
        // Inside the build bracket the vendors do not wake yet. Their type and list pointers are
        // therefore set in time for "awake", which is noted at EndBuild, while "start" follows
        // with the frame.
        engine_.BeginBuild();
        engine::GameObject::Create("MainThreadDispatcher")->AddComponent<zentrik::sdk::MainThreadDispatcher>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        engine::GameObject::Create("Bridge")->AddComponent<GameAdsHelperBridge>();
        engine::GameObject* root = engine::GameObject::Create("AdCanvasHelper");
        auto* helper = root->AddComponent<AdCanvasHelper>();
        for (AdCanvasType type : types) {
            auto* vendor = engine::GameObject::Create("Vendor", root->transform())->AddComponent<TestVendor>();
            vendor->TypeAdCanvas = type;
            vendor->asked = &asked;
            vendor->calls = &calls;
            vendor->adCvHelper = helper;
            vendors.push_back(vendor);
            helper->listAdRes.emplace_back(vendor);
        }
        engine_.EndBuild();
        engine_.Step();
        return helper;
    }

    // typeExcluse is the number of a vendor type to leave out; -1 leaves out none.
    static BaseAdCanvasObject* Ask(AdCanvasSize size, int typeExcluse = -1) {
        return AdCanvasHelper::GenAd(size, "pl_test", {0, 0, 0}, false, {0, 0, 1}, nullptr, 0, false, typeExcluse);
    }

    // Which vendor served each board.
    static int Vendor(BaseAdCanvasObject* board) {
        // -1 stands for no board, as 0 is a real vendor type.
        return board ? static_cast<int>(board->adCanvasHelper()->TypeAdCanvas) : -1;
    }

    std::vector<AdCanvasSize> asked;
    std::vector<std::string> calls;
    // Plain pointers to scene objects: they must be cleared once their scene is destroyed.
    std::vector<TestVendor*> vendors;
};

TEST_F(AdCanvasHelperTest, TheRotationServesEachRequestFromTheNextVendorAndSkipsOnesThatFail) {
    AdCanvasHelper* helper = Scene({AdCanvasType::GadsMe, AdCanvasType::AdVerty});
    EXPECT_EQ(helper->ListTypeAdUse, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"0:awake", "1:awake", "0:start", "1:start"}));
    std::vector<int> served;
    for (int i = 0; i < 4; ++i) served.push_back(Vendor(Ask(AdCanvasSize::Size32x5)));
    // The cursor runs over the three entries 0, 1, 0 and then wraps, so the fourth request takes
    // the first entry again and vendor 0 serves twice in a row.
    EXPECT_EQ(served, (std::vector<int>{0, 1, 0, 0}));
    // A vendor without a board hands the request to the next entry.
    vendors[0]->fills = false;
    EXPECT_EQ(Vendor(Ask(AdCanvasSize::Size32x5)), 1);
    // An excluded vendor that is registered: nothing, and the cursor moves by the adapters' number.
    const int cursor = helper->idxListUse;
    EXPECT_EQ(Ask(AdCanvasSize::Size32x5, 1), nullptr);
    // Two adapters and three entries: from a cursor of 2, for instance, it lands on (2 + 2) % 3 =
    // 1.
    EXPECT_EQ(helper->idxListUse, (cursor + 2) % 3);
    // Freeing goes to the board's own vendor.
    vendors[0]->fills = true;
    calls.clear();
    AdCanvasHelper::FreeAd(Ask(AdCanvasSize::Size32x5));
    AdCanvasHelper::FreeAll();
    // One genAd, one freeAd and a freeAll from each of the two vendors make 4. The vendor's digit
    // is cut off below because either may have served the board.
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].substr(1), ":freeAd");
    // The rotation texts: unknown numbers are dropped; commas alone give every vendor.
    helper->initListAdcanvas("1,9,x");
    EXPECT_EQ(helper->ListTypeAdUse, (std::vector<int>{1}));
    // A text whose numbers are all unknown leaves the rotation empty; it does not fall back to
    // every vendor as commas alone do. A request then gets null.
    helper->initListAdcanvas("9");
    EXPECT_TRUE(helper->ListTypeAdUse.empty());
    EXPECT_EQ(Ask(AdCanvasSize::Size32x5), nullptr);
    helper->initListAdcanvas(",,");
    EXPECT_EQ(helper->ListTypeAdUse, (std::vector<int>{0, 1}));
    // Switched off, nothing is served.
    PlayerPrefs::SetInt(AdCanvasHelper::kKeyEnable, 0);
    // The switch is read on each request: the rotation still holds both vendors, yet nothing
    // comes.
    EXPECT_EQ(Ask(AdCanvasSize::Size32x5), nullptr);
}

TEST_F(AdCanvasHelperTest, VideoSwitchesTurn6x5RequestsIntoVideoBoardsOnStrongDevicesOnly) {
    struct Case {
        int megabytes;
        AdCanvasType vendor;
        std::vector<AdCanvasSize> formats;
    };
    const AdCanvasSize s = AdCanvasSize::Size6x5;
    const AdCanvasSize v = AdCanvasSize::Size4x3Video;
    // The first case turns the second of three requests into a video board. Each of the others
    // changes one thing, the memory or the vendor, and all three requests stay 6x5.
    for (const Case& c : {Case{4096, AdCanvasType::Google, {s, v, s}}, Case{3999, AdCanvasType::Google, {s, s, s}},
                          Case{4096, AdCanvasType::Bidstack, {s, s, s}}}) {
        SCOPED_TRACE(c.megabytes);
        engine::SystemInfo::SetSystemMemorySize(c.megabytes);
        // The stored list narrows the rotation to this one vendor. It is written, like the memory
        // size, before the manager is built.
        PlayerPrefs::SetString(AdCanvasHelper::kKeyList, std::to_string(static_cast<int>(c.vendor)));
        AdCanvasHelper::Instance = nullptr;
        // The vendors of the previous case went with their scene, so their pointers must not stay
        // in the list.
        vendors.clear();
        asked.clear();
        AdCanvasHelper* helper = Scene({c.vendor});
        for (int i = 0; i < 3; ++i) Ask(AdCanvasSize::Size6x5);
        EXPECT_EQ(asked, c.formats);
        if (c.vendor == AdCanvasType::Bidstack) {
            EXPECT_EQ(helper->idxVideo, 0) << "the video cursor stays";
        }
        // The vendors hang below the manager's object; destroying it clears the ground for the
        // next case's scene.
        engine::Object::DestroyImmediate(helper->gameObject());
    }
}

TEST_F(AdCanvasHelperTest, DefaultCreativesComeInTurnFromTheStoredPosition) {
    // "#" parts the creatives, ";" the images from the store link, and "," the images of one
    // creative. The text gives three creatives, of which only the first has two images and a link.
    PlayerPrefs::SetString(AdCanvasHelper::kKeyDefault6x5, "a1,a2;market://details?id=com.a#b1#c1");
    PlayerPrefs::SetInt(AdCanvasHelper::kKeyDefault6x5Idx, 2);
    AdCanvasHelper* helper = Scene({AdCanvasType::GadsMe});
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1);
    const TTWithTypeAdcanvas& creatives = helper->dicDefault.at(AdCanvasSize::Size6x5);
    ASSERT_EQ(creatives.list.size(), 3u);
    EXPECT_EQ(creatives.list[0].urlImgs, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(creatives.list[0].urlStore, "market://details?id=com.a");
    EXPECT_EQ(creatives.list[1].urlStore, "");
    const TTAdCanvas* third = helper->getTTDefault(nullptr, AdCanvasSize::Size6x5, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->urlImgs.front(), "c1");
    // Position 2 handed out the third creative, and (2 + 1) % 3 = 0 was stored at once, so the
    // turn goes on from there after a restart.
    EXPECT_EQ(PlayerPrefs::GetInt(AdCanvasHelper::kKeyDefault6x5Idx, -1), 0);
    EXPECT_EQ(helper->getTTDefault(nullptr, AdCanvasSize::Size6x5, nullptr)->urlImgs.front(), "a1");
    EXPECT_EQ(PlayerPrefs::GetInt(AdCanvasHelper::kKeyDefault6x5Idx, -1), 1);
    // A size without creatives of its own gets null, not one made for another size.
    EXPECT_EQ(helper->getTTDefault(nullptr, AdCanvasSize::Size32x5, nullptr), nullptr);

    // A stored position out of range starts at 0; without creatives nothing shows by default.
    PlayerPrefs::SetInt(AdCanvasHelper::kKeyDefault6x5Idx, 7);
    helper->configDefault();
    EXPECT_EQ(helper->dicDefault.at(AdCanvasSize::Size6x5).idx, 0);
    PlayerPrefs::SetString(AdCanvasHelper::kKeyDefault6x5, "");
    // With no creatives left, this second reading also takes back the "show by default" flag that
    // was 1 above.
    helper->configDefault();
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0);
}

TEST_F(AdCanvasHelperTest, TapsAndConsentReachEveryVendor) {
    // Counted before the scene is built, so the checks hold whatever else is subscribed already.
    const std::size_t listeners = GameAdsHelperBridge::CBRequestGDPR.SubscriberCount();
    AdCanvasHelper* helper = Scene({AdCanvasType::GadsMe, AdCanvasType::Google});
    EXPECT_EQ(GameAdsHelperBridge::CBRequestGDPR.SubscriberCount(), listeners + 1);
    AdCanvasHelper::InitClick(true, 50.0f, "UiIgnore");
    AdCanvasHelper::InitClick(false, 30.0f, "Other");
    EXPECT_FALSE(helper->isEnableClick());
    // The second call replaced the switch and the ray length, but the name to ignore stays the one
    // given first.
    EXPECT_FLOAT_EQ(helper->lenghtRayClick(), 30.0f);
    EXPECT_EQ(helper->nameUiObIgnore(), "UiIgnore");
    PlayerPrefs::SetInt(AdCanvasHelper::kKeyClick, 0);
    AdCanvasHelper::InitClick(true, 10.0f, "Again");
    EXPECT_FALSE(helper->isEnableClick());
    // Vendors get the resulting switch, not the argument: the third call asked for true, but the
    // stored 0 turned it into false.
    EXPECT_EQ(vendors[1]->clicks, (std::vector<bool>{true, false, false}));

    auto consent = [this](const char* method, const std::string& text) {
        platform::android::NativeMessageRouter::Send("GameAdsHelperBridge", method, text);
        // The message does not act within Send; the frames give it time to reach the subscribers.
        engine_.RunFrames(2, 0.02f);
    };
    consent("AndroidCBCMP", "12345");
    EXPECT_FALSE(PlayerPrefs::HasKey(AdCanvasHelper::kKeyIabTcv2));
    // Six characters are the shortest text taken, one more than the text ignored above.
    consent("AndroidCBCMP", "123456");
    EXPECT_EQ(PlayerPrefs::GetString(AdCanvasHelper::kKeyIabTcv2, ""), "123456");
    // A single entry: the short text was neither stored nor passed on to the vendors.
    EXPECT_EQ(vendors[0]->consents, (std::vector<std::string>{"123456"}));
    engine::Object::DestroyImmediate(helper->gameObject());
    EXPECT_EQ(GameAdsHelperBridge::CBRequestGDPR.SubscriberCount(), listeners) << "the subscription went with it";
}

} // namespace
