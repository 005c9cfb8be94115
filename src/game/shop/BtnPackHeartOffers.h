#pragma once
// The main screen's heart offer button: it opens the heart offer at once;
// with hearts off it never shows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class BtnPackHeartOffers : public engine::Component {
    COMPONENT(, BtnPackHeartOffers)
public:
    engine::Ref<engine::Button> btn;

    void OnClick();

protected:
    void Start() override;
};
