#pragma once
// An optional notice line above a grid of rewards: with a notice the grid
// starts below it, without one the line is hidden and the grid keeps a
// 20-unit top margin.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GridLayoutGroup;
class Text;
} // namespace engine

class NoticeTextGroupRes : public engine::Component {
    COMPONENT(, NoticeTextGroupRes)
public:
    // The grid's top margin when no notice is shown, in UI units.
    static constexpr int kTopWithoutNotice = 20;

    engine::Ref<engine::Text> txtMove;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    // An empty key shows the raw text; otherwise the localised key with the
    // argument. Only a notice by key is shown above the grid.
    void SetNotice(const std::string& key, const std::string& text, const std::string& argument);
};
