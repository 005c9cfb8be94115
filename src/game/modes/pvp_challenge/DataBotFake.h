#pragma once
// One avatar of the opponent search's scroll and the generated player it shows.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class DataUser;

class DataBotFake : public engine::Component {
    COMPONENT(, DataBotFake)
public:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> img_Icon;
    std::shared_ptr<DataUser> dataUser;

    void SetData(std::shared_ptr<DataUser> user);
    // The anchored position as (x, y, 0); setting takes x and y.
    glm::vec3 LocalPosition();
    void LocalPosition(const glm::vec3& position);
    engine::RectTransform* Rect();
};
