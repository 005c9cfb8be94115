/*
 * Labels the play button for a level and makes it a landing place for reward icons: while enabled
 * it is registered with RewardReceivedHub, and UpdateVisual pulses targetTF with two chained
 * tweens.
 */
#include "flow/PlayButton.h"

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "economy/RewardReceivedHub.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "ui/UIExtention.h"

namespace {
const glm::vec3 kPulseScale{1.1f, 0.95f, 1.1f};
}

void PlayButton::SetUp(int level, std::uint8_t levelType) {
    for (std::size_t i = 0; i < skullObj.size(); ++i)
        if (engine::GameObject* marker = skullObj[i].get()) marker->SetActive(i == levelType);
    UIExtention::SetText(levelTextNormal.get(), kLevelKey, zentrik::sdk::StateCapText::AllCap,
                         zentrik::sdk::FormatText::F_String, engine::FormatArg(" " + std::to_string(level)));
    // The index stops at the last sprite: with three sprites, levelType 3 takes btnSprites[2].
    if (buttonImg && !btnSprites.empty())
        buttonImg->set_sprite(btnSprites[std::min<std::size_t>(levelType, btnSprites.size() - 1)]);
}

void PlayButton::UpdateVisual() {
    engine::Transform* target = targetTF.get();
    if (!target) return;
    // A pulse still running is dropped first, so two icons landing close together don't scale the
    // target at the same time.
    engine::DOTween::Kill(target);
    engine::Ref<PlayButton> self(this);
    engine::DOScale(target, kPulseScale, kPulseOutSeconds).SetId(this).OnComplete([self] {
        PlayButton* play = self.get();
        if (!play || !play->targetTF) return;
        engine::DOScale(play->targetTF.get(), glm::vec3(1.0f), kPulseBackSeconds).SetId(play);
    });
}

void PlayButton::OnEnable() { RewardReceivedHub::RegisterTarget(this); }

void PlayButton::OnDisable() { RewardReceivedHub::RemoveTarget(this); }

void PlayButton::OnDestroy() {
    RewardReceivedHub::RemoveTarget(this);
    engine::DOTween::Kill(this);
}
