/*
 * Init keeps the line and the tap action, writes the amount and passes the line's images to
 * visual; a missing text or visual is skipped.
 */
#include "ui/ResGeneralUI.h"

#include <utility>

#include "engine/ui/Text.h"
#include "ui/VisualResUIBase.h"

using zentrik::sdk::RES_type;

void ResGeneralUI::Init(const DataResource& line, std::function<void()> action) {
    data = line;
    _cb = std::move(action);
    VisualTextAmount(line.amount);
    if (visual) visual->Init(line, line.bg(), line.icon(), 0);
}

bool ResGeneralUI::CanVisual(const DataResource& line) {
    // Kinds listed here are refused and any other is accepted, so a new kind is drawable unless
    // added.
    switch (line.resType) {
    case RES_type::Heart:
    case RES_type::ROPE:
    case RES_type::PIN:
    case RES_type::CARD_PACK:
        return false;
    default:
        return true;
    }
}

void ResGeneralUI::VisualTextAmount(int amount) {
    if (!txtValue) return;
    txtValue->set_text(amount < 1 ? std::string() : xValue + std::to_string(amount) + endValue);
}

engine::Image* ResGeneralUI::Icon() { return visual ? visual->Icon() : nullptr; }

void ResGeneralUI::OnClickRes() {
    if (_cb) _cb();
}
