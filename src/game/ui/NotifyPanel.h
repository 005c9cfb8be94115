#pragma once
// The toast line: a short message slides up from below, stays for a time that
// depends on its length, and fades away. A new toast cuts the one on screen
// short. Its tweens are tagged with the panel.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NotifyPanel : public engine::Component {
    COMPONENT(, NotifyPanel)
public:
    // Where the toast starts and where it stops (anchored y).
    static constexpr float kStartY = -200.0f;
    static constexpr float kShownY = 100.0f;
    // Seconds of the entry (fade in and rise together) and of the fade out.
    static constexpr float kEnterTime = 0.5f;
    static constexpr float kLeaveTime = 0.1f;
    // Seconds a toast holds: short texts (fewer characters than kLongText)
    // a little less than long ones.
    static constexpr float kShortHold = 1.5f;
    static constexpr float kLongHold = 2.0f;
    static constexpr std::size_t kLongText = 30;

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> text;

    // The toast line at the bottom of the interface canvas, hidden; it
    // never takes a touch.
    static NotifyPanel* Build(engine::Transform* canvas);

    // With an empty key the content shows as it is; otherwise the localised
    // text of the key with the number (or the argument) as its argument.
    void ShowNotify(const std::string& content, const std::string& key, int number);
    void ShowNotify(const std::string& content, const std::string& key, const std::string& argument);

protected:
    void Start() override;

private:
    void Play();
};
