#pragma once
// The stake warning of leaving or restarting a level: what the level has at
// stake (a running level challenge's gift, the battle-pass keys earned in
// it) on a strip, one panel at a time. Confirm reports 1; close slides to the
// next panel and, at the last one, reports 0.
//
// Main thread only.

#include <array>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class VisualGiftLevelChallenge;

class UIWarningOnExitsLevel : public PopupUI {
    COMPONENT(, UIWarningOnExitsLevel)
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtConfirm;
    engine::Ref<engine::Button> btnConfirm;
    // 0 retry, 1 give up.
    std::array<engine::Sprite, 2> spBtnConfirm;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::RectTransform> holderAll;
    // 0 the level challenge's gift, 1 the battle-pass keys.
    std::vector<engine::Ref<engine::RectTransform>> holders;
    engine::Ref<engine::Text> txtKeyValue;
    // The challenge's gift at stake, in its failed pose.
    engine::Ref<VisualGiftLevelChallenge> giftLevelChallenge;

    // 1 confirmed, 0 closed.
    std::function<void(int)> callBackExits;
    std::vector<glm::vec2> listPosition;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // State 1 words the warning for going home, any other for a retry.
    void Setup(int state);
    void SetupLevelChallenge();
    void SetupBattlePass();
    void setPositionMove();

    void OnConfirm();
    void OnClose();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnDisable() override;
};
