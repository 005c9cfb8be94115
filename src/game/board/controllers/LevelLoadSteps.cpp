/*
 * Free functions that keep nothing between calls: results go into the caller's references, and the
 * hint's elapsed time lives in the caller's timer. LoadBoardData fills both outputs on every path,
 * so the steps after it need no check for a missing board.
 */
#include "board/controllers/LevelLoadSteps.h"

#include <string>

#include "board/building/LevelLimits.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/LevelControllerLookups.h"
#include "core/DataManager.h"
#include "core/EBoosterType.h"
#include "core/ItemType.h"
#include "engine/core/Log.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"

namespace Vornic::controllers {

void LoadBoardData(std::string_view controller, int level, std::shared_ptr<DB_Level>& board,
                   std::optional<DB_LevelConfig>& config) {
    const std::string who(controller);
    std::string bundle;
    board = DataLevelExtractor::LoadLevel(level, bundle);
    if (!board) {
        engine::Log::Error(who + ": level " + std::to_string(level) + " has no level file; an empty board is played");
        board = std::make_shared<DB_Level>();
    } else if (const std::optional<std::string> refusal = LevelLimits::Apply(*board)) {
        engine::Log::Error(who + ": level " + std::to_string(level) + " is refused (" + *refusal +
                           "); an empty board is played");
        board = std::make_shared<DB_Level>();
    }
    config = DataLevelExtractor::GetConfigLevel(level);
    if (!config) {
        engine::Log::Error(who + ": level " + std::to_string(level) +
                           " has no configuration row; the default time limit is played");
        config = DB_LevelConfig{};
        config->Level = level;
    }
}

void AttachHolders(engine::Transform* solver, std::initializer_list<engine::Transform*> holders) {
    for (engine::Transform* holder : holders) {
        holder->SetParent(solver, false);
        holder->set_localRotation(kIdentity);
    }
}

void GenerateBoard(std::string_view controller, AbsLevelGenerate* generate, const DB_Level& board,
                   std::function<void()> built) {
    if (generate) {
        generate->GenerateLevel(board, std::move(built));
        return;
    }
    engine::Log::Error(std::string(controller) + ": no board builder; the level is played without a board");
    // Called before GenerateBoard returns, so the caller must have its state ready by then; built
    // must not be empty.
    built();
}

void StepBoosterHint(float dt, float interval, float& timer, bool screenUp) {
    timer += dt;
    if (timer < interval) return;
    // Reset rather than reduced by interval, so the overshoot is dropped: with an interval of 5, a
    // timer at 5.2 starts again from 0. It comes before the screen test, so a hidden screen costs
    // a whole further interval.
    timer = 0.0f;
    if (!screenUp) return;
    DataManager* data = DataManager::Instance();
    // Needs the ids from Scissor to Hammer to be consecutive. The return after the first held
    // booster keeps it to one highlight per interval.
    for (int id = static_cast<int>(EBoosterType::Scissor); id <= static_cast<int>(EBoosterType::Hammer); ++id) {
        if (data->GetItemData(ItemType::Booster, id).quantity < 1) continue;
        Screens().HighlightBooster(static_cast<EBoosterType>(id), true);
        return;
    }
}

} // namespace Vornic::controllers
