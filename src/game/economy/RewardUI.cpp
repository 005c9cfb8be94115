/*
 * Fills one reward item with its icon and "+N" text, then plays a single timed sequence that pops
 * it up, lifts it and fades it out. Initialize sets just the content and Fly just the motion, so a
 * fresh item needs both. The sequence carries the item as its id, which is how OnDestroy finds and
 * ends it.
 */
#include "economy/RewardUI.h"

#include "core/audio/AudioManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "ui/VisualResGeneral.h"

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
} // namespace

// Whole units, the remainder dropped: 45 gives "0m", 3599 gives "59m", 5430 gives "1h30m".
std::string RewardUI::DurationText(int seconds) {
    if (seconds < kSecondsPerHour) return engine::Format("{0}m", seconds / kSecondsPerMinute);
    const int hours = seconds / kSecondsPerHour;
    const int rest = seconds % kSecondsPerHour;
    // Minutes appear when at least a full one is left over: 3659 leaves 59 seconds and reads "1h",
    // 3660 leaves 60 and reads "1h01m".
    if (rest > kSecondsPerMinute - 1) return engine::Format("{0}h{1:D2}m", hours, rest / kSecondsPerMinute);
    return engine::Format("{0}h", hours);
}

void RewardUI::Initialize(const DataResource& line) {
    if (visualRes) visualRes->Init(line, engine::Sprite{}, engine::Sprite{}, 0);
    std::string amount = engine::Format("{0}", line.amount);
    // The list of duration kinds lives on the hub, so without a hub a duration is written as a
    // plain number.
    if (RewardReceivedHub* hub = RewardReceivedHub::Instance()) {
        const auto& durations = hub->UnlimitedResourceTypes();
        if (std::find(durations.begin(), durations.end(), line.resType) != durations.end())
            amount = DurationText(line.DurationSeconds());
    }
    if (txtNumber) txtNumber->set_text("+" + amount);
}

void RewardUI::Fly() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    group->transform()->set_localScale(glm::vec3(0.0f));
    engine::Sequence fly = engine::DOTween::Sequence().SetId(this);
    // The pop takes 0 to 0.3 s, the second rise 0.5 to 1.0 s and the fade 0.7 to 1.2 s; the end
    // wait of RewardUIGroup has to cover this length.
    fly.Insert(0.0f, engine::DOScale(group->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutQuad).OnComplete([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(std::string_view(kClaimSound));
    }));
    if (engine::RectTransform* rect = RectTF()) {
        fly.Insert(0.0f, engine::DOAnchorPosY(rect, 30.0f, 0.3f).SetEase(engine::Ease::Linear));
        fly.Insert(0.5f, engine::DOAnchorPosY(rect, 100.0f, 0.5f).SetEase(engine::Ease::InQuad));
    }
    // The text's shadow and outline fade along, at a third of the group's alpha.
    engine::Shadow* shadow = nullptr;
    engine::Outline* outline = nullptr;
    if (txtNumber) {
        for (engine::Shadow* effect : txtNumber->gameObject()->GetComponents<engine::Shadow>()) {
            // Outline derives from Shadow, so the query returns both and the cast tells them
            // apart.
            if (auto* asOutline = dynamic_cast<engine::Outline*>(effect)) outline = asOutline;
            else shadow = effect;
        }
    }
    engine::Ref<engine::Shadow> shadowRef(shadow);
    engine::Ref<engine::Outline> outlineRef(outline);
    engine::Ref<engine::CanvasGroup> groupRef(group);
    fly.Insert(0.7f, engine::DOFade(group, 0.0f, 0.5f).SetEase(engine::Ease::Linear).OnUpdate([groupRef, shadowRef,
                                                                                             outlineRef] {
        if (!groupRef || !shadowRef || !outlineRef) return;
        const float alpha = groupRef->alpha / 3.0f;
        shadowRef->effectColor.a = alpha;
        outlineRef->effectColor.a = alpha;
    }));
}

void RewardUI::OnDestroy() { engine::DOTween::Kill(this); }
