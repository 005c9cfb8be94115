/*
 * Plays clipClose, when one is set, before the base screen hides.
 */
#include "meta/VisualUIBattlePassNoel.h"

#include "core/audio/AudioManager.h"

void VisualUIBattlePassNoel::Hide() {
    if (clipClose) AudioManager::Instance()->PlayOneShot(clipClose, 1.0f, 1.0f, 0.0f);
    VisualUIBattlePass::Hide();
}
