/*
 * Central place for showing received resources: it keeps the registered counters, picks where
 * icons fly, and hands reward lists to the claim panels. A flight without a given target looks for
 * a visible counter, falls back to the top bar and wraps the caller's callback so that the counter
 * refreshes as icons land. The list and immediate panels get lines merged by kind, while the chest
 * panel gets them unmerged but cut to a maximum. The panels in turn use PositionInsideContainer to
 * place their content.
 */
#include "economy/RewardReceivedHub.h"

#include <algorithm>
#include <string>

#include "economy/ItemReceiveFly.h"
#include "economy/PopTextController.h"
#include "economy/PopTextRewardController.h"
#include "economy/RewardClaimChestPanel.h"
#include "economy/RewardClaimImmediatePanel.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardUIGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using zentrik::sdk::RES_type;

int RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type type) {
    auto found = cacheResType.find(type);
    // Looks up without inserting, so asking for an unknown kind leaves the map unchanged.
    return found == cacheResType.end() ? 0 : found->second;
}

// A kind seen for the first time starts at 0, and a negative value subtracts: adding 50 and then
// -20 leaves 30.
void RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type type, int value) { cacheResType[type] += value; }

// Stores the bare pointer without owning it, so a target must call RemoveTarget before it is
// destroyed. Registration order matters, as GetResourceTarget prefers later entries. Null and
// repeated targets are refused with false.
bool RewardReceivedHub::RegisterTarget(IResourceTarget* target) {
    if (!target) return false;
    if (std::find(resourceTargets.begin(), resourceTargets.end(), target) != resourceTargets.end()) return false;
    resourceTargets.push_back(target);
    return true;
}

bool RewardReceivedHub::RemoveTarget(IResourceTarget* target) {
    auto found = std::find(resourceTargets.begin(), resourceTargets.end(), target);
    if (found == resourceTargets.end()) return false;
    resourceTargets.erase(found);
    return true;
}

bool RewardReceivedHub::IsInScreen(engine::Transform* transform, const engine::Camera* camera) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform);
    if (!rect) return false;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec2 point = camera ? glm::vec2(camera->WorldToScreenPoint(corner))
                                       : engine::RectTransformUtility::WorldToScreenPoint(corner);
        // One corner on the screen is enough, edges included. On a 1080 x 1920 screen a corner at
        // (1080, 500) counts and one at (1081, 500) doesn't. Only the corners are tested.
        if (point.x >= 0.0f && point.x <= width && point.y >= 0.0f && point.y <= height) return true;
    }
    return false;
}

// Searches from the newest registration back, so a counter on a popup opened last wins over an
// older one for the same kind. Counters that are registered but off the screen are passed over.
IResourceTarget* RewardReceivedHub::GetResourceTarget(zentrik::sdk::RES_type type) {
    // The UI canvas is a screen-space canvas: its boxes convert without a camera.
    for (auto it = resourceTargets.rbegin(); it != resourceTargets.rend(); ++it) {
        IResourceTarget* target = *it;
        if (target->IsValid(type) && IsInScreen(target->GetTransform(), nullptr)) return target;
    }
    return nullptr;
}

MoveTypeReward RewardReceivedHub::GetMoveType(zentrik::sdk::RES_type type) const {
    // If a kind is listed in several groups, the first group decides.
    for (const GroupRewardMoveType& group : groupRewardMoveType)
        if (std::find(group.type.begin(), group.type.end(), type) != group.type.end()) return group.moveTypeReward;
    return MoveTypeReward::Default;
}

