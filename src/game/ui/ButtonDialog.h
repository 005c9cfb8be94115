#pragma once
// A button that opens and closes a speech bubble. The bubble also closes at
// the next touch anywhere, so a tap on the button while it is open closes it
// on the press and opens it again on the release.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class ButtonDialog : public engine::Component {
    COMPONENT(, ButtonDialog)
public:
    // Seconds the bubble takes to open and to close.
    static constexpr float kShowTime = 0.3f;
    static constexpr float kHideTime = 0.2f;

    engine::Ref<engine::RectTransform> chatBox;
    engine::Ref<engine::Button> btn;
    bool isShowing = false;

    void Show();
    void Hide();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScaleBubble(float scale, float duration);

    engine::EventToken clickToken_ = engine::kNoEventToken;
};
