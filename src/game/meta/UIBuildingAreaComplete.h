#pragma once
// The celebration after a chapter's gift was claimed; when its show ends it
// runs the stored action (the area's finale) once and closes.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class UIBuildingAreaComplete : public PopupUI {
    COMPONENT(, UIBuildingAreaComplete)
public:
    // Seconds the celebration plays before it ends.
    static constexpr float kShowSeconds = 2.0f;

    engine::Ref<engine::Text> txtTitle;
    std::function<void()> onAnimDone;

    void Show(std::function<void()> onClose) override;
    void Setup(std::function<void()> callback) { onAnimDone = std::move(callback); }
    void OnAnimDone();

    static engine::Prefab Template();

protected:
    void OnDisable() override;
};
