#pragma once
// One row of a ranking list: level, name, avatar and place. SetInfo leaves
// the row as its template built it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DataUser;

class UIRankElement : public engine::Component {
    COMPONENT(, UIRankElement)
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> iconImage;
    std::vector<engine::Ref<engine::GameObject>> positionIcon;
    engine::Ref<engine::Text> positionText;

    void SetInfo(const DataUser& user) {}
};
