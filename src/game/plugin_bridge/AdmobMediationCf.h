#pragma once
// A settings holder of the AdMob mediation that carries no settings: nothing
// creates or reads it.

namespace zentrik::sdk {

class AdmobMediationCf {
public:
    AdmobMediationCf() = default;
};

} // namespace zentrik::sdk
