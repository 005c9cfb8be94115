#pragma once
// The in-level "+5" pop-up of earned keys: its box, text and opacity.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class BattlePassKey : public engine::Component {
    COMPONENT(, BattlePassKey)
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};
