#pragma once
// A small button that opens one pack while it is active, with its title and
// time-left counter. The screen that places it gives it the scheduler and
// calls Init.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/DB_Pack.h"
#include "shop/PackType.h"

class AbsIAPManager;

class PackBtn : public engine::Component {
    COMPONENT(, PackBtn)
public:
    master::PackType type = master::PackType::StarterPack;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<AbsIAPManager> iapManager;

    bool IsSetup() const { return isSetup_; }
    const DB_Pack* data() const { return hasData_ ? &data_ : nullptr; }

    virtual void Init();
    void FixedUpdate() override;

private:
    bool isSetup_ = false;
    DB_Pack data_;
    bool hasData_ = false;
};
