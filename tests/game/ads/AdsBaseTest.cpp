// What every ad network adapter shares: placement entries and their
// waterfalls, the lookups with their fallbacks, placement ids, the showing
// state that lapses, remembered ids, and the reloads after a close.

#include "ads/AdsBase.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "plugin_bridge/AdsProcessCB.h"

using ads_test::AdsFixture;
using engine::PlayerPrefs;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdPlacementBase;
using zentrik::sdk::AdPlacementFull;
using zentrik::sdk::AdsBase;
using zentrik::sdk::PlacementDic;

namespace {

class EntryAdapter final : public NullAdsAdapter {
    COMPONENT(, EntryAdapter)
public:
    template <typename T>
    void add(PlacementDic<T>& dic, const std::string& data, bool replace) {
        addAdPlacement(dic, data, replace);
    }
};

std::vector<std::string> UnitIds(const AdPlacementBase* pl) {
    std::vector<std::string> ids;
    if (pl)
        for (const auto& item : pl->adECPM.list) ids.push_back(item.adsId);
    return ids;
}

class AdsBaseTest : public AdsFixture {
protected:
    EntryAdapter* MakeEntryAdapter(int type = 0) {
        engine_.BeginBuild();
        auto* adapter = engine::GameObject::Create("Adapter")->AddComponent<EntryAdapter>();
        adapter->adsType = type;
        adapter->android_full_id = "built-in-full";
        adapter->android_gift_id = "built-in-gift";
        engine_.EndBuild();
        return adapter;
    }
};

TEST_F(AdsBaseTest, EntriesThatDoNotSplitRightChangeNothing) {
    EntryAdapter* adapter = MakeEntryAdapter();
    for (const char* entry : {"cl_default,-1,", "full_default,-1", "full_default,-1,abcdef,x", "full_default,-1,abcde"})
        adapter->add(adapter->dicPLFull, entry, true);
    EXPECT_TRUE(adapter->dicPLFull.empty());

    // Short and empty names are skipped; every valid name gets the ids; an
    // id listed twice and ids of 3 characters are dropped.
    adapter->add(adapter->dicPLFull, "ab;full_a;;full_b,1,unit-1;abc;unit-2;unit-1", false);
    ASSERT_EQ(adapter->dicPLFull.size(), 2u);
    EXPECT_EQ(UnitIds(adapter->dicPLFull.find("full_a")), (std::vector<std::string>{"unit-1", "unit-2"}));
    EXPECT_EQ(UnitIds(adapter->dicPLFull.find("full_b")), (std::vector<std::string>{"unit-1", "unit-2"}));
    EXPECT_EQ(adapter->dicPLFull.find("full_b")->placement, "full_b");
    EXPECT_EQ(adapter->dicPLFull.find("full_b")->adECPM.idxHighPriority, 1);

    // An index that is not a number fails the entry before any placement is
    // made: a look-up of the name still falls back to the default.
    adapter->add(adapter->dicPLFull, "full_default,-1,unit-9", true);
    for (const char* entry : {"full_c,x,unit-3", "full_c,,unit-3"})
        EXPECT_THROW(adapter->add(adapter->dicPLFull, entry, true), std::invalid_argument) << entry;
    EXPECT_EQ(adapter->dicPLFull.find("full_c"), nullptr);
    EXPECT_EQ(adapter->getPlFull("full_c", false), adapter->dicPLFull.find("full_default"));
}

TEST_F(AdsBaseTest, ReplacingIdsKeepsTheStateOfIdsThatStay) {
    EntryAdapter* adapter = MakeEntryAdapter();
    adapter->add(adapter->dicPLFull, "full_default,-1,unit-a;unit-b;unit-c", true);
    AdPlacementFull* pl = adapter->dicPLFull.find("full_default");
    pl->adECPM.list[1].isLoaded = true;
    pl->adECPM.list[1].timeShow = 77;
    pl->adECPM.list[2].isLoaded = true;
    pl->adECPM.idxCurrEcpm = 2;

    // Without replace: ids are only added, the index is reset all the same.
    adapter->add(adapter->dicPLFull, "full_default,0,unit-d;unit-a", false);
    EXPECT_EQ(UnitIds(pl), (std::vector<std::string>{"unit-a", "unit-b", "unit-c", "unit-d"}));
    EXPECT_EQ(pl->adECPM.idxHighPriority, 0);
    EXPECT_EQ(pl->adECPM.idxCurrEcpm, 2);

    adapter->add(adapter->dicPLFull, "full_default,1,unit-b;unit-e", true);
    EXPECT_EQ(UnitIds(pl), (std::vector<std::string>{"unit-b", "unit-e", "unit-a", "unit-c", "unit-d"}));
    EXPECT_EQ(pl->adECPM.idxHighPriority, 1);
    EXPECT_EQ(pl->adECPM.idxCurrEcpm, 0);
    EXPECT_TRUE(pl->adECPM.list[0].isLoaded);
    EXPECT_EQ(pl->adECPM.list[0].timeShow, 77);
    EXPECT_FALSE(pl->adECPM.list[1].isLoaded);
    // A dropped id keeps its loaded ad at the end.
    EXPECT_TRUE(pl->adECPM.list[3].isLoaded);
}

TEST_F(AdsBaseTest, LookupsFallBackToTheDefaultPlacements) {
    EntryAdapter* adapter = MakeEntryAdapter();
    adapter->add(adapter->dicPLFull, "full_default,-1,unit-full", true);
    adapter->add(adapter->dicPLNtFull, "full_default;full_win,-1,unit-nt", true);
    adapter->add(adapter->dicPLOpenAd, "openad_default;openad_splash;openad_resume,-1,unit-open", true);
    AdPlacementFull* fullDefault = adapter->dicPLFull.find("full_default");

    EXPECT_EQ(adapter->getPlFull("full_2_win", false), fullDefault);
    adapter->add(adapter->dicPLFull, "full_2_default,-1,unit-full2", true);
    AdPlacementFull* full2Default = adapter->dicPLFull.find("full_2_default");
    EXPECT_EQ(adapter->getPlFull("full_2_win", false), full2Default);
    EXPECT_EQ(adapter->getPlFull("full_win", false), fullDefault);  // never full_2_default
    EXPECT_EQ(adapter->getPlNtFull("win", false), adapter->dicPLNtFull.find("full_win"));
    EXPECT_EQ(adapter->getPlOpenAd("full_splash"), adapter->dicPLOpenAd.find("openad_splash"));
    EXPECT_EQ(adapter->getPlOpenAd("resume"), adapter->dicPLOpenAd.find("openad_resume"));
    EXPECT_EQ(adapter->getPlOpenAd("full_other"), adapter->dicPLOpenAd.find("openad_default"));
    // Only the leading "full_" gives way.
    adapter->add(adapter->dicPLOpenAd, "openad_a_full_b,-1,unit-ab", true);
    EXPECT_EQ(adapter->getPlOpenAd("full_a_full_b"), adapter->dicPLOpenAd.find("openad_a_full_b"));
    EXPECT_EQ(adapter->getPlGift("gift_any"), nullptr);
    EXPECT_EQ(adapter->getPlBanner("bn_any", 0), nullptr);

    // For a show, a placement that is not loaded gives way to the last
    // loaded one; a loaded one is taken at once.
    adapter->add(adapter->dicPLFull, "full_a;full_b,-1,unit-x", true);
    adapter->dicPLFull.find("full_a")->isloaded = true;
    adapter->dicPLFull.find("full_b")->isloaded = true;
    EXPECT_EQ(adapter->getPlFull("full_default", true), adapter->dicPLFull.find("full_b"));
    EXPECT_EQ(adapter->getFullLoaded("full_default"), 1);
    fullDefault->isloaded = true;
    EXPECT_EQ(adapter->getPlFull("full_default", true), fullDefault);
    EXPECT_EQ(adapter->getPlFull("full_default", false), fullDefault);

    // Loaded from a high-priority id.
    fullDefault->isAdHigh = true;
    fullDefault->adECPM.idxHighPriority = 0;
    EXPECT_EQ(adapter->getFullLoaded("full_default"), 2);
    EXPECT_EQ(adapter->getOpenAdLoaded("splash"), 0);
}

TEST_F(AdsBaseTest, PlacementIdsRiseAndShowingLapsesAfterElevenSeconds) {
    AdPlacementFull first;
    AdPlacementFull second;  // same millisecond
    EXPECT_EQ(second.idPl, first.idPl + 1);
    clock.Advance(5);
    AdPlacementFull later;
    EXPECT_EQ(later.idPl, clock.NowUnixMs());

    later.setShowing(true);
    clock.Advance(10999);
    EXPECT_TRUE(later.getShowing());
    clock.Advance(1);
    EXPECT_FALSE(later.getShowing());
    clock.Advance(-5000);  // cleared: it stays off
    EXPECT_FALSE(later.getShowing());
}

TEST_F(AdsBaseTest, IdsAreRememberedPerNetwork) {
    PlayerPrefs::SetString("mem_df7_full_id", "stored-full");
    EntryAdapter* adapter = MakeEntryAdapter(7);
    EXPECT_EQ(adapter->fullId, "stored-full");
    EXPECT_EQ(adapter->giftId, "built-in-gift");
    EXPECT_FALSE(adapter->isEnable);
    EXPECT_EQ(adapter->getAdsFullSubType(), 7);

    adapter->setGiftId("abc");
    EXPECT_EQ(adapter->giftId, "built-in-gift");
    EXPECT_FALSE(PlayerPrefs::HasKey("mem_df7_gift_id"));
    adapter->setGiftId("abcd");
    EXPECT_EQ(adapter->getGiftId(), "abcd");
    EXPECT_EQ(PlayerPrefs::GetString("mem_df7_gift_id"), "abcd");
    adapter->setBannerId("banner-1");
    EXPECT_EQ(PlayerPrefs::GetString("mem_df7_bn_id"), "banner-1");
}

TEST_F(AdsBaseTest, FormatsAnAdapterLacksAnswerAsTheBaseSays) {
    EntryAdapter* adapter = MakeEntryAdapter();
    std::vector<AD_State> states;
    auto note = [&states](AD_State s) { states.push_back(s); };
    adapter->loadOpenAd("openad_default", note);
    adapter->loadCollapseBanner("cl_default", note);
    adapter->loadRectBanner("rect_default", note);
    adapter->loadNativeFull("full_default", note);
    EXPECT_FALSE(adapter->showOpenAd("openad_default", 0, false, false, note));
    EXPECT_FALSE(adapter->showCollapseBanner("cl_default", 0, 0, 0, 0, note));
    EXPECT_EQ(states, (std::vector<AD_State>{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
}

TEST_F(AdsBaseTest, ClosesReloadTwoSecondsLater) {
    engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
    zentrik::sdk::AdsHelper* facade = MakeFacade();
    facade->isinitCall = true;  // the facade only loads once its networks started
    EntryAdapter* adapter = MakeEntryAdapter();
    adapter->advhelper = facade;
    engine::LogCapture log;
    auto reloads = [&log] {
        std::vector<std::string> lines;
        const std::string prefix = "travok: ads full load ";
        for (const auto& line : log.Lines())
            if (line.text.starts_with(prefix))
                lines.push_back(line.text.substr(prefix.size(), line.text.find(' ', prefix.size()) - prefix.size()));
        return lines;
    };
    // By default a closed interstitial brings a preload of the default
    // placement; with the switch on, of its own one (never of the splash's).
    EXPECT_FALSE(facade->isFullLoadWhenClose);
    adapter->onFullClose("full_win");
    facade->isFullLoadWhenClose = true;
    adapter->onFullClose("full_splash");
    adapter->onFullClose("full_win");
    clock.Advance(1999);
    engine_.Step();
    EXPECT_TRUE(reloads().empty());
    clock.Advance(1);
    engine_.Step();
    EXPECT_EQ(reloads(), (std::vector<std::string>{"full_default", "full_default", "full_win"}));
}

} // namespace
