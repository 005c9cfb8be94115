#pragma once
// A number text that counts from `value1` up (or down) to `value2` when
// shown, between a prefix and a suffix, optionally coloured, and pops its
// scale when the count ends. The count runs to its end even when the
// component is disabled.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DOTextRun : public engine::Component {
    COMPONENT(, DOTextRun)
public:
    // Seconds of each half of the pop (up to valueScale, back to 1).
    static constexpr float kScaleTime = 0.5f;
    // Passed as timeRun to Init: keep the current duration.
    static constexpr float kKeepDuration = -1.0f;
    static constexpr const char* kPlainFormat = "{0}{1:.##}{2}";
    static constexpr const char* kColouredFormat = "{0}<color={1}>{2:.##}</color> {3}";

    float duration = 1.0f;
    float delayCall = 0.0f;
    bool isScaleEnd = true;
    float valueScale = 2.0f;
    float value1 = 0.0f;
    float value2 = 0.0f;
    std::string color;
    std::string strPre;
    std::string strAf;
    bool isPlayAnim = true;

    // Stores the values for the next enabling; timeRun becomes the duration
    // unless it is exactly kKeepDuration.
    void Init(float value1, float value2, std::string color, std::string strPre, std::string strAf, float timeRun,
              bool isPlayAnim);

    // The text shown for the value x.
    std::string TextOf(float x) const;

    // The text component of the object, found on first use.
    engine::Text* text();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Text> text_;
};
