#include "shop/InappHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/IStore.h"

namespace zentrik::sdk {

void InappHelper::Awake() {
    if (instance_) return;
    instance_ = GetComponent<InappHelper>();
}

void InappHelper::RestorePurchases() {
    engine::Log::Info("travok: IAP RestorePurchases Click");
    platform::store::IStore::Current().RestoreTransactions([](bool success, const std::string& error) {
        engine::Log::Info(engine::Format("travok: IAP OnTransactionsRestored={0} error={1}", success, error));
    });
}

void InappHelper::onclickPolicy() { platform::services::UrlOpener::Current().OpenURL(kPolicyUrl); }

std::string InappHelper::getPrice(const std::string& /*skuid*/) const { return {}; }

} // namespace zentrik::sdk
