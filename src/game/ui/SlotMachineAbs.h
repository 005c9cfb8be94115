#pragma once
// What a slot machine of the game offers its screen: set up with the calls
// for the start and the end of a spin, spin to a result, end the spin, and
// the match and pseudo-result tables.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class SlotMachineAbs : public engine::Component {
    COMPONENT(, SlotMachineAbs)
public:
    using Row = std::vector<std::int16_t>;
    using Table = std::vector<Row>;

    virtual void Init(std::function<void()> onStartSpin, std::function<void(Row, Row)> onEndSpin) = 0;
    virtual void Spin(Row bingo, Row bingoId) = 0;
    virtual void Spin(std::int16_t bingo, std::int16_t bingoId) = 0;
    virtual void EndSpin() = 0;
    virtual Table GetArrMatch() = 0;
    virtual Table GetPseudoResults() = 0;
};
