/*
 * Shows a skin's icon, looked up by resource kind, and accepts only kinds whose enumerator name
 * carries a skin prefix.
 */
#include "board/ResPinRopeUI.h"

#include <string_view>

#include "core/DB_SpriteResourceSO.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"

void ResPinRopeUI::Init(const DataResource& line, std::function<void()>) {
    data = line;
    engine::Image* image = icon.get();
    if (!image) return;
    if (const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance())
        image->set_sprite(table->GetIcon(line.resType));
}

bool ResPinRopeUI::CanVisual(const DataResource& line) {
    const std::string_view name = engine::EnumName(line.resType);
    // The test relies on enumerator spelling, so renaming a kind can change the result.
    return name.starts_with("PIN_") || name.starts_with("ROPE_");
}
