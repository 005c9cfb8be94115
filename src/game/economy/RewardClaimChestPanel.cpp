/*
 * Runs one chest opening from a fresh chest instance to the claim. Setup stores the lines and
 * callbacks and builds the chest, OpenChest starts its first animation, and from there the chest
 * drives the flow: each finished animation starts the next, and the skeleton event calls
 * ShowReward. The stored lines, the live chest and the two callbacks are shared by these steps, so
 * Setup has to run before OpenChest. Claiming or hiding ends the opening and drops the chest.
 */
#include "economy/RewardClaimChestPanel.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/audio/AudioManager.h"
#include "economy/RewardReceivedHub.h"
#include "economy/VisualShowClaimChest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

template <typename T>
std::size_t ClampIndex(long long value, const std::vector<T>& list) {
    // An empty list also gives 0, so callers check for emptiness before they index. With four
    // entries, 7 becomes 3 and -1 becomes 0.
    if (list.empty()) return 0;
    return static_cast<std::size_t>(std::clamp<long long>(value, 0, static_cast<long long>(list.size()) - 1));
}

} // namespace

void RewardClaimChestPanel::Show() { gameObject()->SetActive(true); }

void RewardClaimChestPanel::Hide() {
    // The callback runs while the panel is still active and the chest still exists. It must not
    // start a new opening on this panel, because the lines below would close it and destroy the
    // new chest.
    if (cbOnHide) cbOnHide();
    gameObject()->SetActive(false);
    if (skeletonChest) engine::Object::Destroy(skeletonChest->gameObject());
    skeletonChest = nullptr;
}

void RewardClaimChestPanel::Initialize() {
    for (const auto& layout : visualShowClaimChests)
        if (layout) layout->Initialize(visualClaimPrefab);
}

void RewardClaimChestPanel::Setup(const std::vector<DataResource>& lines, engine::RectTransform* container,
                                  engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                                  std::function<void()> onHide, int chestType, const std::string& skinName,
                                  ChestSkeleton skeleton, bool waiting) {
    cbOnRewarded = std::move(onRewarded);
    cbOnHide = std::move(onHide);
    btnClaimCached = claimPrompt;
    // The panel keeps its own copy because the lines are read much later, when the skeleton event
    // arrives, and the caller's list may be gone by then.
    DataResources = lines;
    isWaiting = waiting;
    // Both the prompt and the button stay hidden until the items have come to rest; ShowReward
    // brings them back.
    if (claimPrompt) claimPrompt->gameObject()->SetActive(false);
    if (btnClaim) btnClaim->gameObject()->SetActive(false);

    if (engine::RectTransform* content = holder.get()) {
        glm::vec2 place = RewardReceivedHub::PositionInsideContainer(content, container);
        // The raise is added after the content has been fitted into the container: with four lines
        // a fitted height of 40 becomes 160, with six it stays 40.
        if (lines.size() <= kShortList) place.y += kShortListRaise;
        content->set_anchoredPosition(place);
    }
    if (fxReward) fxReward->gameObject()->SetActive(false);

    // A chest still standing from an opening that was never claimed goes first.
    if (skeletonChest) engine::Object::Destroy(skeletonChest->gameObject());
    skeletonChest = nullptr;
    // The effect belonged to the old chest. It stays empty if the new chest has no child or its
    // first child carries no particle system, and HandleEvent then skips it.
    fxOpen = nullptr;
    if (skeletonGraphicsPrefab.empty()) return;
    // A skeleton value beyond the templates falls back to the last one instead of reading past the
    // list.
    const std::size_t index = ClampIndex(static_cast<long long>(skeleton), skeletonGraphicsPrefab);
    // The parent list may be shorter than the template list or have gaps; the chest then hangs
    // directly under the panel.
    engine::Transform* parent = index < holderChest.size() && holderChest[index] ? holderChest[index].get() : transform();
    auto* chest = engine::Instantiate<engine::SkeletonGraphic>(skeletonGraphicsPrefab[index], parent);
    if (!chest) return;
    skeletonChest = chest;
    engine::Ref<RewardClaimChestPanel> self(this);
    chest->AnimationState().Event.Subscribe([self](engine::TrackEntry* entry, const engine::SkeletonEvent& event) {
        if (self) self->HandleEvent(entry, event);
    });
    if (chest->transform()->childCount() > 0)
        fxOpen = chest->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
    chest->gameObject()->SetActive(true);

    // An explicit skin name wins. Otherwise the chest type picks from the list, clamped to it:
    // with the four default skins, type 1 gives "hidden_2" and type 9 gives "hidden_4".
    const std::string skin = !skinName.empty() ? skinName
                             : listSkinChest.empty() ? std::string()
                                                     : listSkinChest[ClampIndex(chestType, listSkinChest)];
    chest->Skeleton().SetSkin("");
    chest->Skeleton().SetSkin(skin);
    chest->Skeleton().SetSlotsToSetupPose();
}

void RewardClaimChestPanel::HideLayouts() {
    for (const auto& layout : visualShowClaimChests)
        if (layout) layout->Hide();
}

// Starts the animation chain that leads to the open event. Without a live chest it returns before
// any sound or animation, so Setup has to have made one.
void RewardClaimChestPanel::OpenChest(float startScale) {
    engine::SkeletonGraphic* chest = skeletonChest.get();
    if (!chest) return;
    chest->transform()->set_localScale(glm::vec3(startScale));
    // The tween carries the panel as its id so that OnDestroy can stop it.
    engine::DOScale(chest->transform(), kLandScale, kLandTime).SetId(this);
    AudioManager::PlayOnce(kJumpSound);
    PlayAnimation(jumpAnimation, 1.0f, false);
    // Layouts from the previous opening disappear now, before the new lines come out.
    HideLayouts();
}

