/*
 * Adds the two link buttons to the base pack's setup, looking up InappHelper when a button is
 * pressed, not when it is wired.
 */
#include "shop/SubPack.h"

#include "shop/InappHelper.h"

void SubPack::Setup() {
    BasePack::Setup();
    // The base setup runs on each call, but the listeners are added once; otherwise a repeated
    // Setup would make one press open the link several times.
    if (isSetupLinks_) return;
    isSetupLinks_ = true;
    using zentrik::sdk::InappHelper;
    if (engine::Button* policy = btnPolicy.get())
        policy->onClick.AddListener([] {
            if (InappHelper* store = InappHelper::Instance()) store->onclickPolicy();
        });
    if (engine::Button* terms = btnTermOfUs.get())
        terms->onClick.AddListener([] {
            if (InappHelper* store = InappHelper::Instance()) store->onclickTermsofuse();
        });
}
