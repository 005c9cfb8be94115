#pragma once
// The offer slot of the revive popups: the safety bundle card, shown while
// packs stand in for native ads ("cf_use_pack_replace_native_ads").

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/PackMiniSafetyBundle.h"

class AbsIAPManager;

class PacksInRevice : public engine::Component {
    COMPONENT(, PacksInRevice)
public:
    static constexpr const char* kPlacement = "revice";

    engine::Ref<PackMiniSafetyBundle> miniSafetyBundle;
    engine::Ref<AbsIAPManager> iapManager;

    // onBonusTime gets the bundle's seconds once it is bought, or 0 when its
    // card is hidden.
    void Show(std::function<void(int)> onBonusTime);
};
