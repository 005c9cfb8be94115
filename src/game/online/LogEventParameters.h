/*
 * Keeps the fields of many event kinds side by side in one flat object, whose defaults stand for
 * whatever an event does not set. A caller fills it through a setter, or directly as the fields
 * are public, and then calls ToJson, which runs the to_json template at the end and dumps the
 * result. The converter goes through the full field set whichever setter ran, and nothing records
 * which one it was. A new field therefore needs a member and a Write line, besides a setter to
 * fill it.
 */
#pragma once
// The parameters of one game-server log event: the level played and how, the
// ropes and moves of each stage, ads, packages, events, hearts, the piggy
// bank, building steps, the PvP challenge, and the resources earned (source)
// and spent (sink). Each setter fills the fields of one kind of event.

#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "online/DataResourceLog.h"
#include "sdk/DataTrackingRopeAction.h"

class DataResource;

// A plain value: copying it copies the lists and strings too, and the setters store no pointer to
// the caller's resource vectors.
class LogEventParameters {
public:
    using Ints = std::vector<std::int32_t>;
    using Resources = std::vector<DataResource>;
    using RopeActions = std::vector<std::vector<DataTrackingRopeAction>>;

    // Mode starts at 0, so an event that never sets it looks the same as one with mode 0. The
    // fields below that start at -1 do not have this ambiguity.
    std::int32_t mode = 0;
    std::int32_t stage = -1;
    std::int32_t levelUse = -1;
    std::int32_t levelType = -1;
    // The one float among the numbers here; price is a double.
    float period_point_level_challenge = -1.0f;
    // The streak pair of SetDataLevel. The PvP result has its own pair, consecutive_winning_streak
    // and consecutive_lose_streak, so neither setter disturbs the other's numbers.
    std::int32_t consecutive_wins = -1;
    std::int32_t consecutive_lose = -1;
    Ints rope_total;
    // One level deeper than rope_total: a list of lists of actions. The setters copy it and the
    // integer lists as given, with no check that their lengths agree.
    RopeActions rope_action;
    Ints move_total;
    Ints move_remain;
    Ints durations_play;
    Ints total_durations;
    Ints require_times;
    Ints personalization_time;
    Ints bonus_time;
    std::string lose_by;
    std::int32_t level_active_event = 0;
    std::int32_t show_event_in_section = 0;
    std::int32_t show_total_event = 0;
    std::int32_t rank_event = 0;
    std::int32_t time_challenge_event = 0;
    std::string position_ads;
    std::int32_t count_ads = 0;
    std::int32_t coin_in_piggy_bank = 0;
    std::int32_t coin_total_piggy_bank = 0;
    // Holds converted log entries, not the DataResource objects passed to the setters, so later
    // changes to the caller's vector do not add or remove entries here.
    std::vector<DataResourceLog> source;
    std::vector<DataResourceLog> sink;
    // Starts at -1 so that a player with no hearts left, logged as 0, differs from an event that
    // did not set hearts.
    std::int32_t hearts = -1;
    std::int32_t score_leagues = 0;
    std::string pkg;
    std::vector<std::string> pkgs;
    std::string position_pkg;
    std::string currency_code;
    double price = 0.0;
    std::int32_t duration_view = 0;
    // Starts at 0, so an unset day cannot be told from day 0; the building fields below use -1 and
    // can.
    std::int32_t day = 0;
    std::int32_t building_chapter = -1;
    std::int32_t building_quest = -1;
    std::string play_where;
    std::int32_t count_of_challenge_Player_left_in_day = 0;
    std::int32_t count_of_challenge_Bot_left_in_day = 0;
    std::int32_t consecutive_winning_streak = 0;
    std::int32_t consecutive_lose_streak = 0;
    std::int32_t winning_rate = 0;
    std::int32_t count_show_in_day = 0;
    // False is the default as well as a real value, so it means something only after
    // SetDataResultLevelPVPChallenge.
    bool win_bot = false;
    // The only 64-bit integer here; the setter's parameter has the same width, so the time is not
    // cut down on the way in.
    std::int64_t show_time = 0;

    // The first count is named consecutive_win here but lands in the field consecutive_wins, which
    // is also the JSON key.
    void SetDataLevel(std::int32_t mode, std::int32_t levelUse, std::int32_t levelType, std::int32_t stage,
                      std::int32_t consecutive_win, std::int32_t consecutive_lose, const Ints& durations_play,
                      float periodPointLevelChallenge, const Ints& total_durations, const Ints& require_times,
                      const Ints& personalizationTime, const Ints& rope_total, const RopeActions& rope_action,
                      const Ints& move_total, const Ints& move_remain, const Ints& bonus_time,
                      std::int32_t score_leagues, const Resources* source, const std::string& lose_by);
    void SetDataActionLevel(std::int32_t mode, std::int32_t stage, const Resources* sink, const Ints& rope_total,
                            const RopeActions& rope_action, const Ints& move_total, const Ints& move_remain);
    void SetDataAdsReward(const std::string& position_ads, const Resources* resources);
    void SetDataAdsInterstitial_Banner(const std::string& position_ads, std::int32_t count_ads);
    // Price and currency_code are stored as given and belong together: the amount is not converted
    // to a common currency.
    void SetDataPackage(const std::string& pkg, const std::string& position_pkg, double price,
                        const std::string& currency_code, const Resources* resources);
    void SetDataPackageShow(const std::vector<std::string>& pkgs, const std::string& position_pkg,
                            std::int32_t duration_view);
    void SetDataEvent(std::int32_t level_active_event, std::int32_t show_event_in_section,
                      std::int32_t show_total_event, std::int32_t rank_event, std::int32_t time_challenge_event);
    void SetDataHearts(std::int32_t hearts);
    void SetDataPiggyBank(std::int32_t coin_in_piggy_bank, std::int32_t coin_total_piggy_bank);
    // Touches source alone. Use SetDataSourceSink when the event also spends something, as sink
    // would otherwise keep its earlier content.
    void SetDataResources(const Resources* resources);
    void SetDataDay(std::int32_t day, const Resources* resources);
    void SetDataSourceSink(const Resources* source, const Resources* sink);
    void SetDataBuilding(std::int32_t chapter, std::int32_t quest, const Resources* source, const Resources* sink);
    // Here play_where stands between mode and the level numbers, and the player's remaining count
    // comes before the bot's; the last four arguments share a type, so the compiler does not catch
    // a swap.
    void SetDataPlayLevelPVPChallenge(std::int32_t mode, const std::string& play_where, std::int32_t levelUse,
                                      std::int32_t levelType, std::int32_t count_of_challenge_Player_left_in_day,
                                      std::int32_t count_of_challenge_Bot_left_in_day);
    void SetDataResultLevelPVPChallenge(std::int32_t mode, bool win_bot, std::int32_t winning_rate,
                                        std::int32_t consecutive_winning_streak, std::int32_t consecutive_lose_streak,
                                        const Resources* sink);
    void ShowPopupNotifyInDay(std::int32_t count_show_in_day, std::int64_t show_time);

