#pragma once
// A line view for most kinds (not hearts, skins or card packs): its images
// drawn by a VisualResUIBase, its amount as prefix + amount + suffix, and a
// tap that runs the action given at Init.

#include <string>

#include "engine/core/Ref.h"
#include "ui/ResUIBase.h"

class VisualResUIBase;

class ResGeneralUI : public ResUIBase {
    COMPONENT(, ResGeneralUI)
public:
    engine::Ref<VisualResUIBase> visual;
    engine::Ref<engine::Text> txtValue;
    std::string xValue;
    std::string endValue;
    DataResource data;
    std::function<void()> _cb;

    engine::Text* TextValue() override { return txtValue.get(); }
    void Init(const DataResource& line, std::function<void()> action) override;
    bool CanVisual(const DataResource& line) override;
    // "" below 1, else "{prefix}{amount}{suffix}".
    void VisualTextAmount(int amount) override;
    engine::Image* Icon() override;
    const DataResource& GetData() override { return data; }
    void SetUp() override {}
    // Bound to the view's button.
    void OnClickRes();
};
