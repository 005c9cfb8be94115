#pragma once
// The steps that the level controllers' loads and frames share: reading the
// level's board and configuration row, putting the holders under the solver,
// building the board, and the booster hint of a level in play.
//
// Main thread only.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Transform.h"
#include "level_data/DB_LevelConfig.h"

class DB_Level;

namespace Vornic {

class AbsLevelGenerate;

namespace controllers {

// The level's board and configuration row: an empty board for a level
// without a file or one the board limits refuse, a row holding only the
// level's number for a level without one; each with one error line naming
// the controller.
void LoadBoardData(std::string_view controller, int level, std::shared_ptr<DB_Level>& board,
                   std::optional<DB_LevelConfig>& config);

// Puts each holder under the solver, square to it.
void AttachHolders(engine::Transform* solver, std::initializer_list<engine::Transform*> holders);

// Builds the board with the builder, which calls built when its ropes are
// all there; without a builder, one error line and built at once.
void GenerateBoard(std::string_view controller, AbsLevelGenerate* generate, const DB_Level& board,
                   std::function<void()> built);

// Counts dt into timer; every interval seconds the level screen (when it is
// up) highlights the first booster the player holds, scissors to hammer.
void StepBoosterHint(float dt, float interval, float& timer, bool screenUp);

} // namespace controllers
} // namespace Vornic
