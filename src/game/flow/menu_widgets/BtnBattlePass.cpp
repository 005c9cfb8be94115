/*
 * Start caches the pass manager and subscribes to two events that rerun setStatus, which sets
 * visibility and the dot and copies the pass data. Update feeds that copy to the countdown, whose
 * callback closes the pass and calls setStatus again.
 */
#include "flow/menu_widgets/BtnBattlePass.h"

#include "meta/BattlePassManager.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"
#include "ui/UIExtention.h"
#include "meta/UIBattlePass.h"
#include "ui/UIManager.h"

void BtnBattlePass::Start() {
    manager = TheBattlePassManager();
    HookMenuButton(btn.get(), this, &BtnBattlePass::OnClick);
    // The flag keeps a repeated Start from attaching the channels twice; OnDestroy resets it.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    channels_.Attach(master::ObserverName::claim_gift_battlepass, false, [this] { setStatus(); });
    channels_.Attach(master::ObserverName::active_battlepass, false, [this] { setStatus(); });
}

void BtnBattlePass::setStatus() {
    BattlePassManager* pass = manager.get();
    const bool active = pass && pass->IsActiveBattlePass();
    // Copied only while active, so after closing the last pass's data stays here.
    if (active) db_battlePass = pass->GetDBBattlePass();
    gameObject()->SetActive(active);
    if (engine::GameObject* dot = noti.get()) dot->SetActive(active && pass->HasNoti());
}

void BtnBattlePass::Update() {
    BattlePassManager* pass = manager.get();
    if (!pass) return;
    engine::Text* text = textTime.get();
    engine::Ref<BtnBattlePass> self(this);
    // The stored length is scaled by 1000, so 60 is passed as 60000.
    UIExtention::CountTime(text, pass->TimeActive(), db_battlePass.TimeActive() * 1000, [self, text] {
        UIExtention::SetText(text, "_finish", 1.0f, zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::None);
        BattlePassManager* ended = self ? self->manager.get() : nullptr;
        // Zero or less changes only the text and closes nothing.
        if (!ended || ended->TimeActive() <= 0) return;
        ended->CloseBattlePass();
        self->setStatus();
    });
}

void BtnBattlePass::OnClick() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIBattlePass>();
}

void BtnBattlePass::OnDestroy() {
    if (hasRegisterEvent) channels_.DetachAll();
    hasRegisterEvent = false;
}