// Gives one line per kind: priority kinds first in the order of their list, the rest in order of
// first appearance. With Ticket as the only priority, GOLD 10, Ticket 1, GOLD 5 becomes Ticket 1,
// GOLD 15. The input isn't changed.
std::vector<DataResource> RewardReceivedHub::StandardizationDataResources(const std::vector<DataResource>& rewards) const {
    std::vector<DataResource> merged;
    const auto mergeKind = [&](zentrik::sdk::RES_type kind) {
        DataResource* copy = nullptr;
        for (const DataResource& line : rewards) {
            if (line.resType != kind) continue;
            if (!copy) {
                merged.emplace_back();
                // The pointer into the vector stays valid because at most one element is added per
                // call; a second emplace_back here could move the storage. Everything but the
                // amount comes from the first line of the kind.
                copy = &merged.back();
                copy->CopyData(line);
            } else {
                copy->amount += line.amount;
            }
        }
    };
    const auto priority = [&](zentrik::sdk::RES_type kind) {
        return std::find(listPriorityRestype.begin(), listPriorityRestype.end(), kind) != listPriorityRestype.end();
    };
    for (zentrik::sdk::RES_type kind : listPriorityRestype) {
        // Guards against a kind that is listed twice among the priorities, which would otherwise
        // be merged and shown twice.
        const bool seen = std::any_of(merged.begin(), merged.end(), [kind](const DataResource& l) { return l.resType == kind; });
        if (!seen) mergeKind(kind);
    }
    for (const DataResource& line : rewards) {
        if (priority(line.resType)) continue;
        const bool seen = std::any_of(merged.begin(), merged.end(), [&](const DataResource& l) { return l.resType == line.resType; });
        if (!seen) mergeKind(line.resType);
    }
    return merged;
}

// Keeps the target at height 0 if it fits there and otherwise moves it just far enough to lie
// inside the container. For a container 800 high centred at 500 and a target 200 high, low is 200
// and high is 800, so the result is 200. Positions are treated as the middle of each box.
glm::vec2 RewardReceivedHub::PositionInsideContainer(engine::RectTransform* target, engine::RectTransform* container) {
    if (!target || !container) return {0.0f, 0.0f};
    const float targetHeight = target->rect().height;
    const float containerHeight = container->rect().height;
    // A target taller than the container can't fit and takes the container's own position. This
    // check also keeps low from exceeding high, which std::clamp requires.
    if (targetHeight > containerHeight) return container->anchoredPosition();
    const float centre = container->anchoredPosition().y;
    const float low = centre - containerHeight / 2.0f + targetHeight / 2.0f;
    const float high = centre + containerHeight / 2.0f - targetHeight / 2.0f;
    return {0.0f, std::clamp(0.0f, low, high)};
}

float RewardReceivedHub::WorldUnit() {
    // The height counts as at least 1, so the unit never becomes zero.
    return static_cast<float>(std::max(engine::Screen::height(), 1)) / kScreenHeightInWorldUnits;
}

ItemReceiveFly* RewardReceivedHub::GetAnimator(RES_type type) const {
    switch (type) {
        case RES_type::GOLD: return coinReceiveFly.get();
        case RES_type::Heart: return heartReceiveFly.get();
        case RES_type::Ticket: return ticketReceiveFly.get();
        default: return nullptr;
    }
}

engine::RectTransform* RewardReceivedHub::GetDefaultTarget(RES_type type) const {
    switch (type) {
        case RES_type::GOLD: return coinTarget.get();
        case RES_type::Heart: return heartTarget.get();
        case RES_type::Ticket: return ticketTarget.get();
        default: return nullptr;
    }
}

