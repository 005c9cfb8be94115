// The store service's restore and policy actions.

#include "shop/InappHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::InappHelper;

// The second service neither replaces the first nor takes over once the first is destroyed:
// Instance() is then null although another service still exists.
TEST(InappHelperTest, TheFirstServiceIsTheLiveOne) {
    Sandbox sandbox;
    auto* first = engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();
    engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();
    EXPECT_EQ(InappHelper::Instance(), first);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(InappHelper::Instance(), nullptr);
}

TEST(InappHelperTest, RestoringAsksTheStoreAndLogsItsAnswer) {
    Sandbox sandbox;
    platform::store::SimulatedStore store;
    // A failed restore is chosen because its error text must show up in the second log line as
    // well as the False result.
    store.restoreSuccess = false;
    store.restoreError = "no network";
    platform::store::IStore::Install(&store);
    auto* service = engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();

    // The capture starts after the service is created, so the count of two lines covers
    // RestorePurchases alone. No frames are run: the simulated store has answered by the time the
    // call returns.
    engine::LogCapture log;
    service->RestorePurchases();
    EXPECT_EQ(store.restoreRequests(), 1);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "travok: IAP RestorePurchases Click");
    EXPECT_EQ(log.Lines()[1].text, "travok: IAP OnTransactionsRestored=False error=no network");
    platform::store::IStore::Install(nullptr);
}

TEST(InappHelperTest, ThePolicyButtonOpensThePolicyPage) {
    Sandbox sandbox;
    platform::services::SimulatedUrlOpener opener;
    platform::services::UrlOpener::Install(&opener);
    auto* service = engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();
    service->onclickPolicy();
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0], InappHelper::kPolicyUrl);
    // The opener is a local of this test, so it is uninstalled before it goes out of scope and no
    // pointer to it stays behind.
    platform::services::UrlOpener::Install(nullptr);
}
