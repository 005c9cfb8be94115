/*
 * Drives one matching card through its search states with tweens. SetStartPositionInfor shrinks
 * and places the holder, and IntroInfor then tweens it from wherever it stands, so the first
 * should run before the second. The animating methods return their length in seconds for the
 * caller to time the next step by. OnDisable stops whatever is still running.
 */
#include "modes/pvp/UIMatchingInforUserPvP.h"

#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "modes/PvPManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "ui/UIExtention.h"

void UIMatchingInforUserPvP::Awake() {
    if (fxFindUser) fxFindUser->SetActive(false);
    if (fxFindUserComplete) fxFindUserComplete->SetActive(false);
}

void UIMatchingInforUserPvP::OnDisable() {
    // The intro sequence and the found delay carry this as their id, the bounces have the holder
    // as target, so both kills are needed. A callback still pending is dropped, not run early.
    engine::DOTween::Kill(this);
    if (inforHolder) engine::DOTween::Kill(inforHolder.get());
}

void UIMatchingInforUserPvP::Initialize(std::shared_ptr<DataUser> user) {
    // A null user is accepted: the points read 0 and the name is empty.
    dataUser = std::move(user);
    pvp_challenge_look::SetCard(imgAvatar.get(), imgCountry.get(), dataUser.get());
    if (engine::Text* points = txtPoinPvP.get())
        points->set_text(engine::Format("{0}", dataUser ? dataUser->Get<int>(PvPManager::kPointPvP) : 0));
    if (engine::Text* name = txtName.get())
        UIExtention::AdjustContentTextInLine(name, name->rectTransform()->rect().width,
                                             dataUser ? dataUser->name : std::string(), false);
}

void UIMatchingInforUserPvP::SetStartPositionInfor() {
    if (engine::RectTransform* holder = inforHolder.get()) {
        holder->set_anchoredPosition(startPositionInfor);
        holder->set_localScale(glm::vec3(kStartScale));
    }
}

float UIMatchingInforUserPvP::IntroInfor(std::function<void()> callback) {
    engine::RectTransform* holder = inforHolder.get();
    // With nothing to move, the callback runs at once and the length is 0, so a caller waiting on
    // either still goes on.
    if (!holder) {
        if (callback) callback();
        return 0.0f;
    }
    engine::Sequence intro = engine::DOTween::Sequence();
    intro.SetId(this);
    intro.Insert(0.0f, engine::DOAnchorPos(holder, endPositionInfor, durationAnimInfor).SetEase(curveInfor));
    intro.Insert(0.0f, engine::DOScale(holder, 1.0f, durationAnimInfor).SetEase(curveInfor));
    intro.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    return durationAnimInfor;
}

float UIMatchingInforUserPvP::VisualFindUser() {
    if (fxFindUser) fxFindUser->SetActive(true);
    if (engine::RectTransform* holder = inforHolder.get()) {
        // Stops an earlier bounce, which would otherwise keep writing the scale set on the next
        // line.
        engine::DOTween::Kill(holder);
        holder->set_localScale(glm::vec3(kFindScale));
        engine::DOScale(holder, 1.0f, kFindSeconds).SetEase(engine::Ease::OutBack);
    }
    return kFindSeconds;
}

float UIMatchingInforUserPvP::VisualFindUserComplete(std::function<void()> callback) {
    if (fxFindUser) fxFindUser->SetActive(false);
    if (fxFindUserComplete) fxFindUserComplete->SetActive(true);
    if (engine::RectTransform* holder = inforHolder.get()) {
        engine::DOTween::Kill(holder);
        holder->set_localScale(glm::vec3(kFoundScale));
        engine::DOScale(holder, 1.0f, kFoundSeconds).SetEase(engine::Ease::OutBack);
    }
    // No booster badge is ever listed: the found bounce is all there is.
    engine::DOVirtual::DelayedCall(kFoundSeconds, [callback = std::move(callback)] {
        if (callback) callback();
    }, false).SetId(this);
    return kFoundSeconds;
}