// Launches the icons and returns their sequence. With a given target the caller's callback is
// passed on as it is; without one, a target is chosen here and the callback is wrapped with
// counter and top bar handling.
engine::Sequence RewardReceivedHub::FlyResource(RES_type type, glm::vec2 start, engine::RectTransform* target,
                                                int amount, std::function<void(int, int)> callback, int numShowText) {
    ItemReceiveFly* animator = GetAnimator(type);
    if (!animator || (type != RES_type::GOLD && type != RES_type::Heart && type != RES_type::Ticket)) {
        engine::Log::Error(engine::Format("RewardReceivedHub: no flight for the kind {0} (type out of range)",
                                          static_cast<int>(type)));
        // An empty sequence lets callers chain on the result even though nothing flies. The
        // callback isn't called in this case.
        return engine::DOTween::Sequence();
    }
    // Large amounts are capped to a fixed number of icons; the popped text uses numShowText and is
    // not affected by the cap.
    const int icons = std::min(amount, kMaxIcons);
    engine::RectTransform* flyTarget = target;
    std::function<void(int, int)> onIcon = std::move(callback);
    if (!target) {
        engine::RectTransform* bar = GetDefaultTarget(type);
        IResourceTarget* barCounter = bar ? bar->gameObject()->GetComponent<IResourceTarget>() : nullptr;
        IResourceTarget* chosen = GetResourceTarget(type);
        // The bar's own counter is the fallback when no registered counter is on the screen.
        if (!chosen) chosen = barCounter;
        float timeShow = 0.0f;
        // A flight without icons lands nothing, so it must not show the bar
        // it would never hide.
        if (chosen && chosen == barCounter && icons > 0 && topBarCanvasGrp) {
            // The start time marks which flight showed the bar last. Its last icon compares this
            // stamp with the hub's before fading the bar out.
            timeShow = engine::Time::time();
            timeTopBar = timeShow;
            engine::CanvasGroup* group = topBarCanvasGrp.get();
            group->gameObject()->SetActive(true);
            // A fade-out left waiting by an earlier flight would otherwise hide the bar while the
            // new icons are still on their way.
            engine::DOTween::Kill(group);
            group->alpha = 0.0f;
            engine::DOFade(group, 1.0f, kTopBarFadeTime).SetId(this);
        }
        flyTarget = chosen ? dynamic_cast<engine::RectTransform*>(chosen->GetTransform()) : nullptr;
        // The counter may be destroyed during the flight, so the callback holds a checked
        // reference to the component and casts it back to the interface on landing.
        engine::Ref<engine::Component> chosenRef(dynamic_cast<engine::Component*>(chosen));
        engine::Ref<RewardReceivedHub> self(this);
        const float stay = type == RES_type::GOLD ? kTopBarStayGold : kTopBarStayOther;
        onIcon = [self, chosenRef, type, timeShow, stay, caller = std::move(onIcon)](int index, int total) {
            // The amount is updated once, with the first icon, while the visual refreshes with
            // every icon. For five icons, index 0 updates the amount and index 4 may close the
            // bar.
            if (index == 0) IResourceTarget::UpdateAmount(type);
            if (auto* landed = dynamic_cast<IResourceTarget*>(chosenRef.get())) landed->UpdateVisual();
            RewardReceivedHub* hub = self.get();
            // If a later flight has stamped a different time, this one leaves the bar open and the
            // later flight closes it. The stamps are compared with a tolerance because they are
            // floats.
            if (hub && index + 1 == total && std::abs(timeShow - hub->timeTopBar) < kSameStamp && hub->topBarCanvasGrp)
                engine::DOFade(hub->topBarCanvasGrp.get(), 0.0f, kTopBarFadeTime).SetDelay(stay).SetId(hub);
            if (caller) caller(index, total);
        };
    }
    if (numShowText > 0)
        ShowPopText(engine::Format("+{0}", numShowText), start,
                    ItemReceiveFly::SortingAbove(flyTarget, kPopSortingAbove, kPopFallbackSorting));
    return animator->Animate(start, flyTarget, icons, std::move(onIcon));
}

engine::Sequence RewardReceivedHub::CoinFly(glm::vec2 start, engine::RectTransform* target, int amount,
                                            std::function<void(int, int)> callback, int numShowText) {
    return FlyResource(RES_type::GOLD, start, target, amount, std::move(callback), numShowText);
}

engine::Sequence RewardReceivedHub::TicketFly(glm::vec2 start, engine::RectTransform* target, int amount,
                                              std::function<void(int, int)> callback, int numShowText) {
    return FlyResource(RES_type::Ticket, start, target, amount, std::move(callback), numShowText);
}

// The target argument is ignored: hearts always go through the target search and show no text.
engine::Sequence RewardReceivedHub::HeartFly(glm::vec2 start, engine::RectTransform*, int amount,
                                             std::function<void(int, int)> callback) {
    return FlyResource(RES_type::Heart, start, nullptr, amount, std::move(callback), 0);
}

void RewardReceivedHub::ShowPopText(const std::string& text, glm::vec2 screenPoint, int sortingOrder) {
    if (popTextController) popTextController->ShowPopText(text, screenPoint, sortingOrder);
}

void RewardReceivedHub::ShowPopTextReward(const DataResource& line, glm::vec2 screenPoint, float scale) {
    if (popTextRewardController) popTextRewardController->ShowPopText(line, screenPoint, scale);
}

