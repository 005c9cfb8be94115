#pragma once
// A flying ticket: it fades and grows in, then flies the common way. It
// keeps the sorting order of its template.

#include "economy/ItemFlyBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class TicketFly : public ItemFlyBase {
    COMPONENT(, TicketFly)
public:
    engine::Ref<engine::Image> icon;

    void Initialize() override;
    engine::Tween AnimAppear() override;
    void SetUpLayer(int) override {}
};