void RewardClaimChestPanel::OpenChest(glm::vec2 startScreenPoint, float startScale) {
    engine::SkeletonGraphic* chest = skeletonChest.get();
    if (chest && chestHolder) {
        glm::vec2 local{0.0f};
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(chestHolder.get(), startScreenPoint, local);
        chest->transform()->set_localPosition(glm::vec3(local, 0.0f));
        // The jump ends at the parent's origin after 0.7 s, while the scaling started by the other
        // overload takes 0.4 s, so the chest has its full size 0.3 s before it lands.
        engine::DOLocalJump(chest->transform(), glm::vec3(0.0f), kJumpPower, 1, kJumpTime).SetId(this);
    }
    OpenChest(startScale);
}

void RewardClaimChestPanel::ShowRewardGroup(const std::vector<DataResource>& lines, engine::RectTransform* container,
                                            engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                                            std::function<void()> onHide, int chestType, const std::string& skinName,
                                            ChestSkeleton skeleton, bool waiting, float startScale) {
    Setup(lines, container, claimPrompt, std::move(onRewarded), std::move(onHide), chestType, skinName, skeleton,
          waiting);
    OpenChest(startScale);
}

void RewardClaimChestPanel::ShowRewardGroup(const std::vector<DataResource>& lines, engine::RectTransform* container,
                                            engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                                            std::function<void()> onHide, int chestType, const std::string& skinName,
                                            ChestSkeleton skeleton, bool waiting, glm::vec2 startScreenPoint,
                                            float startScale) {
    Setup(lines, container, claimPrompt, std::move(onRewarded), std::move(onHide), chestType, skinName, skeleton,
          waiting);
    OpenChest(startScreenPoint, startScale);
}

// Replaces whatever plays on track 0 and listens for the end of this one entry. Each call
// subscribes on its new entry, so handlers don't pile up across animations.
void RewardClaimChestPanel::PlayAnimation(const std::string& name, float speed, bool loop) {
    engine::SkeletonGraphic* chest = skeletonChest.get();
    if (!chest) return;
    auto entry = chest->AnimationState().SetAnimation(0, name, loop);
    if (!entry) return;
    entry->timeScale = speed;
    engine::Ref<RewardClaimChestPanel> self(this);
    entry->Complete.Subscribe([self](engine::TrackEntry* done) {
        if (self) self->OnAnimationComplete(done);
    });
}

// The chain step: the jump leads to the opening at 1.5 times speed, and the opening to the looped
// idle. The idle's name matches neither branch, so the chain ends there. The three names must
// differ for this to hold.
void RewardClaimChestPanel::OnAnimationComplete(engine::TrackEntry* entry) {
    if (!entry) return;
    if (entry->AnimationName() == jumpAnimation) PlayAnimation(openAnimation, kOpenSpeed, false);
    else if (entry->AnimationName() == openAnimation) PlayAnimation(openingAnimation, 1.0f, true);
}

void RewardClaimChestPanel::HandleEvent(engine::TrackEntry*, const engine::SkeletonEvent& event) {
    std::string name = event.name;
    // Event names match in any letter case, so "Open" and "OPEN" both count. The parameter is an
    // unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name != kOpenEvent) return;
    // The items come out at the event's moment, without waiting for the opening animation to
    // finish.
    ShowReward(DataResources, isWaiting);
    AudioManager::PlayOnce(kOpenSound);
    for (engine::ParticleSystem* effect : {fxOpen.get(), fxReward.get()}) {
        if (!effect) continue;
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

// Picks the first layout whose item count equals the number of lines exactly; three lines don't
// use a layout for four. Every count that can be passed needs its own layout, since without a
// match no item appears and the claim button and prompt stay hidden.
void RewardClaimChestPanel::ShowReward(const std::vector<DataResource>& lines, bool waiting) {
    visualShowClaim = nullptr;
    VisualShowClaimChest* layout = nullptr;
    for (const auto& candidate : visualShowClaimChests) {
        if (candidate && static_cast<std::size_t>(candidate->numReward()) == lines.size()) {
            layout = candidate.get();
            break;
        }
    }
    if (!layout) return;
    layout->Show();
    layout->isWaiting = waiting;
    layout->SetResources(lines);
    const glm::vec3 from = chestHolder ? chestHolder->position() : transform()->position();
    engine::Ref<RewardClaimChestPanel> self(this);
    // The button and prompt come back only here, so the player can't claim while items are still
    // moving. The appear sequence gets no id from this panel, so the callback checks that the
    // panel still exists.
    layout->AnimAppear(from).OnComplete([self] {
        if (!self) return;
        if (self->btnClaim) self->btnClaim->gameObject()->SetActive(true);
        if (engine::RectTransform* prompt = self->btnClaimCached.get()) {
            prompt->gameObject()->SetActive(true);
            prompt->set_localScale(glm::vec3(0.0f));
            engine::DOScale(prompt, 1.0f, kPromptGrowTime).SetId(self.get());
        }
    });
    visualShowClaim = layout;
}

void RewardClaimChestPanel::ClaimReward() {
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    if (skeletonChest) engine::DOScale(skeletonChest->transform(), 0.0f, kChestShrinkTime).SetId(this);
    if (cbOnRewarded) cbOnRewarded();
    Hide();
}

// Stops the tweens tagged with this panel: landing, jump, prompt growth and chest shrink.
void RewardClaimChestPanel::OnDestroy() { engine::DOTween::Kill(this); }
