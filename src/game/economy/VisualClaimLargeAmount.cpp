/*
 * Handles the kinds in listRestype and writes the prefixed amount only from 2 up, over the sprites
 * the base draws.
 */
#include "economy/VisualClaimLargeAmount.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

bool VisualClaimLargeAmount::CanVisual(zentrik::sdk::RES_type type) {
    return std::find(listRestype.begin(), listRestype.end(), type) != listRestype.end();
}

void VisualClaimLargeAmount::Init(const DataResource& data, const engine::Sprite* defaultBg,
                                  const engine::Sprite* defaultIcon, int star) {
    VisualClaimBase::Init(data, defaultBg, defaultIcon, star);
    if (!txtAmount) return;
    // The text object is switched both ways, so a drawing reused for 5 after a 1 gets its text
    // back.
    const bool shown = data.amount >= 2;
    txtAmount->gameObject()->SetActive(shown);
    if (shown) txtAmount->set_text(engine::Format("{0}{1}", prefix, data.amount));
}
