/*
 * Fills the two player cards and runs a fixed three-second arena sequence before handing control
 * back to the caller. StartMatching sets the cards, calls onDataLoaded at once, then chains three
 * delayed calls, one for each arena state; the last calls onMatched and hides the popup. The
 * delayed calls carry the popup's pointer as their id, which OnDisable uses to cancel whatever is
 * pending. Template gives the animator and the figure the same state names and lengths that drive
 * the chain.
 */
#include "modes/pvp_challenge/UIPVPChallengeMatching.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"

namespace ui = engine::ui;

namespace {
// The arena figure under the two cards (canvas units of the popup body).
constexpr float kArenaWidth = 420.0f;
constexpr float kArenaHeight = 280.0f;
constexpr float kArenaAbove = 190.0f;
} // namespace

void UIPVPChallengeMatching::Show(std::function<void()> onClose) { PopupUI::Show(std::move(onClose)); }

// Cancels by the id that StartMatching puts on its delayed calls. If the popup is disabled one
// second in, during the arena state, the rest of the chain is dropped and onMatched does not run.
void UIPVPChallengeMatching::OnDisable() { engine::DOTween::Kill(this); }

void UIPVPChallengeMatching::StartMatching(std::function<void()> onDataLoaded, std::function<void()> onMatched,
                                           std::shared_ptr<DataUser> player, std::shared_ptr<DataUser> opponent) {
    // The player's score comes from the mode's manager, while the opponent's is read from its own
    // data under kKeyPointPvp. Without an opponent the card gets an empty name and a score of 0.
    if (UIDataUserInforPVPChallenge* panel = playerInfor.get())
        panel->SetUpUI(player.get(), "YOU", ModePVPChallengeManager::ScorePVPChallenge());
    if (UIDataUserInforPVPChallenge* panel = opponentInfor.get())
        panel->SetUpUI(opponent.get(), opponent ? opponent->name : std::string(),
                       opponent ? opponent->Get<int>(ModePVPChallengeManager::kKeyPointPvp) : 0);
    // Runs inside this same call, once the cards are filled and before the first arena state
    // starts.
    if (onDataLoaded) onDataLoaded();
    PlayArena(kStateBefore);
    engine::Ref<UIPVPChallengeMatching> self(this);
    // Each step schedules the next only when it fires: the arena starts at 0.5 s, the after state
    // at 2.5 s and the end comes at 3.0 s. The callbacks test a Ref because the popup may be gone
    // by then.
    engine::DOVirtual::DelayedCall(kBeforeSeconds, [self, onMatched] {
        if (!self) return;
        self->PlayArena(kStateArena);
        engine::DOVirtual::DelayedCall(kArenaSeconds, [self, onMatched] {
            if (!self) return;
            self->PlayArena(kStateAfter);
            engine::DOVirtual::DelayedCall(kAfterSeconds, [self, onMatched] {
                // The caller goes first, while the popup has not yet been hidden; self is tested
                // afterwards because that callback may have destroyed the popup.
                if (onMatched) onMatched();
                if (self) self->Hide();
            }, false).SetId(self.get());
        }, false).SetId(self.get());
    }, false).SetId(this);
}

void UIPVPChallengeMatching::PlayArena(const char* state) {
    if (engine::Animator* animator = _animator.get()) animator->Play(state, -1, 0.0f);
    if (engine::SkeletonGraphic* figure = arena.get()) figure->AnimationState().SetAnimation(0, state, false);
}

namespace {

// The arena animation: its animator's states and the figure that draws them.
std::shared_ptr<const engine::AnimatorController> MatchingArenaStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "UIPVPChallengeMatching";
    const auto add = [&controller](const char* name, float seconds) {
        controller->clips.push_back(engine::AnimationClip{name, seconds, false, {}});
        // The state points at the clip just pushed: on the third add the list holds 3 clips, so
        // the index is 2.
        controller->states.push_back({name, static_cast<int>(controller->clips.size()) - 1, 1.0f});
    };
    // These lengths are the constants that also time StartMatching, so changing one moves the clip
    // and the delay together.
    add(UIPVPChallengeMatching::kStateBefore, UIPVPChallengeMatching::kBeforeSeconds);
    add(UIPVPChallengeMatching::kStateArena, UIPVPChallengeMatching::kArenaSeconds);
    add(UIPVPChallengeMatching::kStateAfter, UIPVPChallengeMatching::kAfterSeconds);
    controller->defaultState = 0;
    return controller;
}

std::shared_ptr<const engine::SkeletonData> MatchingArenaSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = UIPVPChallengeMatching::kArenaSkeleton;
    data->animations = {engine::Animation{UIPVPChallengeMatching::kStateBefore, UIPVPChallengeMatching::kBeforeSeconds, {}},
                        engine::Animation{UIPVPChallengeMatching::kStateArena, UIPVPChallengeMatching::kArenaSeconds, {}},
                        engine::Animation{UIPVPChallengeMatching::kStateAfter, UIPVPChallengeMatching::kAfterSeconds, {}}};
    data->skins = {"default"};
    return data;
}

} // namespace

engine::Prefab UIPVPChallengeMatching::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<UIPVPChallengeMatching>();
        ui::Node body = parts::Body(root, popup);
        parts::Title(body, "PvP");
        auto panel = [&body](const char* name, glm::vec2 anchor) {
            pvp_challenge_look::Card card = pvp_challenge_look::BuildCard(body, name, anchor);
            auto* infor = card.root->AddComponent<UIDataUserInforPVPChallenge>();
            infor->img_AvatarIcon = card.avatar;
            infor->img_FlagIcon = card.flag;
            infor->txt_NameUser = card.name;
            infor->txt_ScoreRank = card.score;
            infor->widthTextName = 340.0f;
            return infor;
        };
        popup->playerInfor = panel("PlayerInfor", {0.25f, 0.55f});
        popup->opponentInfor = panel("OpponentInfor", {0.75f, 0.55f});
        ui::Node(body, "Vs").Rect({0.5f, 0.55f}, {120.0f, 100.0f}).Text("VS", parts::kBigFont).Clickless();
        auto* animator = root.go()->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(MatchingArenaStates());
        popup->_animator = animator;
        auto* figure = ui::Node(body, "Arena").Rect({0.5f, 0.0f}, {kArenaWidth, kArenaHeight}, {0.0f, kArenaAbove}).go()
                           ->AddComponent<engine::SkeletonGraphic>();
        figure->skeletonDataName = kArenaSkeleton;
        figure->set_skeletonData(MatchingArenaSkeleton());
        figure->set_raycastTarget(false);
        popup->arena = figure;
        return root.go();
    }};
}
