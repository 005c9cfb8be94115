#pragma once
// The grass mechanic of the classic board. For now it holds the hand-over
// slot through which the board builder passes the new level's grass seeds.

#include "core/Singleton.h"
#include "level_data/DB_Level.pb.h"

class GrassPinManager : public Singleton<GrassPinManager> {
    COMPONENT(, GrassPinManager)
public:
    // An empty level record; only its GrassData is used: the seed holes of
    // the level being built (indices into the controller's hole list).
    DB_Level db_level;
};
