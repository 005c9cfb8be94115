/*
 * Counts a number text from value1 to value2 through a virtual float tween started in OnEnable.
 * Init only stores settings, so it has to run before the object is enabled to affect that count.
 * Each tween step formats its value with TextOf, and the end of the count starts the optional pop.
 * The callbacks hold references that they test before use, since the component or its label may be
 * destroyed while the tween runs.
 */
#include "ui/DOTextRun.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"

void DOTextRun::Init(float v1, float v2, std::string colour, std::string pre, std::string after, float timeRun,
                     bool playAnim) {
    value1 = v1;
    value2 = v2;
    color = std::move(colour);
    strPre = std::move(pre);
    strAf = std::move(after);
    // The comparison is exact, so other negative values would be stored as the duration.
    if (timeRun != kKeepDuration) duration = timeRun;
    isPlayAnim = playAnim;
}

std::string DOTextRun::TextOf(float x) const {
    // The plain form joins the suffix directly to the number, while the coloured one puts a space
    // before it.
    if (color.empty()) return engine::Format(kPlainFormat, strPre, x, strAf);
    return engine::Format(kColouredFormat, strPre, color, x, strAf);
}

engine::Text* DOTextRun::text() {
    if (!text_) text_ = GetComponent<engine::Text>();
    return text_.get();
}

void DOTextRun::OnEnable() {
    engine::Text* label = text();
    if (!label) {
        engine::Log::Warning("DOTextRun: no text on " + name());
        return;
    }
    if (!isPlayAnim) {
        label->set_text(TextOf(value2));
        return;
    }
    // The count is aimed at the label, so it stops quietly should the label
    // be destroyed before the count ends.
    engine::Ref<DOTextRun> self(this);
    engine::Ref<engine::Text> target(label);
    // The pop settings are copied now, so changing them during the count has no effect on it,
    // whereas TextOf reads the prefix, suffix and colour afresh at each step.
    const bool popAtEnd = isScaleEnd;
    const float popScale = valueScale;
    engine::DOVirtual::Float(value1, value2, duration,
                             [self, target](float x) {
                                 if (self && target) target->set_text(self->TextOf(x));
                             })
        .SetDelay(delayCall)
        .SetTarget(label)
        .OnComplete([target, popAtEnd, popScale] {
            if (!popAtEnd || !target) return;
            engine::Ref<engine::Text> popped = target;
            // The way back starts only when the way up is done, so the whole pop takes 0.5 + 0.5 =
            // 1 second.
            engine::DOScale(popped->transform(), glm::vec3(popScale), kScaleTime).OnComplete([popped] {
                if (popped) engine::DOScale(popped->transform(), glm::vec3(1.0f), kScaleTime);
            });
        });
}
