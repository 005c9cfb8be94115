#pragma once
// What the main screen's event icons share: a badge (plain, or with a
// number), a layout that mirrors itself by the screen half the icon sits on
// (an icon exactly at the middle counts as the right half), items flying
// into the icon, an info panel that slides out from behind it and back when
// the caller says so, and a progress label.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

class ItemFlyCurveUI;

class IconEventMainBase : public engine::Component {
    COMPONENT(, IconEventMainBase)
public:
    // Seconds of the panel's first step back, before it slides home.
    static constexpr float kMoveDownFirst = 0.2f;
    // Where the sliding panel stops when out (canvas units).
    static constexpr float kPanelOutX = -10.0f;

    glm::vec2 vc_Noti_Left{-20.0f, 20.0f};
    glm::vec2 vc_Noti_Right{20.0f, 20.0f};
    engine::Ref<engine::RectTransform> rect_Notify;
    engine::Ref<engine::RectTransform> rect_Notify_1;
    engine::Ref<engine::Text> txt_Notify_1;
    glm::vec2 vectorLeft{-270.0f, 90.0f};
    glm::vec2 vectorRight{270.0f, 90.0f};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rect_Icon;
    engine::Ref<engine::RectTransform> rect_ItemFly;
    engine::Ref<ItemFlyCurveUI> itemFlyCurveUI;
    engine::Ref<engine::SkeletonGraphic> skeleton_Icon;
    std::string animation_Idle;
    std::string animation_JumpDone;
    engine::Ref<engine::RectTransform> rect_VisualShowBG;
    engine::Ref<engine::RectTransform> rect_VisualShowRoot;
    engine::Ref<engine::RectTransform> rect_Text_Holder;
    glm::vec2 vc_text_Left{72.0f, 0.0f};
    glm::vec2 vc_text_Right{-72.0f, 0.0f};
    engine::Ref<engine::RectTransform> rect_Tag;
    glm::vec2 vc_tag_Left{122.0f, 0.0f};
    glm::vec2 vc_tag_Right{-122.0f, 0.0f};
    engine::Ref<engine::RectTransform> rect_Progress;
    engine::Ref<engine::Text> txt_Progress;
    engine::Ref<engine::GameObject> obj_Progress;
    // The icon sits on the left half of the screen.
    bool isLeft = false;
    // The panel's x to slide back to.
    float posEnd = 0.0f;
    float timeMove = 0.5f;

    // Below 1 the plain badge, else the numbered one reading amount.
    void ShowNotify(int amount);
    void HideNotify();
    // Flies count items into the icon; when all have landed runs
    // OnCompleted, plays the icon's arrival and, with isShowContent, runs
    // OnSetUp and slides the panel out (MoveUpContent with OnMoveUp).
    void JumpItemFlyCurve(int count, bool isX2, std::function<void()> OnCompleted, bool isShowContent,
                          std::function<void()> OnSetUp, std::function<void(std::function<void()>)> OnMoveUp,
                          std::function<void()> OnFirstComplete);
    // Slides the panel out; once out, OnMoveUp is handed the way back
    // (MoveDownContent), so its caller decides when the panel returns.
    void MoveUpContent(std::function<void(std::function<void()>)> OnMoveUp);
    void MoveDownContent();
    void CancelJump();
    // The arrival animation once, then the idle loop again.
    void Animate();
    void ShowProgress(const std::string& text, bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOutBySide();
};
