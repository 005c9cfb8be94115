#pragma once
// The social network's login and sharing. Its vendor's client is not part of
// this game: a login never completes and nothing is shared or sent. The last
// one created is Instance.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zentrik::sdk {

// A login's result: status, social id, access token, display name.
using onLoginFB = std::function<void(int, const std::string&, const std::string&, const std::string&)>;

class FBHelper : public engine::Component {
    COMPONENT(zentrik::sdk, FBHelper)
public:
    static inline engine::Ref<FBHelper> Instance;

    std::string key_public_permission;
    bool isCallInit = false;
    bool isGetProfile = false;
    onLoginFB _callbackLogin;
    int flagLogin = 0;

    // Does nothing; the callback is never called.
    void loginWithReadPermissions(onLoginFB callback, bool getProfile) {
        (void)callback;
        (void)getProfile;
    }

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
