#include "flow/dev_tools/UIPathAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

glm::vec3 UIPathAnimation::doPath() const { return transform()->position(); }

void UIPathAnimation::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::I)) (void)doPath();
}
