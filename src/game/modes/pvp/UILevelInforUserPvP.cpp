/*
 * Drives one side's card: Initialize fills in the user and resets the marks, then UpdateProgress
 * moves the bar and UpdateState marks finished boards. The bar's tween carries this component as
 * its id, which lets it be stopped without a stored handle.
 */
#include "modes/pvp/UILevelInforUserPvP.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "ui/UIExtention.h"

void UILevelInforUserPvP::OnDisable() { engine::DOTween::Kill(this); }

void UILevelInforUserPvP::Initialize(std::shared_ptr<DataUser> user) {
    dataUser = std::move(user);
    // Zero scale hides the bubble while its object stays active.
    if (engine::GameObject* bubble = objEmoji.get()) bubble->transform()->set_localScale(glm::vec3(0.0f));
    pvp_challenge_look::SetCard(imgAvatar.get(), imgCountry.get(), dataUser.get());
    if (engine::Text* name = txtName.get())
        UIExtention::AdjustContentTextInLine(name, name->rectTransform()->rect().width,
                                             dataUser ? dataUser->name : std::string(), false);
    if (objLose) objLose->SetActive(false);
    for (const GroupProgressUserPvP& group : groupProgress) {
        if (group.objWin) group.objWin->SetActive(false);
        if (group.objLose) group.objLose->SetActive(false);
    }
}

void UILevelInforUserPvP::UpdateProgress(float fraction) {
    engine::Image* fill = imgFillRopeProgress.get();
    if (!fill) return;
    // Stops the previous fill first, so two tweens never write the same bar. Going to 0 or below
    // then sets the bar at once, without animation.
    engine::DOTween::Kill(this);
    if (fraction <= 0.0f) {
        fill->set_fillAmount(0.0f);
        return;
    }
    engine::DOFillAmount(fill, fraction, kProgressSeconds).SetId(this);
}

void UILevelInforUserPvP::UpdateState(int board, bool won) {
    // Boards count from 0, so 0 to 2 are valid.
    if (board < 0 || board >= static_cast<int>(groupProgress.size())) return;
    const GroupProgressUserPvP& group = groupProgress[static_cast<std::size_t>(board)];
    // Marks are only switched on here; Initialize clears them.
    if (won && group.objWin) group.objWin->SetActive(true);
    if (!won && group.objLose) group.objLose->SetActive(true);
}
