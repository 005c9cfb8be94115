#pragma once
// The place that shows the player what was granted. It keeps the two
// class-wide tables that on-screen counters rely on, usable before any hub
// exists:
//   - the register of counters (IResourceTarget) that reward icons fly to,
//     in order of registration, without duplicates;
//   - the display cache: amounts already in the balances that the counters
//     must not show yet, because their icons are still on the way. Counters
//     show (balance - GetCacheValue(kind)).
// Counters register while enabled and remove themselves when disabled, so the
// register never holds a destroyed counter.
//
// The hub on the UI canvas shows grants arriving: icons flying to the
// counters (through the top bar of its own when no counter of the kind is
// on screen), "+N" pops, reward-icon groups and the claim panels.
//
// Main thread only.

#include <functional>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "core/Singleton.h"
#include "economy/ChestSkeleton.h"
#include "economy/IResourceTarget.h"
#include "economy/MoveTypeReward.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

class ItemReceiveFly;
class PopTextController;
class RewardClaimChestPanel;
class RewardClaimImmediatePanel;
class RewardClaimPanel;
class PopTextRewardController;

class RewardReceivedHub : public master::Singleton<RewardReceivedHub> {
    COMPONENT(, RewardReceivedHub)
public:
    // The move type of the kinds listed.
    struct GroupRewardMoveType {
        MoveTypeReward moveTypeReward = MoveTypeReward::Default;
        std::vector<zentrik::sdk::RES_type> type;
    };

    // The top bar fades in and out in this time; it stays this long after
    // the last gold icon, or the last icon of another kind, has landed.
    static constexpr float kTopBarFadeTime = 0.5f;
    static constexpr float kTopBarStayGold = 1.2f;
    static constexpr float kTopBarStayOther = 0.7f;
    // Two stamps this close are the same flight.
    static constexpr float kSameStamp = 0.01f;
    // A flight shows at most this many icons.
    static constexpr int kMaxIcons = 8;
    // "+N" pops draw this far above the counter's canvas, or at the
    // fallback order when it is on none.
    static constexpr int kPopSortingAbove = 20;
    static constexpr int kPopFallbackSorting = 200;
    // The UI camera of the reward presentation shows this many world units
    // from the bottom of the screen to the top: distances, curves and jumps
    // of the flights are measured in them.
    static constexpr float kScreenHeightInWorldUnits = 10.0f;

    // A chest shows at most this many lines.
    static constexpr std::size_t kMaxChestLines = 9;

    // The template of the reward-icon group.
    engine::Prefab rewardUIGroupPrefab;
    engine::Ref<RewardClaimChestPanel> rewardClaimChestPanel;
    engine::Ref<RewardClaimPanel> rewardClaimPanel;
    engine::Ref<RewardClaimImmediatePanel> rewardClaimImmediatePanel;
    engine::Ref<ItemReceiveFly> coinReceiveFly;
    engine::Ref<ItemReceiveFly> ticketReceiveFly;
    engine::Ref<ItemReceiveFly> heartReceiveFly;
    // Kinds listed first, in this order, when a reward list is merged.
    std::vector<zentrik::sdk::RES_type> listPriorityRestype;
    engine::Ref<PopTextController> popTextController;
    engine::Ref<PopTextRewardController> popTextRewardController;
    // The hub's own bar of counters, hidden unless a flight needs it.
    engine::Ref<engine::CanvasGroup> topBarCanvasGrp;
    // The top bar's counters; each carries an IResourceTarget.
    engine::Ref<engine::RectTransform> coinTarget;
    engine::Ref<engine::RectTransform> ticketTarget;
    engine::Ref<engine::RectTransform> heartTarget;
    engine::Ref<engine::Canvas> canvas;
    // Kinds whose amount is a duration in seconds.
    std::vector<zentrik::sdk::RES_type> unlimitedResourceTypes;
    std::vector<GroupRewardMoveType> groupRewardMoveType;

    // When a flight last showed the top bar (frame-clock seconds).
    float timeTopBar = 0.0f;

    static inline std::vector<IResourceTarget*> resourceTargets;
    static inline std::map<zentrik::sdk::RES_type, int> cacheResType;

