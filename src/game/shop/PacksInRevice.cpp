/*
 * Switches the slot on in either case, but shows the bundle's card only while the setting is on,
 * handing it the caller's callback as the last step.
 */
#include "shop/PacksInRevice.h"

#include "core/ConfigManager.h"
#include "shop/PackManagerOf.h"

void PacksInRevice::Show(std::function<void(int)> onBonusTime) {
    gameObject()->SetActive(true);
    PackMiniSafetyBundle* bundle = miniSafetyBundle.get();
    if (!ConfigManager::CF_UsePackReplaceNativeAds()) {
        if (bundle) bundle->gameObject()->SetActive(false);
        return;
    }
    iapManager = ThePackManager();
    if (!bundle) return;
    bundle->Initialize(iapManager.get(), master::PackType::SafetyBundle, kPlacement);
    bundle->Show();
    bundle->callback = std::move(onBonusTime);
}
