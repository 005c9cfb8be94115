/*
 * Keeps a copy of the running level pack and drives the button from it. Start looks up the
 * level-pack component and subscribes to the channel; each event runs Refresh, which renews the
 * copy and shows or hides the button. Update counts down from the copy, and a tap renews it once
 * more before opening the pack.
 */
#include "shop/BtnPackLevel.h"

#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "sdk/LogEvent.h"
#include "shop/IAPManager.h"
#include "shop/PackManagerOf.h"
#include "ui/UIExtention.h"

namespace {
// The level pack's timeActive is in hours: 2 gives a countdown of 7,200,000 ms.
constexpr std::int64_t kLevelButtonMsPerHour = 3'600'000;
} // namespace

void BtnPackLevel::Start() {
    AbsIAPManager* manager = ThePackManager();
    iapManager = manager;
    comIAP_LevelPack = manager ? manager->GetComponentIAP<Vornic::ComIAP_LevelPack>() : nullptr;
    if (engine::Button* button = btn.get()) {
        engine::Ref<BtnPackLevel> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    sub = master::Observer::GetObservable(master::ObserverName::state_pack_level, false)
              .Subscribe([this](const master::ObserverValue&) { Refresh(); });
}

void BtnPackLevel::Refresh() {
    const Vornic::WrapDataPackLevel* running =
        comIAP_LevelPack ? comIAP_LevelPack->GetData().currentPack(IAPManager::Now()) : nullptr;
    if (running)
        currentPack = *running;
    else
        currentPack.reset();
    gameObject()->SetActive(currentPack.has_value());
}

void BtnPackLevel::Update() {
    if (!currentPack) return;
    engine::Text* text = textTime.get();
    UIExtention::CountTime(text, currentPack->startTime, currentPack->timeActive * kLevelButtonMsPerHour, [text] {
        if (text) text->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
    });
}

void BtnPackLevel::OnClick() {
    // The pack may have ended or changed since the last channel event, so the tap asks again; with
    // none running it opens and logs nothing.
    const Vornic::WrapDataPackLevel* running =
        comIAP_LevelPack ? comIAP_LevelPack->GetData().currentPack(IAPManager::Now()) : nullptr;
    if (running)
        currentPack = *running;
    else
        currentPack.reset();
    AbsIAPManager* manager = iapManager.get();
    if (!currentPack || !manager) return;
    manager->ShowPopupPromo(currentPack->packType, "main", false);
    LogEvent::LogIAPClick("main", IAP_ShowType::pack, engine::EnumToString(currentPack->packType),
                          IAP_ShowAction::click_button);
}

// The subscription captures this directly, without a Ref, so it must end before the component
// goes.
void BtnPackLevel::OnDestroy() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    master::Observer::GetObservable(master::ObserverName::state_pack_level).Unsubscribe(sub);
}
