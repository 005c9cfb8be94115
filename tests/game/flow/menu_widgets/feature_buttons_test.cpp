// The main menu's feature buttons: each shows only while its offer does,
// follows its channels, counts its offer's time down to "finished", and
// opens its offer when tapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/menu_widgets/BtnPackBoosterMain.h"
#include "flow/menu_widgets/BtnPackInMain.h"
#include "flow/menu_widgets/BtnPackSeason.h"
#include "flow/menu_widgets/BtnRemoveAds24h.h"
#include "flow/menu_widgets/BtnRemoveAdsFull.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/ComIAP_RemoveAds24h.h"
#include "shop/ComIAP_SeasonPack.h"
#include "tests/support/NullPacks.h"
#include "tests/support/Sandbox.h"

using master::ObserverName;
using master::PackType;

namespace {

// Runs the buttons against FeatureOfferPacks, a fake scheduler whose live list decides which
// offers run and whose opened list records what a tap asks for. A test builds a button with Make,
// which gives it one frame to start, then changes the state the button reads (live offers, the ads
// flag, purchases) and only afterwards sends the Observer message that makes it look again. The
// countdown text needs no message, just a moved clock and a frame. The season test adds a schedule
// in the config to the same fixture.
constexpr float kFeatureDt = 1.0f / 60.0f;
constexpr std::int64_t kFeatureHourMs = 3'600'000;
// Monday 2026-06-01 10:00 UTC.
constexpr std::int64_t kFeatureNow = 1'780'308'000'000;

// A scheduler with the test's live offers and pack components, noting the
// offers it is asked to open.
class FeatureOfferPacks : public NullPacks {
    COMPONENT(, FeatureOfferPacks)
public:
    using NullPacks::IsActive;
    std::vector<PackType> live;
    // One line per request, in order: type, place, then "wait" when isWait is set, as in
    // "StarterPack main". An expected line without "wait" therefore also proves that the flag was
    // false.
    std::vector<std::string> opened;
    Vornic::ComIAP_ControlPack control;
    Vornic::ComIAP_SummerPack summer;
    Vornic::ComIAP_NoelPack noel;
    Vornic::ComIAP_RemoveAds24h removeAds24h;

    IIAPComponent* GetComponentIAP(std::string_view name) override {
        if (name == Vornic::ComIAP_ControlPack::kClassName) return &control;
        if (name == Vornic::ComIAP_SummerPack::kClassName) return &summer;
        if (name == Vornic::ComIAP_NoelPack::kClassName) return &noel;
        if (name == Vornic::ComIAP_RemoveAds24h::kClassName) return &removeAds24h;
        return nullptr;
    }
    bool IsActive(PackType type) override { return std::find(live.begin(), live.end(), type) != live.end(); }
    void ShowPopupPromo(PackType type, const std::string& where, bool isWait) override {
        opened.push_back(std::string(engine::EnumName(type)) + " " + where + (isWait ? " wait" : ""));
    }
};

class FeatureButtonsTest : public SandboxTest {
protected:
    // Countdowns read the phone's clock.
    FeatureButtonsTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kFeatureNow);
        engine::Screen::SetResolution(1080, 1920, false);
        MutilLanguage::Instance().dicStringCurr = {{"_finish", "Finished"}};
        packs = engine::GameObject::Create("Packs")->AddComponent<FeatureOfferPacks>();
        packs->control.Initialized(packs);
    }

    // A button of the menu's kind on the canvas, set as a template sets it,
    // awake after its first frame.
    template <typename T>
    T* Make(const std::string& name, const std::function<void(T&)>& setup = {}) {
        // Each in a place of its own, so a tap finds it.
        const float x = -400.0f + 160.0f * static_cast<float>(made_ % 6);
        // Six to a row, 160 apart for buttons 130 wide: with made_ = 7 the button lands at x =
        // -400 + 160 = -240 and y = 600 - 160 = 440.
        const float y = 600.0f - 160.0f * static_cast<float>(made_ / 6);
        ++made_;
        engine::ui::Node node = engine::ui::Node(canvas, name).Rect({0.5f, 0.5f}, {130.0f, 130.0f}, {x, y}).Image().Button();
        T* button = node.go()->AddComponent<T>();
        button->btn = node.button();
        // Dropped at compile time for types not derived from BtnPackSeason, so those need no
        // textTime member.
        if constexpr (std::is_base_of_v<BtnPackSeason, T>)
            button->textTime = engine::ui::Node(node, "TxtTime").Rect({0.5f, 0.0f}, {200.0f, 50.0f}).Text("").text();
        // Runs before the first frame, so packType or checkIpad is in place when the button first
        // decides whether to show.
        if (setup) setup(*button);
        engine_.RunFrames(1, kFeatureDt);
        return button;
    }
    static bool Shown(const engine::Component* button) { return button->gameObject()->activeSelf(); }
    // Sends the message and changes nothing itself, so a test sets the offers, the ads flag or the
    // purchases first.
    static void Bought(PackType type) { master::Observer::Notify(ObserverName::purchase_success, static_cast<int>(type), true); }

    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
    FeatureOfferPacks* packs = nullptr;
    int made_ = 0;
};

