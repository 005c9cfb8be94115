#include "mechanics/tutorials/UITutorial.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"

void UITutorial::DeActiveHandel() {
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand) return;
    engine::DOTween::Kill(hand);
    hand->gameObject()->SetActive(false);
}
