#include "mechanics/board_mechanics/BombKnot.h"

#include "board/knots/KnotBase.h"
#include "engine/core/GameObject.h"

void BombKnot::Initialize(float seconds, Vornic::KnotBase* owner) {
    timeBoom = seconds;
    knot = owner;
    if (!col) col = gameObject()->GetComponentInChildren<engine::Collider>(true);
}
