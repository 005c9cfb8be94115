#pragma once
// The plain line view: its icon and an amount text that reads by kind: a
// heart line's amount is a time ("1h:30m"), gold above 9,999 is shown in
// thousands ("12.5k"), anything else as "x3".

#include <string>

#include "engine/core/Ref.h"
#include "ui/ResUIBase.h"

class ResUIImp : public ResUIBase {
    COMPONENT(, ResUIImp)
public:
    engine::Ref<engine::Text> textValue;
    engine::Ref<engine::Image> icon;
    DataResource dataResource;

    engine::Text* TextValue() override { return textValue.get(); }
    // Writes the amount, sets the icon (the sprite table's by the line's icon
    // id when it has one, else the line's own), keeps the line and runs the
    // action at once when given.
    void Init(const DataResource& data, std::function<void()> action) override;
    bool CanVisual(const DataResource&) override { return true; }
    // The plain number.
    void VisualTextAmount(int amount) override;
    engine::Image* Icon() override { return icon.get(); }
    const DataResource& GetData() override { return dataResource; }
    void SetUp() override {}

    // The amount text of a line of that kind.
    static std::string AmountText(zentrik::sdk::RES_type type, int amount);
    // Whole days, hours, minutes and seconds that are not zero, joined with
    // ":" ("1d:1h:1m:1s", "1h:30m"; "" for 0).
    static std::string DurationText(int seconds);
};
