#pragma once
// The opponent part of the PvP level controller: the simulated opponent of a
// race. It rolls, per board, whether the player is to win it, chooses one of
// its behaviours by the match's win prediction, and holds the opponent's
// board index, strands pulled and state, which the controller reads.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <vector>

#include "board/controllers/ILevelControllerComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "modes/DataPvPConfig.h"
#include "modes/pvp/AbsBotPvPPlay.h"
#include "modes/pvp/EBotPlay.h"
#include "modes/pvp/StatePlayPvP.h"
#include "modes/pvp/WrapDataLevelInfor.h"

namespace Vornic {

class LevelControllerPvP;

class HandleOpponentPvPBehavior : public engine::Component, public ILevelControllerComponent {
    COMPONENT(Vornic, HandleOpponentPvPBehavior)
public:
    // The behaviours on offer and the types drawn for predictions 0 and 1
    // (set in the scene; each list holds at least one entry).
    std::vector<engine::Ref<AbsBotPvPPlay>> bots;
    std::vector<EBotPlay> typeBotOnPredictPlayerLose;
    std::vector<EBotPlay> typeBotOnPredictPlayerWin;

    // The opponent's board index (0..2), strands pulled in the match, state.
    std::int32_t CurrentState = 0;
    float ProgressRope = 0.0f;
    StatePlayPvP StatePlay = StatePlayPvP::Playing;
    DataPvPConfig config;
    std::array<WrapDataLevelInfor, 3> levelInfor{};
    engine::Ref<LevelControllerPvP> levelControllerPvP;
    engine::Ref<AbsBotPvPPlay> botPvPPlay;
    // Per board: the player is to win it.
    std::vector<bool> isPlayerWin;

    void Initialized(AbsLevelController* levelController) override;
    void Setup() override {}
    void Clear() override {}
    void Dispose() override;

    // The first board starts: Playing on board 0 with nothing pulled.
    void StartBehavior();
    // The opponent pulled that many strands.
    void UpdateProgress(std::int32_t strands);
    // The rolled outcome of the player's current board.
    bool IsPlayerWin() const;

    // An index drawn from 0 up to but not including count - 1 (0 for a list
    // of one entry or none).
    static int DrawIndex(std::size_t count);
};

} // namespace Vornic