// Shows a small reward group at a screen point, converted into the hub's own space. The amounts
// below are updated even if the group couldn't be created.
void RewardReceivedHub::ShowRewardReceive(const std::vector<DataResource>& rewards, glm::vec2 screenPoint, float scale) {
    if (auto* group = engine::Instantiate<RewardUIGroup>(rewardUIGroupPrefab, transform())) {
        glm::vec2 local{0.0f};
        if (auto* own = dynamic_cast<engine::RectTransform*>(transform()))
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, screenPoint, local);
        group->gameObject()->SetActive(true);
        group->transform()->set_localPosition(glm::vec3(local, 0.0f));
        group->Initialize(rewards);
        group->transform()->set_localScale(glm::vec3(scale));
    }
    // Works on the unmerged lines, so two lines of one kind trigger two updates. Kinds without a
    // visible counter are skipped.
    for (const DataResource& line : rewards)
        if (GetResourceTarget(line.resType)) IResourceTarget::UpdateAmount(line.resType);
}

void RewardReceivedHub::ShowRewardGroup(const std::vector<DataResource>& rewards, engine::RectTransform* container,
                                        engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                                        std::function<void()> onHide) {
    RewardClaimPanel* panel = rewardClaimPanel.get();
    // Without a panel neither callback runs, so a caller can't rely on on-hide to continue in that
    // case.
    if (!panel) return;
    panel->Show();
    panel->Initialize(StandardizationDataResources(rewards), claimPrompt, std::move(onRewarded), container,
                      std::move(onHide));
}

void RewardReceivedHub::ShowRewardGroupImmediate(const std::vector<DataResource>& rewards,
                                                 std::function<void()> onRewarded, std::function<void()> onHide,
                                                 float delay) {
    RewardClaimImmediatePanel* panel = rewardClaimImmediatePanel.get();
    if (!panel) return;
    panel->Show();
    panel->Initialize(StandardizationDataResources(rewards), std::move(onRewarded), std::move(onHide), delay);
}

namespace {
// Keeps the first lines up to the maximum and drops the rest from the display. Lines of one kind
// stay separate here, and the resulting count decides which chest layout is used.
std::vector<DataResource> ChestLines(const std::vector<DataResource>& rewards) {
    if (rewards.size() <= RewardReceivedHub::kMaxChestLines) return rewards;
    return {rewards.begin(), rewards.begin() + static_cast<std::ptrdiff_t>(RewardReceivedHub::kMaxChestLines)};
}
} // namespace

void RewardReceivedHub::ShowRewardGroupChest(const std::vector<DataResource>& rewards, engine::RectTransform* container,
                                             engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                                             std::function<void()> onHide, int chestType, const std::string& skinName,
                                             float startScale, ChestSkeleton skeleton, bool waiting) {
    RewardClaimChestPanel* panel = rewardClaimChestPanel.get();
    if (!panel) return;
    // The panel is activated before the opening starts, since hiding it after the previous one
    // left its object inactive.
    panel->Show();
    panel->ShowRewardGroup(ChestLines(rewards), container, claimPrompt, std::move(onRewarded), std::move(onHide),
                           chestType, skinName, skeleton, waiting, startScale);
}

void RewardReceivedHub::ShowRewardGroupChest(const std::vector<DataResource>& rewards, engine::RectTransform* container,
                                             engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                                             std::function<void()> onHide, int chestType, const std::string& skinName,
                                             glm::vec2 startScreenPoint, float startScale, ChestSkeleton skeleton,
                                             bool waiting) {
    RewardClaimChestPanel* panel = rewardClaimChestPanel.get();
    if (!panel) return;
    panel->Show();
    panel->ShowRewardGroup(ChestLines(rewards), container, claimPrompt, std::move(onRewarded), std::move(onHide),
                           chestType, skinName, skeleton, waiting, startScreenPoint, startScale);
}

void RewardReceivedHub::Awake() {
    master::Singleton<RewardReceivedHub>::Awake();
    // Hands the item template to the chest layouts once, ahead of the first opening.
    if (rewardClaimChestPanel) rewardClaimChestPanel->Initialize();
}

void RewardReceivedHub::OnDestroy() {
    // Stops the bar fades tagged with the hub; the second kill catches those bound to the canvas
    // group itself.
    engine::DOTween::Kill(this);
    if (topBarCanvasGrp) engine::DOTween::Kill(topBarCanvasGrp.get());
}
