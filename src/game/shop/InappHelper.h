#pragma once
// The game's in-app purchase service. It restores the player's earlier
// purchases and opens the privacy-policy page; the first instance created
// is the live one.
//
// Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zentrik::sdk {

class InappHelper : public engine::Component {
    COMPONENT(zentrik.sdk, InappHelper)
public:
    // The maker's privacy-policy page.
    static constexpr const char* kPolicyUrl = "https://www.example.com/privacy-policy";

    // The live service, or null.
    static InappHelper* Instance() { return instance_.get(); }

    // Asks the store to restore the player's earlier transactions; the
    // answer is only logged.
    void RestorePurchases();
    // Opens the privacy-policy page in the browser.
    void onclickPolicy();
    // The display price of a catalogue id: empty text for an id the store
    // catalogue does not list. No catalogue is read, so every id is
    // unlisted.
    std::string getPrice(const std::string& skuid) const;

protected:
    void Awake() override;

private:
    static inline engine::Ref<InappHelper> instance_;
};

} // namespace zentrik::sdk