TEST_F(FeatureButtonsTest, RemoveAdsButtonsShowUntilAdsAreRemovedAndOpenTheirOffers) {
    packs->live = {PackType::RemoveAdsFull};
    auto* full = Make<BtnRemoveAdsFull>("BtnRemoveAdsFull");
    auto* day = Make<BtnRemoveAds24h>("BtnRemoveAds24h");
    EXPECT_TRUE(Shown(full));
    EXPECT_TRUE(Shown(day));
    ASSERT_TRUE(engine::ui::Click(full->gameObject(), kFeatureDt));
    ASSERT_TRUE(engine::ui::Click(day->gameObject(), kFeatureDt));
    EXPECT_EQ(packs->opened, (std::vector<std::string>{"RemoveAdsFull gameplay", "RemoveAdsFull24h main"}));

    // The offer ends: the full button hides at the next offer change.
    packs->live.clear();
    // Emptying live tells nobody; the button learns of it from this message.
    master::Observer::Notify(ObserverName::active_pack, 0, true);
    EXPECT_FALSE(Shown(full));
    EXPECT_TRUE(Shown(day)) << "the 24-hour button asks only whether ads are removed";

    // Ads removed: both hide, whatever the offers say.
    packs->live = {PackType::RemoveAdsFull};
    // The flag is set before the purchase is announced, because that message is when the buttons
    // look at it. The full offer is live again, so a missing offer cannot be what hides its
    // button.
    zentrik::sdk::AdsHelper::setRemoveAds(1);
    Bought(PackType::RemoveAdsFull);
    EXPECT_FALSE(Shown(full));
    EXPECT_FALSE(Shown(day));
}

TEST_F(FeatureButtonsTest, OnATabletTheCheckedRemoveAdsButtonHidesAndStaysIdle) {
    packs->live = {PackType::RemoveAdsFull};
    struct Case {
        int width, height;
        bool checkIpad, shown;
    };
    // Long side over short side below 1.65 is tablet-shaped.
    const Case cases[] = {{1536, 2048, true, false}, {1536, 2048, false, true}, {1080, 1920, true, true}};
    // 2048 / 1536 is 1.33, below the limit of 1.65, while 1920 / 1080 is 1.78. The screen is set
    // before the button is made, so the button starts on the shape under test.
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, false);
        auto* button = Make<BtnRemoveAdsFull>("BtnRemoveAdsFull", [&c](BtnRemoveAdsFull& b) { b.checkIpad = c.checkIpad; });
        EXPECT_EQ(Shown(button), c.shown) << c.width << "x" << c.height << " check " << c.checkIpad;
        EXPECT_EQ(button->hasRegisterEvent, c.shown);
        if (!c.shown) {
            // Forced back on, the idle button is tried both ways, with a direct click call and an
            // offer message. Neither may open the offer or hide the button.
            button->gameObject()->SetActive(true);
            button->btn->onClick.Invoke();
            master::Observer::Notify(ObserverName::active_pack, 0, true);
            EXPECT_TRUE(Shown(button)) << "no listener hides it again";
        }
        // Gone at once, without waiting for a frame, so it cannot hear a later case's messages.
        engine::Object::DestroyImmediate(button->gameObject());
    }
    EXPECT_TRUE(packs->opened.empty()) << "the hidden one has no tap";
}

