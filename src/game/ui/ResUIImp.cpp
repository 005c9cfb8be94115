/*
 * Fills the text and icon from a line, with the wording chosen by kind in AmountText, and keeps
 * the line for GetData.
 */
#include "ui/ResUIImp.h"

#include <vector>

#include "core/DB_SpriteResourceSO.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using zentrik::sdk::RES_type;

std::string ResUIImp::DurationText(int seconds) {
    // Each unit is taken from what the larger ones leave: 5400 seconds give 0 days, 1 hour, 30
    // minutes and 0 seconds.
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    std::vector<std::string> parts;
    if (days >= 1) parts.push_back(std::to_string(days) + "d");
    if (hours > 0) parts.push_back(std::to_string(hours) + "h");
    if (minutes > 0) parts.push_back(std::to_string(minutes) + "m");
    if (secs >= 1) parts.push_back(std::to_string(secs) + "s");
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ":" : "") + parts[i];
    return text;
}

std::string ResUIImp::AmountText(RES_type type, int amount) {
    if (type == RES_type::Heart) return DurationText(amount);
    if (type == RES_type::GOLD) {
        if (amount > 9999) return engine::Format("{0}", static_cast<float>(amount) / 1000.0f) + "k";
        return std::to_string(amount);
    }
    return "x" + std::to_string(amount);
}

void ResUIImp::Init(const DataResource& data, std::function<void()> action) {
    if (textValue) textValue->set_text(AmountText(data.resType, data.amount));
    if (icon) {
        // The table is asked for only when the line has an icon id; if there is no table, the
        // line's own icon is used.
        DB_SpriteResourceSO* table = data.GetIdIcon() != 0 ? DB_SpriteResourceSO::Instance() : nullptr;
        icon->set_sprite(table ? table->GetIcon(data.GetIdIcon()) : data.icon());
    }
    dataResource = data;
    // Runs last, so the action already finds the new line through GetData.
    if (action) action();
}

void ResUIImp::VisualTextAmount(int amount) {
    // Replaces the text only; the kept line and its amount stay unchanged.
    if (textValue) textValue->set_text(std::to_string(amount));
}
