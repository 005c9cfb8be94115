#pragma once
// The button of one tab in the main menu's tab bar. The tab of the current
// page is raised: its icon stands 85 units higher and grows to 1.3, and its
// label shows. The others are lowered: icon in place at scale 1, no label.
// A tab starts lowered; the tab bar raises and lowers them.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class ButtonScreen : public engine::Component {
    COMPONENT(, ButtonScreen)
public:
    // How far a raised tab lifts its icon (canvas units).
    static constexpr float kRaise = 85.0f;
    // The raised icon's scale and how long it takes to grow there (seconds).
    static constexpr float kSelectedScale = 1.3f;
    static constexpr float kSelectDuration = 0.3f;

    engine::Ref<engine::RectTransform> IconImage;
    engine::Ref<engine::Image> btnImg;
    // The tab's label, shown while the tab is raised.
    engine::Ref<engine::GameObject> textObj;
    glm::vec2 anchorPos{0.0f};
    glm::vec2 anchorPosNew{0.0f};
    engine::Ref<engine::Button> btn;
    // What a tap does after its click sound (the tab bar sets it).
    std::function<void()> clickAction;

    void SetEventClick(std::function<void()> action) { clickAction = std::move(action); }
    // The tap handler.
    void Select();
    void OnSelectButton();
    void OnDeselectButton();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
};