    // The parameters as the text of an event's event_parameters.
    std::string ToJson() const;
};

// A template so that both json and ordered_json can use it. It must stay in the same namespace as
// the class, or the library's lookup no longer finds it.
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const LogEventParameters& p) {
    // Makes j an object first, dropping whatever it held, so the result is an object and not null
    // even before a field is written.
    j = BasicJsonType::object();
    // The keys are literals, separate from the member names: renaming a member leaves the output
    // alone, while editing a literal changes what the receiver reads. With ordered_json the order
    // of these calls is also the order of the keys.
    JsonFields::Write(j, "mode", p.mode);
    JsonFields::Write(j, "stage", p.stage);
    JsonFields::Write(j, "levelUse", p.levelUse);
    JsonFields::Write(j, "levelType", p.levelType);
    JsonFields::Write(j, "period_point_level_challenge", p.period_point_level_challenge);
    JsonFields::Write(j, "consecutive_wins", p.consecutive_wins);
    JsonFields::Write(j, "consecutive_lose", p.consecutive_lose);
    JsonFields::Write(j, "rope_total", p.rope_total);
    JsonFields::Write(j, "rope_action", p.rope_action);
    JsonFields::Write(j, "move_total", p.move_total);
    JsonFields::Write(j, "move_remain", p.move_remain);
    JsonFields::Write(j, "durations_play", p.durations_play);
    JsonFields::Write(j, "total_durations", p.total_durations);
    JsonFields::Write(j, "require_times", p.require_times);
    JsonFields::Write(j, "personalization_time", p.personalization_time);
    JsonFields::Write(j, "bonus_time", p.bonus_time);
    JsonFields::Write(j, "lose_by", p.lose_by);
    JsonFields::Write(j, "level_active_event", p.level_active_event);
    JsonFields::Write(j, "show_event_in_section", p.show_event_in_section);
    JsonFields::Write(j, "show_total_event", p.show_total_event);
    JsonFields::Write(j, "rank_event", p.rank_event);
    JsonFields::Write(j, "time_challenge_event", p.time_challenge_event);
    JsonFields::Write(j, "position_ads", p.position_ads);
    JsonFields::Write(j, "count_ads", p.count_ads);
    JsonFields::Write(j, "coin_in_piggy_bank", p.coin_in_piggy_bank);
    JsonFields::Write(j, "coin_total_piggy_bank", p.coin_total_piggy_bank);
    JsonFields::Write(j, "source", p.source);
    JsonFields::Write(j, "sink", p.sink);
    JsonFields::Write(j, "hearts", p.hearts);
    JsonFields::Write(j, "score_leagues", p.score_leagues);
    JsonFields::Write(j, "pkg", p.pkg);
    JsonFields::Write(j, "pkgs", p.pkgs);
    JsonFields::Write(j, "position_pkg", p.position_pkg);
    JsonFields::Write(j, "currency_code", p.currency_code);
    JsonFields::Write(j, "price", p.price);
    JsonFields::Write(j, "duration_view", p.duration_view);
    JsonFields::Write(j, "day", p.day);
    JsonFields::Write(j, "building_chapter", p.building_chapter);
    JsonFields::Write(j, "building_quest", p.building_quest);
    JsonFields::Write(j, "play_where", p.play_where);
    // This key and the next mix upper and lower case; JSON keys are case-sensitive, so the
    // spelling matters.
    JsonFields::Write(j, "count_of_challenge_Player_left_in_day", p.count_of_challenge_Player_left_in_day);
    JsonFields::Write(j, "count_of_challenge_Bot_left_in_day", p.count_of_challenge_Bot_left_in_day);
    JsonFields::Write(j, "consecutive_winning_streak", p.consecutive_winning_streak);
    JsonFields::Write(j, "consecutive_lose_streak", p.consecutive_lose_streak);
    JsonFields::Write(j, "winning_rate", p.winning_rate);
    JsonFields::Write(j, "count_show_in_day", p.count_show_in_day);
    JsonFields::Write(j, "win_bot", p.win_bot);
    JsonFields::Write(j, "show_time", p.show_time);
}
