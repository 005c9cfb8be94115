#pragma once
// The table of pin models (editor data), looked up by pin id.

#include <vector>

#include "economy/KnotModel.h"

class KnotScriptTableObj {
public:
    std::vector<KnotModel> listKnot;

    // Whether the first model with that id is a paid one; false without one.
    bool GetModelKnot(int id) const;
};
