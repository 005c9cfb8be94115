#pragma once
// A reward view for one rope or pin skin: the skin's icon, no amount.

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ResUIBase.h"

class ResPinRopeUI : public ResUIBase {
    COMPONENT(, ResPinRopeUI)
public:
    engine::Ref<engine::Image> icon;
    DataResource data;

    // Skins have no amount text.
    engine::Text* TextValue() override { return nullptr; }
    // Keeps the line and shows its kind's icon; the click action is not used.
    void Init(const DataResource& line, std::function<void()> action) override;
    // True for a numbered rope or pin skin ("ROPE_0", "PIN_49"), not for the
    // generic ROPE and PIN kinds.
    bool CanVisual(const DataResource& line) override;
    void VisualTextAmount(int) override {}
    engine::Image* Icon() override { return icon.get(); }
    const DataResource& GetData() override { return data; }
    void SetUp() override {}
};
