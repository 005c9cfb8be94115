/*
 * Fills the parameter object for one event and turns it into text. A setter overwrites just the
 * fields of its own event and leaves the others as they were, so an object reused for a second
 * event still carries the first one's values into ToJson; a new object starts from the defaults.
 * Resource lists go through one helper that converts them to log entries on the spot. Several
 * setters write the same source and sink fields, where the last call wins.
 */
#include "online/LogEventParameters.h"

#include <nlohmann/json.hpp>

#include "core/DataResource.h"

namespace {

// The pointer is passed on unchecked, so what a null list yields is decided by getDataResourceLog.
// The result is a new vector: assigning it replaces the entries of an earlier call and never
// appends to them.
std::vector<DataResourceLog> Lines(const LogEventParameters::Resources* resources) {
    return DataResourceLog::getDataResourceLog(resources);
}

} // namespace

// Six integers of the same type come first, so two swapped arguments still compile. Stage is the
// fourth here but the second in SetDataActionLevel. The trailing underscores keep parameters apart
// from the fields they fill: with equal names, a line such as mode = mode would assign the
// parameter to itself.
void LogEventParameters::SetDataLevel(std::int32_t mode_, std::int32_t levelUse_, std::int32_t levelType_,
                                      std::int32_t stage_, std::int32_t consecutive_win, std::int32_t consecutive_lose_,
                                      const Ints& durations_play_, float periodPointLevelChallenge,
                                      const Ints& total_durations_, const Ints& require_times_,
                                      const Ints& personalizationTime, const Ints& rope_total_,
                                      const RopeActions& rope_action_, const Ints& move_total_,
                                      const Ints& move_remain_, const Ints& bonus_time_, std::int32_t score_leagues_,
                                      const Resources* source_, const std::string& lose_by_) {
    mode = mode_;
    levelUse = levelUse_;
    levelType = levelType_;
    stage = stage_;
    consecutive_wins = consecutive_win;
    consecutive_lose = consecutive_lose_;
    durations_play = durations_play_;
    period_point_level_challenge = periodPointLevelChallenge;
    total_durations = total_durations_;
    require_times = require_times_;
    personalization_time = personalizationTime;
    rope_total = rope_total_;
    rope_action = rope_action_;
    move_total = move_total_;
    move_remain = move_remain_;
    bonus_time = bonus_time_;
    score_leagues = score_leagues_;
    source = Lines(source_);
    lose_by = lose_by_;
}

// Fills sink and leaves source alone, the reverse of SetDataLevel. The level fields are not
// touched either, so on a new object levelUse and levelType stay at -1.
void LogEventParameters::SetDataActionLevel(std::int32_t mode_, std::int32_t stage_, const Resources* sink_,
                                            const Ints& rope_total_, const RopeActions& rope_action_,
                                            const Ints& move_total_, const Ints& move_remain_) {
    mode = mode_;
    stage = stage_;
    sink = Lines(sink_);
    rope_total = rope_total_;
    rope_action = rope_action_;
    move_total = move_total_;
    move_remain = move_remain_;
}

void LogEventParameters::SetDataAdsReward(const std::string& position_ads_, const Resources* resources) {
    position_ads = position_ads_;
    source = Lines(resources);
}

// Shares position_ads with SetDataAdsReward but carries a count in place of resources; source
// keeps what it held.
void LogEventParameters::SetDataAdsInterstitial_Banner(const std::string& position_ads_, std::int32_t count_ads_) {
    position_ads = position_ads_;
    count_ads = count_ads_;
}

void LogEventParameters::SetDataPackage(const std::string& pkg_, const std::string& position_pkg_, double price_,
                                        const std::string& currency_code_, const Resources* resources) {
    pkg = pkg_;
    position_pkg = position_pkg_;
    price = price_;
    currency_code = currency_code_;
    source = Lines(resources);
}

// Fills the list pkgs, while SetDataPackage fills the single pkg. Both write position_pkg, so on
// one object the later call decides it.
void LogEventParameters::SetDataPackageShow(const std::vector<std::string>& pkgs_, const std::string& position_pkg_,
                                            std::int32_t duration_view_) {
    pkgs = pkgs_;
    position_pkg = position_pkg_;
    duration_view = duration_view_;
}

void LogEventParameters::SetDataEvent(std::int32_t level_active_event_, std::int32_t show_event_in_section_,
                                      std::int32_t show_total_event_, std::int32_t rank_event_,
                                      std::int32_t time_challenge_event_) {
    level_active_event = level_active_event_;
    show_event_in_section = show_event_in_section_;
    show_total_event = show_total_event_;
    rank_event = rank_event_;
    time_challenge_event = time_challenge_event_;
}

void LogEventParameters::SetDataHearts(std::int32_t hearts_) { hearts = hearts_; }

void LogEventParameters::SetDataPiggyBank(std::int32_t coin_in_piggy_bank_, std::int32_t coin_total_piggy_bank_) {
    coin_in_piggy_bank = coin_in_piggy_bank_;
    coin_total_piggy_bank = coin_total_piggy_bank_;
}

void LogEventParameters::SetDataResources(const Resources* resources) { source = Lines(resources); }

void LogEventParameters::SetDataDay(std::int32_t day_, const Resources* resources) {
    day = day_;
    source = Lines(resources);
}

void LogEventParameters::SetDataSourceSink(const Resources* source_, const Resources* sink_) {
    source = Lines(source_);
    sink = Lines(sink_);
}

// Replaces both resource lists as SetDataSourceSink does, and adds the building step they belong
// to.
void LogEventParameters::SetDataBuilding(std::int32_t chapter, std::int32_t quest, const Resources* source_,
                                         const Resources* sink_) {
    building_chapter = chapter;
    building_quest = quest;
    source = Lines(source_);
    sink = Lines(sink_);
}

void LogEventParameters::SetDataPlayLevelPVPChallenge(std::int32_t mode_, const std::string& play_where_,
                                                      std::int32_t levelUse_, std::int32_t levelType_,
                                                      std::int32_t playerLeft, std::int32_t botLeft) {
    mode = mode_;
    play_where = play_where_;
    levelUse = levelUse_;
    levelType = levelType_;
    count_of_challenge_Player_left_in_day = playerLeft;
    count_of_challenge_Bot_left_in_day = botLeft;
}

// Covers the outcome, while SetDataPlayLevelPVPChallenge covers the start. The two overlap in mode
// alone, so calling both on one object keeps the level, the place and the remaining counts next to
// the result.
void LogEventParameters::SetDataResultLevelPVPChallenge(std::int32_t mode_, bool win_bot_, std::int32_t winning_rate_,
                                                        std::int32_t winningStreak, std::int32_t loseStreak,
                                                        const Resources* sink_) {
    mode = mode_;
    win_bot = win_bot_;
    winning_rate = winning_rate_;
    consecutive_winning_streak = winningStreak;
    consecutive_lose_streak = loseStreak;
    sink = Lines(sink_);
}

// Shows nothing, whatever its name suggests: it stores the two values for the log.
void LogEventParameters::ShowPopupNotifyInDay(std::int32_t count_show_in_day_, std::int64_t show_time_) {
    count_show_in_day = count_show_in_day_;
    show_time = show_time_;
}

// The conversion finds the to_json template in the header by argument-dependent lookup.
// ordered_json keeps keys in the order they are inserted, and dump() without an indent gives a
// single line. With its default error handling dump() throws on a string that is not valid UTF-8,
// so the text fields must hold UTF-8.
std::string LogEventParameters::ToJson() const { return nlohmann::ordered_json(*this).dump(); }
