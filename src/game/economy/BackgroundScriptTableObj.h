#pragma once
// The table of board backgrounds (editor data), looked up by background id.

#include <vector>

#include "economy/BackgroundTheme.h"

class BackgroundScriptTableObj {
public:
    std::vector<BackgroundTheme> listDatas;

    // The board material of the first theme with that id; null without one.
    const engine::Material* GetMaterialWithName(int id) const;
    // The shop material of the first theme with that id; null without one.
    const engine::Material* GetMaterialShopWithName(int id) const;
    // The picture of the first theme with that id; an empty sprite without one.
    engine::Sprite GetSpriteWithName(int id) const;

private:
    const BackgroundTheme* Find(int id) const;
};
