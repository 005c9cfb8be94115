#pragma once
// The settings screens' store buttons (the menu's settings tab and the
// settings popup of a level), each of which tells the player what it did:
// restoring the earlier purchases says whether the store restored them,
// and the privacy policy says which page opens.

#include <string>

#include "engine/core/Log.h"
#include "platform/services/UrlOpener.h"
#include "shop/InappHelper.h"
#include "ui/UIManager.h"

namespace setting_store {

// Key and fallback text of each notice.
inline constexpr const char* kKeyRestoreDone = "des_restore_done";
inline constexpr const char* kRestoreDone = "Your purchases have been restored.";
inline constexpr const char* kKeyRestoreFail = "des_restore_fail";
inline constexpr const char* kRestoreFail = "Your purchases could not be restored. Please try again later!";
inline constexpr const char* kKeyPolicyOpen = "des_policy_open";
inline constexpr const char* kPolicyOpen = "Opening our privacy policy: {0}";

namespace detail {

inline void Tell(const char* text, const char* key) {
    if (UIManager* ui = UIManager::Instance()) ui->NotifyContent(text, key, 0);
}

} // namespace detail

// Asks the store to restore the player's earlier purchases, then tells the
// player its answer (a failure when there is no store service).
inline void Restore() {
    zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance();
    if (!store) {
        engine::Log::Warning("settings: no store service, nothing to restore");
        detail::Tell(kRestoreFail, kKeyRestoreFail);
        return;
    }
    store->RestorePurchases([](bool success, const std::string&) {
        detail::Tell(success ? kRestoreDone : kRestoreFail, success ? kKeyRestoreDone : kKeyRestoreFail);
    });
}

// Opens the privacy-policy page and tells the player its address.
inline void OpenPolicy() {
    if (zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance())
        store->onclickPolicy();
    else
        platform::services::UrlOpener::Current().OpenURL(zentrik::sdk::InappHelper::kPolicyUrl);
    if (UIManager* ui = UIManager::Instance())
        ui->NotifyContent2(kPolicyOpen, kKeyPolicyOpen, zentrik::sdk::InappHelper::kPolicyUrl);
}

} // namespace setting_store
