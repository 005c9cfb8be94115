/*
 * Initialize stores the popup and hooks btnOpen to OnOpen; a click plays the button sound, then
 * opens the battle pass through that popup, if present.
 */
#include "meta/VisualUnlockBattlePass.h"

#include "core/audio/AudioManager.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "meta/UIUnlockBattlePass.h"
#include "ui/AUDIO_CLIP_NAME.h"

void VisualUnlockBattlePass::Initialize(UIUnlockBattlePass* popup) {
    uIUnlockBattlePass = popup;
    HookMenuButton(btnOpen.get(), this, &VisualUnlockBattlePass::OnOpen);
}

void VisualUnlockBattlePass::OnOpen() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (UIUnlockBattlePass* popup = uIUnlockBattlePass.get()) popup->OpenBattlePass();
}
