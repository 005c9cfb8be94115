#pragma once
// The PvP race's manager, a child of the game manager found through its
// registry under this type's name. It keeps the player's PvP record (the
// deck of level-order rows and the streaks) and the local PvP ranking, finds
// the opponent and the win prediction of a match, and draws the match's
// three boards.
//
// Both records are loaded when the manager is created; a missing or
// unreadable file gives a fresh record, saved at once.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "flow/IManagerComposition.h"
#include "level_data/DB_LevelConfig.h"
#include "modes/DB_GiftRankingPvP.h"
#include "modes/DataPvP.h"
#include "modes/DataRankingPvP.h"

class DB_Level;
class DataUser;

class PvPManager : public engine::Component, public IManagerComposition {
    COMPONENT(, PvPManager)
public:
    std::string GetName() override { return "PvPManager"; }

    // Boards of a match.
    static constexpr int kBoardCount = 3;
    // Fallback boards are classic levels from this one up to MAX_LEVEL (exclusive).
    static constexpr int kFirstFallbackLevel = 50;
    // Seconds between the start of the matching and its callback.
    static constexpr float kMatchingSeconds = 1.0f;
    static constexpr std::int64_t kMsPerHour = 3'600'000;
    static constexpr const char* kPointPvP = "point_pvp";
    static constexpr const char* kRankPvP = "rank_pvp";
    // Predictions.
    static constexpr std::uint8_t kPredictLose = 0;
    static constexpr std::uint8_t kPredictWin = 1;
    static constexpr std::uint8_t kPredictByBoard = 2;

    // Set by the scene.
    std::int32_t hourActivePvP = 168;
    DB_GiftRankingPvP giftRanking;
    std::int32_t maxPlayerInRanking = 100;

    // The current match.
    std::array<std::shared_ptr<DB_Level>, kBoardCount> dataLevel{};
    std::array<std::optional<DB_LevelConfig>, kBoardCount> dataLevelConfig{};
    std::optional<std::array<std::int32_t, kBoardCount>> levelDefault;
    std::int32_t level = -1;
    std::uint8_t statePredictPlayerWin = kPredictByBoard;
    std::shared_ptr<DataUser> opponentData;

    // The loaded records.
    DataPvP data;
    DataRankingPvP dataRankingPvP;

    // (Re)starts the matching: a new opponent and prediction, then the
    // callback about a second later.
    void MatchingData(std::function<void()> callback);
    std::shared_ptr<DataUser> GetOpponentData() const { return opponentData; }
    std::uint8_t StatePredictPlayerWin() const { return statePredictPlayerWin; }

    // Draws the match's row from the deck and loads its three boards.
    void GenerateLevelData();
    std::shared_ptr<DB_Level> GetLevelData(int board) const;
    std::optional<DB_LevelConfig> GetLevelConfig(int board) const;
    // Strands on the three boards together.
    std::int32_t GetTotalRopeAllState() const;

    void SetConsecutiveWin();
    void SetConsecutiveLose();

    void StartNewRankingPvP();
    bool IsRankingPvPActive() const;
    DataRankingPvP& GetDataRanking(bool isSort);
    void UpdateNewRanking();
    bool GetGiftRanking(int rank, DB_GroupGift& group) const;

    void SaveData() const;
    void SaveDataRanking() const;

protected:
    void Awake() override;

private:
    void loadData();
    void loadDataRanking();
    void fillLevelDefault();
    // Copies the player's points and rank from their entry into their own record.
    void mirrorPlayer() const;
    static std::int64_t Now();

    engine::RoutineId matching_ = 0;
};
