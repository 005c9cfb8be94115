/*
 * Prepares and holds the simulated opponent's data and passes the race on to one chosen behaviour.
 * Initialized reads the boards from the PvP manager, rolls the outcomes and picks the behaviour;
 * StartBehavior then resets the race state and lets it play. The behaviour writes back
 * CurrentState, StatePlay and, through UpdateProgress, the strands, which the controller reads or
 * is told.
 */
#include "modes/pvp/HandleOpponentPvPBehavior.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "modes/PvPManager.h"
#include "modes/pvp/LevelControllerPvP.h"

namespace Vornic {

namespace {

constexpr float kPercent = 100.0f;

EBotPlay DrawType(const std::vector<EBotPlay>& types) {
    if (types.empty()) {
        engine::Log::Error("HandleOpponentPvPBehavior: an empty behaviour list; the normal behaviour plays");
        return EBotPlay::Normal;
    }
    return types[static_cast<std::size_t>(HandleOpponentPvPBehavior::DrawIndex(types.size()))];
}

} // namespace

int HandleOpponentPvPBehavior::DrawIndex(std::size_t count) {
    // The last entry of a longer list is never drawn.
    if (count <= 1) return 0;
    // Range leaves out its upper bound, so 3 entries give index 0 or 1.
    return engine::Random::Range(0, static_cast<int>(count) - 1);
}

void HandleOpponentPvPBehavior::Initialized(AbsLevelController* levelController) {
    levelControllerPvP = dynamic_cast<LevelControllerPvP*>(levelController);
    PvPManager* manager = levelControllerPvP ? levelControllerPvP->pvpManager.get() : nullptr;
    for (int board = 0; board < 3; ++board) {
        WrapDataLevelInfor& infor = levelInfor[static_cast<std::size_t>(board)];
        // Reset for a new match, since the behaviour erases pulled ropes from this list. Each
        // entry is one rope's strand count, so ropes of 2 and 3 strands give {2, 3}.
        infor = WrapDataLevelInfor{};
        if (!manager) continue;
        if (std::shared_ptr<DB_Level> data = manager->GetLevelData(board))
            for (const DB_Rope& rope : data->ropesdata()) infor.listRope.push_back(rope.listparticles_size());
        const std::optional<DB_LevelConfig> row = manager->GetLevelConfig(board);
        infor.time = row ? static_cast<float>(row->TimeLimit) : 0.0f;
        if (infor.time <= 0.0f) infor.time = LevelControllerPvP::kDefaultTimeLimit;
    }

    config = ConfigManager::Instance() ? ConfigManager::Instance()->GetDataPvPConfig() : ConfigManager::BuiltInPvPConfig();
    isPlayerWin.clear();
    // Each rate is a percentage rolled once per match: with a rate of 70, a roll of 70 or less is
    // a player win.
    if (config.winRatePlayer)
        for (float rate : *config.winRatePlayer) isPlayerWin.push_back(engine::Random::Range(0.0f, kPercent) <= rate);

    const std::uint8_t prediction = manager ? manager->StatePredictPlayerWin() : PvPManager::kPredictByBoard;
    EBotPlay type = EBotPlay::Normal;
    if (prediction == PvPManager::kPredictWin) {
        type = DrawType(typeBotOnPredictPlayerWin);
    } else if (prediction == PvPManager::kPredictLose) {
        type = DrawType(typeBotOnPredictPlayerLose);
    } else if (!bots.empty()) {
        const engine::Ref<AbsBotPvPPlay>& bot = bots[static_cast<std::size_t>(DrawIndex(bots.size()))];
        if (bot) type = bot->BotType();
    }
    botPvPPlay = {};
    for (const engine::Ref<AbsBotPvPPlay>& bot : bots) {
        if (!bot) continue;
        // When two behaviours share the type, both are activated and the last one plays.
        const bool chosen = bot->BotType() == type;
        bot->gameObject()->SetActive(chosen);
        if (chosen) botPvPPlay = bot;
    }
    if (AbsBotPvPPlay* bot = botPvPPlay.get())
        bot->Initialized(this, manager, levelControllerPvP.get());
    else
        engine::Log::Error("HandleOpponentPvPBehavior: no behaviour of the drawn type; the opponent does not play");
}

void HandleOpponentPvPBehavior::Dispose() {
    if (AbsBotPvPPlay* bot = botPvPPlay.get()) bot->Dispose();
}

void HandleOpponentPvPBehavior::StartBehavior() {
    // These are set before the behaviour starts, because its detect() does nothing unless the
    // state is Playing.
    StatePlay = StatePlayPvP::Playing;
    CurrentState = 0;
    ProgressRope = 0.0f;
    if (AbsBotPvPPlay* bot = botPvPPlay.get()) bot->StartBehavior();
}

void HandleOpponentPvPBehavior::UpdateProgress(std::int32_t strands) {
    ProgressRope += static_cast<float>(strands);
    if (LevelControllerPvP* controller = levelControllerPvP.get()) controller->UpdateProgressRope(ProgressRope, false);
}

bool HandleOpponentPvPBehavior::IsPlayerWin() const {
    if (isPlayerWin.empty()) return false;
    // Boards past the last rate use the last one: with 2 rates, board 2 reads entry 1.
    const int at = std::clamp(GameManager::CurrentStageLevel, 0, static_cast<int>(isPlayerWin.size()) - 1);
    return isPlayerWin[static_cast<std::size_t>(at)];
}

} // namespace Vornic
