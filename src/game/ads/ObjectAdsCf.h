#pragma once
// The ad configuration: the tunable rules of the ad layer, loaded from the
// preference store with built-in defaults, written back when a configuration
// is applied. It holds the format mask, the app-open gate, the banner start
// gates and the interstitial rules (daily cap, start gates, gaps,
// every-N intervals, the lose step, the active-day overrides and the
// rewarded-as-interstitial rule).

#include <string>
#include <string_view>
#include <vector>

#include "ads/DayActiveCondition.h"
#include "ads/IntervalLevelShowfull.h"

namespace zentrik::sdk {

class ObjectAdsCf {
public:
    // Region and campaign the record belongs to.
    std::string countrycode;
    std::string mediaCampain;

    // App-open ads: sessions, seconds in the game and level they need; 0 or
    // fewer sessions turns them off. The first-open switch.
    int OpenAdShowat = 0;
    int OpenAdIsShowFirstOpen = 0;
    int OpenAdTimeShowStart = 0;
    int OpenadLvshow = 0;

    // Banners need this many sessions and seconds in the game.
    int bnSessionShow = 1;
    int bnTimeStartShow = 0;

    // Interstitials.
    int fullTotalOfday = 0;
    int fullLevelStart = 0;
    int fullSessionStart = 0;
    int fullTimeStart = 0;
    // Least gap between image interstitials, ms.
    int fullImgDeltatime = 0;
    // 1: interstitials may show during play.
    int fullShowPlaying = 0;
    // Show opportunities per interstitial where no interval or active-day
    // entry applies.
    int fullDefaultNumover = 2;
    // Lose-count step; below 2 no lose rule.
    int fullDeltaLose = 1;
    std::string fullIntervalnumover;
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    std::vector<IntervalLevelShowfull> clListIntervalShow;
    // Index of the active-day range that holds the player's active day; -1 none.
    int fullDayActiveIdx = -1;
    std::vector<DayActiveCondition> fullDayActiveCon;

    // Rewarded-as-interstitial rule: kind (below 0 off), caps per session
    // and in total, seconds of play before the first (in the game, in the
    // session), seconds between two.
    std::string cfFullRw = "-1,2,5,90,90,240";
    int fullRwType = 2;
    int fullRwNumSession = 2;
    int fullRwNumTotal = 5;
    int fullRwTimeStart = 90;
    int fullRwTimeSession = 90;
    int fullRwDeltatime = 180;

    // Format switches, a bit per format: 1 banners, 2 interstitials,
    // 4 rewarded ads, 8 rect natives.
    int maskAdsStatus = 15;

    // code and media name the record; media is lower-cased ("default" when empty).
    ObjectAdsCf(std::string_view code, std::string_view media);

    void loadFromPlayerPrefs();
    void saveAllConfig();

    // "start,end,count" entries separated by ';' into the interstitial list
    // (isFull) or the collapsible-banner list.
    void parserIntervalnumoverShow(std::string_view data, bool isFull);
    // "type,perSession,total,timeStart,timeSession,delta".
    void parserFullRw(std::string_view data);
    // "dayStart,dayEnd,seconds,deltaCall" entries separated by ';'.
    void parserDayActive(std::string_view data);
    // The entry at fullDayActiveIdx; null when there is none.
    const DayActiveCondition* getDayImpact() const;
    std::string dayActiveToString();
};

} // namespace zentrik::sdk