    // The held-back amount of the kind; 0 when none.
    static int GetCacheValue(zentrik::sdk::RES_type type);
    // Adds to the held-back amount (a negative value releases; not clamped).
    static void AddCacheValue(zentrik::sdk::RES_type type, int value);
    // Appends the counter unless already listed; true when appended.
    static bool RegisterTarget(IResourceTarget* target);
    // True when the counter was listed.
    static bool RemoveTarget(IResourceTarget* target);
    // The counter icons of the kind fly to: the last registered one that
    // takes the kind and shows at least one corner on the screen; none when
    // no counter does.
    static IResourceTarget* GetResourceTarget(zentrik::sdk::RES_type type);
    // Whether a UI box shows at least one corner on the screen (edges
    // included); false for no box or one outside a canvas. Without a camera
    // the box is on a screen-space canvas.
    static bool IsInScreen(engine::Transform* transform, const engine::Camera* camera);

    // Where a claim panel's content of `target`'s height goes inside the
    // container: centred, kept inside it when it fits, else the container's place.
    static glm::vec2 PositionInsideContainer(engine::RectTransform* target, engine::RectTransform* container);
    // Screen pixels per world unit of the reward presentation.
    static float WorldUnit();

    engine::Canvas* Canvas() const { return canvas.get(); }
    const std::vector<zentrik::sdk::RES_type>& UnlimitedResourceTypes() const { return unlimitedResourceTypes; }

    // The flying icons of a kind (GOLD, Ticket, Heart) from a screen point:
    // to the given counter, the caller's callback as it is; with none, to
    // the counter on screen, else to the top bar (shown for the flight),
    // refreshing the counters when the first icon lands. At most 8 icons; a
    // positive numShowText pops "+N" at the start. Other kinds: out of range.
    engine::Sequence FlyResource(zentrik::sdk::RES_type type, glm::vec2 start, engine::RectTransform* target,
                                 int amount, std::function<void(int, int)> callback, int numShowText);
    engine::Sequence CoinFly(glm::vec2 start, engine::RectTransform* target, int amount,
                             std::function<void(int, int)> callback = {}, int numShowText = 0);
    engine::Sequence TicketFly(glm::vec2 start, engine::RectTransform* target, int amount,
                               std::function<void(int, int)> callback = {}, int numShowText = 0);
    // Hearts always choose their own counter and pop no text.
    engine::Sequence HeartFly(glm::vec2 start, engine::RectTransform* target, int amount,
                              std::function<void(int, int)> callback = {});
    ItemReceiveFly* GetAnimator(zentrik::sdk::RES_type type) const;
    engine::RectTransform* GetDefaultTarget(zentrik::sdk::RES_type type) const;

    // The granted lines pop up as "+N" items at the screen point, and the
    // counters of the kinds on screen count up.
    void ShowRewardReceive(const std::vector<DataResource>& rewards, glm::vec2 screenPoint, float scale);
    void ShowPopText(const std::string& text, glm::vec2 screenPoint, int sortingOrder);
    void ShowPopTextReward(const DataResource& line, glm::vec2 screenPoint, float scale);

    // The list claim panel with the merged lines, laid out inside the
    // container; the player taps claim.
    void ShowRewardGroup(const std::vector<DataResource>& rewards, engine::RectTransform* container,
                         engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                         std::function<void()> onHide);
    // The immediate claim panel with the merged lines; on-hide runs the
    // delay (real time) after the items are in.
    void ShowRewardGroupImmediate(const std::vector<DataResource>& rewards, std::function<void()> onRewarded,
                                  std::function<void()> onHide, float delay);
    // The chest panel with the first 9 lines as given (not merged); the
    // chest opens at the start scale, jumping in from the screen point when
    // one is given.
    void ShowRewardGroupChest(const std::vector<DataResource>& rewards, engine::RectTransform* container,
                              engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                              std::function<void()> onHide, int chestType, const std::string& skinName,
                              float startScale, ChestSkeleton skeleton, bool waiting);
    void ShowRewardGroupChest(const std::vector<DataResource>& rewards, engine::RectTransform* container,
                              engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                              std::function<void()> onHide, int chestType, const std::string& skinName,
                              glm::vec2 startScreenPoint, float startScale, ChestSkeleton skeleton, bool waiting);

    // The move type of the first group listing the kind; Default when none does.
    MoveTypeReward GetMoveType(zentrik::sdk::RES_type type) const;
    // One line per kind, amounts added up: the priority kinds first in
    // their order, then the others in order of first appearance. The input
    // is left as it is; icon and background ids are not carried over.
    std::vector<DataResource> StandardizationDataResources(const std::vector<DataResource>& rewards) const;

protected:
    // Registers the hub and gives the chest panel its item template.
    void Awake() override;
    void OnDestroy() override;
};