TEST_F(FeatureButtonsTest, PackButtonsFollowTheirOfferAndTheBoosterRotation) {
    auto* starter = Make<BtnPackInMain>("BtnPackInMain", [](BtnPackInMain& b) { b.packType = PackType::StarterPack; });
    EXPECT_FALSE(Shown(starter));
    packs->live = {PackType::StarterPack};
    master::Observer::Notify(ObserverName::active_pack, 0, true);
    EXPECT_TRUE(Shown(starter));
    ASSERT_TRUE(engine::ui::Click(starter->gameObject(), kFeatureDt));

    // Four booster buttons in one place: only the rotation's pick shows.
    packs->live = {PackType::ScissorPack, PackType::FreezeTimePack, PackType::HammerPack, PackType::ShufflePack};
    // Order matters: the checks below use index 1 for FreezeTimePack and index 2 for HammerPack.
    // The four start in separate frames, yet must agree on a single pick.
    std::vector<BtnPackBoosterMain*> boosters;
    for (PackType type : {PackType::ScissorPack, PackType::FreezeTimePack, PackType::HammerPack, PackType::ShufflePack})
        boosters.push_back(Make<BtnPackBoosterMain>("BtnPackBoosterMain", [type](BtnPackBoosterMain& b) { b.packType = type; }));
    const auto shownCount = [&boosters] {
        return std::count_if(boosters.begin(), boosters.end(), [](const BtnPackBoosterMain* b) { return Shown(b); });
    };
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(Shown(boosters[1])) << "the first pick after the stored scissors";
    ASSERT_TRUE(engine::ui::Click(boosters[1]->gameObject(), kFeatureDt));

    // The picked pack bought out: a purchase moves the pick on.
    packs->live = {PackType::HammerPack};
    // Freeze time is no longer live, so the pick passes to the hammer, the one offer left.
    Bought(PackType::FreezeTimePack);
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(Shown(boosters[2]));
    EXPECT_EQ(packs->opened, (std::vector<std::string>{"StarterPack main", "FreezeTimePack main"}));
}

class SeasonButtonsTest : public FeatureButtonsTest {
protected:
    // The summer season around now, from level 1, with a 48-hour window.
    void SummerSeason() {
        // The season began an hour before kFeatureNow and ends seven days after it; timeActive is
        // in hours.
        ConfigManager::Instance()->SetPackConfig(
            R"({"packSummerConfig": {"levelActive": 1, "startTime": )" + std::to_string(kFeatureNow - kFeatureHourMs) +
            R"(, "endTime": )" + std::to_string(kFeatureNow + 7 * 24 * kFeatureHourMs) + R"(, "timeActive": 48}})");
    }
};

TEST_F(SeasonButtonsTest, ASeasonButtonCountsDownToFinishedAndHidesOnceEveryPackIsBought) {
    DataManager::Level(5);
    SummerSeason();
    // Comes after the level and the settings, so the pack starts with both in place: level 5 meets
    // levelActive 1.
    packs->summer.Initialized(packs);
    auto* summer = Make<BtnPackSummer>("BtnPackSummer");
    ASSERT_TRUE(Shown(summer));
    EXPECT_EQ(summer->config.timeActive, 48) << "the season's settings are read at start-up";
    // The 48 hours count from now, not from the season's start an hour ago, which would leave 47.
    EXPECT_EQ(summer->textTime->text(), "2D 00H");
    // 47.5 of the 48 hours are gone, which leaves 30 minutes; below a day the text switches to
    // hours and minutes.
    clock.Set(kFeatureNow + 47 * kFeatureHourMs + 30 * 60'000);
    engine_.RunFrames(1, kFeatureDt);
    EXPECT_EQ(summer->textTime->text(), "00H 30M");
    ASSERT_TRUE(engine::ui::Click(summer->gameObject(), kFeatureDt));
    EXPECT_EQ(packs->opened, (std::vector<std::string>{"SummerPack1 main"}));
    // One second past the window. The season itself runs for days yet, but the button shows the
    // "_finish" word in place of a time.
    clock.Set(kFeatureNow + 48 * kFeatureHourMs + 1000);
    engine_.RunFrames(1, kFeatureDt);
    EXPECT_EQ(summer->textTime->text(), "Finished");

    // Bought out while the season is live: hidden at the season's next state.
    clock.Set(kFeatureNow + kFeatureHourMs);
    for (PackType type : {PackType::SummerPack1, PackType::SummerPack2, PackType::SummerPack3})
        packs->summer.AddPurchase(type);
    // Guards the check below: the season is still on, so its end cannot be what hides the button,
    // and the three purchases must be.
    ASSERT_TRUE(packs->summer.IsPackActive());
    master::Observer::Notify(ObserverName::state_pack_summer, true, true);
    EXPECT_FALSE(Shown(summer));
}

} // namespace
