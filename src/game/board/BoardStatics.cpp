// The board's static events, hooks and sizes at a fresh launch's values.

#include "board/building/LevelGenerate.h"
#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/GameStatics.h"

// Statics outlive the objects of a game session, so handlers left in these events would still be
// called in the next one, possibly for objects already gone. A new static event or tunable on
// these classes needs a line here too.
void ResetBoardStatics() {
    using namespace Vornic;
    AbsLevelController::OnShuffle.Clear();
    AbsLevelController::OnLoadLevelComplete.Clear();
    AbsLevelController::OnLevelCleared.Clear();
    AbsLevelController::OnKnotMoved.Clear();
    AbsLevelController::UpdateTime.Clear();
    AbsLevelController::ReviveTime.Clear();
    AbsLevelController::cutRopeAction.Clear();

    // Uninstalls the current screens hook, so nothing reaches the previous session's screens
    // through it.
    ILevelScreens::Install(nullptr);
    LevelController::OnWinLevelDifficult.Clear();
    LevelController::OnLoadLevel.Clear();
    LevelController::OnLoseLevel.Clear();

    AbsLevelGenerate::OnGenerateMapDone.Clear();
    AbsLevelGenerate::OnGenerateRopeDone.Clear();
    LevelGenerate::MaterialBlock.reset();

    // The numbers here and below repeat the starting values, so changing one where the static is
    // defined means changing it here as well.
    FPSController::MAX_TOTAL_PARTICLE = 1200;
    FPSController::averageFPS = -1.0f;
    FPSController::numOfRopeMakeLowFPS = 50;

    KnotBase::SCALE_KNOT = 1.0f;
    AbsRope::RADIUS = 3.2f;
    AbsRope::MAX_LENGTH = 5.5f;
    AbsRope::SCALE_THICKNESS_ROPE = 1.0f;
    AbsRope::OnRopePull.Clear();
    AbsRope::OnRopePullComplete.Clear();
}
