/*
 * Draws a gold line in two steps: Init picks a heap sprite by amount and writes the full text,
 * then starts a delayed count-up that rewrites that text from 0. The count-up carries this
 * component as its tween id, which lets a repeated Init or OnDestroy stop it.
 */
#include "economy/VisualClaimGold.h"

#include <algorithm>

#include "economy/VisualClaimDefault.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

bool VisualClaimGold::CanVisual(zentrik::sdk::RES_type type) {
    return std::find(listRestype.begin(), listRestype.end(), type) != listRestype.end();
}

int VisualClaimGold::SpriteIndex(int amount) const {
    // Later matches overwrite earlier ones, so milestones must ascend. With 10, 50 and 100, an
    // amount of 60 gives index 1 and an amount of 5 gives -1.
    int index = -1;
    for (std::size_t i = 0; i < milestones.size(); ++i)
        if (amount >= milestones[i]) index = static_cast<int>(i);
    return index;
}

void VisualClaimGold::Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
                           int star) {
    VisualClaimBase::Init(data, defaultBg, defaultIcon, star);
    if (icon) {
        int index = SpriteIndex(data.amount);
        if (data.resType == zentrik::sdk::RES_type::GOLD && data.GetIdIcon() == kBigHeapIconId) index = 2;
        // An index of -1, or one past the end of listSprite, draws an empty sprite instead of
        // reading out of range.
        const bool has = index >= 0 && static_cast<std::size_t>(index) < listSprite.size();
        icon->set_sprite(has ? listSprite[static_cast<std::size_t>(index)] : engine::Sprite{});
    }
    if (bgText) bgText->gameObject()->SetActive(true);
    if (!txtAmount) return;
    txtAmount->gameObject()->SetActive(true);
    txtAmount->set_text(VisualClaimDefault::AmountText(prefix, data));
    // Stops the count-up of an earlier Init, which would otherwise keep writing its old amount
    // into the same text.
    engine::DOTween::Kill(this);
    engine::Ref<VisualClaimGold> self(this);
    // 5 coins wait 0.1 s; from 10 coins on the wait stays at 0.2 s.
    const float delay = std::min(static_cast<float>(data.amount) * kDelayPerCoin, kMaxDelay);
    engine::DOVirtual::Int(0, data.amount, static_cast<float>(timeDuration), [self](int value) {
        if (self && self->txtAmount) self->txtAmount->set_text(engine::Format("{0}{1}", self->prefix, value));
    })
        .SetDelay(delay)
        .SetId(this);
}

void VisualClaimGold::OnDestroy() { engine::DOTween::Kill(this); }
