#pragma once
// One gift line of the subscription popup; its content is drawn by the
// template.

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SubPackGift : public engine::Component {
    COMPONENT(, SubPackGift)
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtDes;

    void Init(const DataResource&) {}
};
