#pragma once
// The rolling door of a level: none, extra rows at the top, or extra
// columns at the left; the value is the level map's scroll type.

enum class ERollingDoor : int {
    NONE = 0,
    TOP = 1,
    LEFT = 2,
};
