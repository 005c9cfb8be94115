#include "mechanics/board_mechanics/IceKnot.h"

#include "board/knots/KnotBase.h"

void IceKnot::Initialize(int count, Vornic::KnotBase* owner) {
    iceCount = count;
    knot = owner;
}
