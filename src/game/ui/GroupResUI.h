#pragma once
// A bubble that pops up next to a chest, gift or rank row showing what it
// holds, with an arrow at the row; it keeps the list inside the view and
// closes at the next touch.

#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class ListResUI;

class GroupResUI : public engine::Component {
    COMPONENT(, GroupResUI)
public:
    std::vector<DataResource> items;
    engine::Ref<ListResUI> listResUI;
    engine::Ref<engine::RectTransform> holder;
    // What the bubble points at; its own box when unset.
    engine::Ref<engine::RectTransform> anchorPreview;
    engine::Ref<engine::RectTransform> arrow;
    // The box the list must stay inside; the manager's root canvas when unset.
    engine::Ref<engine::RectTransform> rectView;
    glm::vec2 offsetPreview{0.0f, 0.0f};
    glm::vec2 offsetArrow{0.0f, 0.0f};
    engine::Tween twScale;

    // Shows the items in the bubble, placed at the anchor.
    void Initialized(const std::vector<DataResource>& list);
    void SetAnchorPreview(engine::RectTransform* anchor) { anchorPreview = anchor; }
    void SetOffset(float x, float y) { offsetPreview = {x, y}; }
    void ClickPreview();

protected:
    void Update() override;
    void OnDestroy() override;
};
