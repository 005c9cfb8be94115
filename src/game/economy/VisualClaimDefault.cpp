/*
 * Draws the base sprites, then writes the text from AmountText, a static that the gold drawing
 * also uses for its first text.
 */
#include "economy/VisualClaimDefault.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

bool VisualClaimDefault::IsSkin(zentrik::sdk::RES_type type) {
    // The kind is judged by its enum name, so renaming an enumerator can change its text. The
    // match counts anywhere in the name, not just at its start.
    const std::string_view name = engine::EnumName(type);
    return name.find("ROPE_") != std::string_view::npos || name.find("PIN_") != std::string_view::npos;
}

std::string VisualClaimDefault::AmountText(const std::string& prefix, const DataResource& data) {
    if (IsSkin(data.resType)) return kNewSkin;
    return engine::Format("{0}{1}", prefix, data.amount);
}

void VisualClaimDefault::Init(const DataResource& data, const engine::Sprite* defaultBg,
                              const engine::Sprite* defaultIcon, int star) {
    VisualClaimBase::Init(data, defaultBg, defaultIcon, star);
    if (!txtAmount) return;
    txtAmount->gameObject()->SetActive(true);
    txtAmount->set_text(AmountText(prefix, data));
}
