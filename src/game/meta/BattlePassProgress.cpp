/*
 * Shows a tier's zero-based index as a one-based number beside its bar.
 */
#include "meta/BattlePassProgress.h"

#include <string>

void BattlePassProgress::Init(std::int16_t index, float fill) {
    if (engine::Text* t = txt.get()) t->set_text(std::to_string(index + 1));
    if (UIImage* bar = imgFill.get()) bar->set_fillAmount(fill);
}
