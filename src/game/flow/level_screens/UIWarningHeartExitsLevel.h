#pragma once
// The heart warning of leaving or restarting a level with hearts on: the
// player is told the heart this level took is lost (or, while unlimited
// hearts run, that nothing is), and chooses to go on (quit or retry) or to
// close the warning.
//
// Main thread only.

#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class UIWarningHeartExitsLevel : public PopupUI {
    COMPONENT(, UIWarningHeartExitsLevel)
public:
    static constexpr const char* kBreakIdle = "Break_idle";
    // The breaking heart waits this long before it loops.
    static constexpr float kBreakDelaySeconds = 1.0f;

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Quit;
    engine::Ref<engine::Image> img_Quit;
    engine::Ref<engine::Text> text_quit;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::GameObject> heartUnlimit;
    engine::Sprite sprite_quit;
    engine::Sprite sprite_replay;
    engine::Ref<engine::Text> txt_Title;
    engine::Ref<engine::Text> txt_Des;

    std::function<void()> actionQuit;
    std::function<void()> actionClose;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // Keeps both actions and words the warning for a replay or a quit.
    void SetQuit(std::function<void()> quit, std::function<void()> close, bool replay);

    // Runs the close action, then hides.
    void OnClickCloseButton();
    // Hides, then runs the quit action.
    void OnClickQuitButton();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnDisable() override;
};
