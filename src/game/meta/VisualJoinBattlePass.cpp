/*
 * Wires the join popup's two buttons and keeps its countdown running. Initialize stores the popup
 * that both buttons hide, and takes the manager and a copy of the pass data that Update reads on
 * each frame.
 */
#include "meta/VisualJoinBattlePass.h"

#include "core/audio/AudioManager.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "meta/BattlePassManager.h"
#include "meta/PopupJoinBattlePass.h"
#include "meta/UIBattlePass.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIManager.h"

void VisualJoinBattlePass::Initialize(PopupJoinBattlePass* popup) {
    popupJoinBattlePass = popup;
    HookMenuButton(btnGo.get(), this, &VisualJoinBattlePass::OnGo);
    HookMenuButton(btnClose.get(), this, &VisualJoinBattlePass::OnClose);
    BattlePassManager* pass = TheBattlePassManager();
    manager = pass;
    // The buttons are hooked before this point and need no manager, so without a pass they still
    // work and just the countdown stands still.
    hasPass = pass != nullptr;
    if (pass) db_battlePass = pass->GetDBBattlePass();
}

void VisualJoinBattlePass::OnGo() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIBattlePass>();
    // The ref is tested because the popup may already be gone when the press arrives.
    if (PopupJoinBattlePass* popup = popupJoinBattlePass.get()) popup->Hide();
}

void VisualJoinBattlePass::OnClose() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (PopupJoinBattlePass* popup = popupJoinBattlePass.get()) popup->Hide();
}

void VisualJoinBattlePass::Update() {
    BattlePassManager* pass = manager.get();
    if (hasPass && pass) CountDownToFinish(txtTime.get(), pass->TimeActive(), db_battlePass.TimeActive() * 1000);
}
