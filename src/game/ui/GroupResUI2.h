#pragma once
// A reward preview bubble of the second race event (GroupResUI2: its rank
// rewards; GroupResUI3: its three progress lists): it pops up at its
// anchor, keeps its content 10 units inside the view once the frame's
// layout is done, and closes at the next touch.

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

class GroupResUI2 : public engine::Component {
    COMPONENT(, GroupResUI2)
public:
    std::vector<DataResource> items;
    engine::Ref<ListResUI> listResUI;
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::RectTransform> holderContent;
    engine::Ref<engine::RectTransform> anchorPreview;
    engine::Ref<engine::RectTransform> rectView;
    glm::vec2 offsetPreview{0.0f, 0.0f};
    engine::Tween twScale;

    void Initialized(const std::vector<DataResource>& list);
    void SetAnchorPreview(engine::RectTransform* anchor);
    void SetOffset(float x, float y) { offsetPreview = {x, y}; }
    void ClickPreview();

protected:
    void Update() override;
    void OnDestroy() override;
};
