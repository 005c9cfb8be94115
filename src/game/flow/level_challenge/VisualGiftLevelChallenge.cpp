/*
 * Draws the gift chest and moves its rewards. SetupGift prepares hidden reward views, Open plays
 * the opening, and the skeleton's release event reaches HandleEvent through the subscription made
 * in Start. HandleEvent fans the views out and then runs the callback that Open stored. The tweens
 * carry this component as their id, so reopening, disabling or destroying the chest stops them
 * together.
 */
#include "flow/level_challenge/VisualGiftLevelChallenge.h"

#include <cmath>
#include <memory>

#include <glm/trigonometric.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "ui/ResUI.h"

namespace {

// The chest's drawn animations (seconds), and when the opening lets the
// rewards out.
constexpr float kGiftChestIdleTime = 1.2f;
constexpr float kGiftChestOpenTime = 1.0f;
// Halfway through the opening. The rewards then move for kRewardMoveTime, so at normal speed they
// land at 0.5 + 0.5 = 1.0 s, just as the opening ends. Changing one of these times shifts that
// match.
constexpr float kGiftChestReleaseAt = 0.5f;
constexpr const char* kGiftChestEvent = "release_gift";

} // namespace

void VisualGiftLevelChallenge::Start() {
    // The flag keeps a repeated call from subscribing twice, which would run HandleEvent twice for
    // one release.
    if (hasRegisterEvent || !skeleton) return;
    hasRegisterEvent = true;
    engine::Ref<VisualGiftLevelChallenge> self(this);
    eventToken_ = skeleton->AnimationState().Event.Subscribe(
        [self](engine::TrackEntry* entry, const engine::SkeletonEvent& event) {
            if (self) self->HandleEvent(entry, event);
        });
}

void VisualGiftLevelChallenge::OnDisable() { engine::DOTween::Kill(this); }

void VisualGiftLevelChallenge::OnDestroy() {
    // The token is the handle for undoing the subscription from Start. It is reset together with
    // the flag, so the two keep agreeing on whether a subscription exists.
    if (skeleton && eventToken_ != engine::kNoEventToken) skeleton->AnimationState().Event.Unsubscribe(eventToken_);
    eventToken_ = engine::kNoEventToken;
    hasRegisterEvent = false;
    engine::DOTween::Kill(this);
}

void VisualGiftLevelChallenge::SetupGift(int multiplier, const std::vector<DataResource>& lines) {
    gift.xValueGold = multiplier;
    gift.data = lines;
    // Without a holder the views go directly under the chest.
    engine::Transform* holder = holderRes ? static_cast<engine::Transform*>(holderRes.get()) : transform();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Views from an earlier call are reused; a new one is made where the list is too short or
        // its entry is gone.
        if (i >= listResUI.size() || !listResUI[i]) {
            ResUI* view = engine::Instantiate<ResUI>(resUI, holder);
            if (!view) continue;
            if (i < listResUI.size())
                listResUI[i] = view;
            else
                listResUI.emplace_back(view);
        }
        ResUI* view = listResUI[i].get();
        view->Init(&lines[i]);
        view->gameObject()->SetActive(false);
        view->transform()->set_localScale({0.0f, 0.0f, 0.0f});
        if (auto* rect = dynamic_cast<engine::RectTransform*>(view->transform())) rect->set_anchoredPosition({0.0f, 0.0f});
    }
    // Views left over from a larger gift are hidden, not destroyed. Going from five lines to three
    // leaves entries 3 and 4 inactive.
    for (std::size_t i = lines.size(); i < listResUI.size(); ++i)
        if (ResUI* surplus = listResUI[i].get()) surplus->gameObject()->SetActive(false);
}

void VisualGiftLevelChallenge::Open(std::function<void()> done) {
    onOpenDone = std::move(done);
    // An earlier opening may still have its effect swap or its fan pending; both would otherwise
    // act on the new run.
    engine::DOTween::Kill(this);
    if (!skeleton) {
        // A chest without its drawing still hands the rewards out.
        engine::SkeletonEvent release;
        // Takes the name HandleEvent compares against, so this made-up event passes its check and
        // the callback still runs after the fan.
        release.name = keyVisualGift;
        HandleEvent(nullptr, release);
        return;
    }
    // Back to the setup pose first, so parts that the opening animation does not key keep nothing
    // from the idle or failed pose.
    skeleton->Skeleton().SetToSetupPose();
    skeleton->Update(0.0f);
    skeleton->AnimationState().SetEmptyAnimations(kMixClear);
    auto entry = skeleton->AnimationState().SetAnimation(0, open, false);
    if (Open_Box) Open_Box->SetActive(true);
    if (Open_Idle) Open_Idle->SetActive(false);
    // A missing track entry gives length 0, so the swap from the opening effect to the idle effect
    // comes without a wait.
    const float length = entry ? entry->animation().duration : 0.0f;
    engine::Ref<VisualGiftLevelChallenge> self(this);
    engine::DOTween::Sequence().SetId(this).AppendInterval(length).AppendCallback([self] {
        if (!self) return;
        if (self->Open_Box) self->Open_Box->SetActive(false);
        if (self->Open_Idle) self->Open_Idle->SetActive(true);
    });
}

void VisualGiftLevelChallenge::ClearThenLoop(const std::string& animation) {
    if (!skeleton) return;
    // Mixes the running tracks out over kMixClear before the loop starts on track 0, so an
    // animation on another track doesn't keep playing over it.
    skeleton->AnimationState().SetEmptyAnimations(kMixClear);
    skeleton->AnimationState().SetAnimation(0, animation, true);
}

void VisualGiftLevelChallenge::Idle() { ClearThenLoop(idle); }

void VisualGiftLevelChallenge::IdleFail() { ClearThenLoop(idleFail); }

std::vector<float> VisualGiftLevelChallenge::FanAngles(int n, float space) {
    if (n <= 0) return {};
    if (n == 1) return {90.0f};
    // The n rewards have n - 1 gaps, and start is what the half circle has left over. Three
    // rewards at 45 degrees leave 90, halved to 45 on each side, giving 45, 90 and 135.
    float start = kHalfCircle - space * static_cast<float>(n - 1);
    if (start < 0.0f) {
        // Too wide for the half circle, so the gaps shrink to fill it exactly. Six rewards at 45
        // degrees would need 225, so the gap becomes 180 / 5 = 36 and the angles run from 0 to
        // 180. A negative start means n is at least 2, so the divisor isn't zero.
        space = kHalfCircle / static_cast<float>(n - 1);
        start = 0.0f;
    } else {
        start /= 2.0f;
    }
    std::vector<float> angles;
    for (int i = 0; i < n; ++i) angles.push_back(start + space * static_cast<float>(i));
    return angles;
}

std::vector<glm::vec2> VisualGiftLevelChallenge::FanPositions(int n, float space, float radius) {
    // Straight up, given exactly instead of through a cosine of 90 degrees that rounds to slightly
    // off zero. Zero or fewer rewards yield an empty list through FanAngles.
    if (n == 1) return {{0.0f, radius}};
    std::vector<glm::vec2> positions;
    for (float degrees : FanAngles(n, space)) {
        const float theta = glm::radians(degrees);
        // Angles grow from right to left, so the first reward lands rightmost. At radius 300, 45
        // degrees gives about (212, 212).
        positions.emplace_back(std::cos(theta) * radius, std::sin(theta) * radius);
    }
    return positions;
}

void VisualGiftLevelChallenge::HandleEvent(engine::TrackEntry*, const engine::SkeletonEvent& event) {
    // The skeleton can send other events as well; those are ignored here.
    if (event.name != keyVisualGift) return;
    std::vector<ResUI*> views;
    // Counted from the gift and not from listResUI, which may also hold hidden views of an
    // earlier, larger gift.
    const std::size_t lines = gift.data ? gift.data->size() : 0;
    for (std::size_t i = 0; i < lines && i < listResUI.size(); ++i)
        if (ResUI* view = listResUI[i].get()) views.push_back(view);
    // Places are computed from the views that really exist, so a missing view leaves no gap in the
    // fan.
    const std::vector<glm::vec2> places = FanPositions(static_cast<int>(views.size()), spaceAngle, radius);
    engine::Ref<VisualGiftLevelChallenge> self(this);
    engine::Sequence fan = engine::DOTween::Sequence().SetId(this);
    for (std::size_t i = 0; i < views.size(); ++i) {
        ResUI* view = views[i];
        view->gameObject()->SetActive(true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(view->transform()))
            fan.Insert(0.0f, engine::DOAnchorPos(rect, places[i], kRewardMoveTime).SetEase(engine::Ease::OutCubic));
        // Inserted at time 0 so the moves and the scaling run together; appending would play them
        // one after another.
        fan.Insert(0.0f, engine::DOScale(view->transform(), 1.0f, kRewardMoveTime).SetEase(engine::Ease::OutCubic));
    }
    // With nothing to move, the interval keeps the callback's delay the same as for a filled gift.
    if (views.empty()) fan.AppendInterval(kRewardMoveTime);
    fan.OnComplete([self] {
        if (!self) return;
        // Taken out and cleared before the call, so it runs once per Open, and a callback that
        // opens the chest again doesn't have its new action wiped.
        std::function<void()> done = std::move(self->onOpenDone);
        self->onOpenDone = {};
        if (done) done();
    });
}

VisualGiftLevelChallenge* VisualGiftLevelChallenge::Build(engine::Transform* parent, glm::vec2 size,
                                                          glm::vec2 position) {
    namespace ui = engine::ui;
    ui::Node root(parent, "VisualGiftLevelChallenge");
    root.Rect({0.5f, 0.5f}, size, position);
    auto* chest = root.go()->AddComponent<VisualGiftLevelChallenge>();
    // Set before the release event below copies it, so the name in the animation and the one
    // HandleEvent checks are the same.
    chest->keyVisualGift = kGiftChestEvent;

    ui::Node openBox = ui::Node(root, "Open_Box").Stretch().Image("fx_open_box", {1.0f, 0.9f, 0.4f, 0.6f}).Active(false);
    chest->Open_Box = openBox.go();
    ui::Node body = ui::Node(root, "Chest").Stretch();
    auto* skeleton = body.go()->AddComponent<engine::SkeletonGraphic>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "GiftLevelChallenge";
    engine::SkeletonEvent release;
    release.name = chest->keyVisualGift;
    release.time = kGiftChestReleaseAt;
    // The animation names are copied from the chest's fields here; a field changed after Build
    // would no longer name an animation in this data. Only the opening carries the release event.
    data->animations = {{chest->idle, kGiftChestIdleTime, {}},
                        {chest->idleFail, kGiftChestIdleTime, {}},
                        {chest->open, kGiftChestOpenTime, {release}},
                        {chest->idleOpen, kGiftChestIdleTime, {}}};
    data->skins = {"default"};
    skeleton->set_skeletonData(data);
    skeleton->startingAnimation = chest->idle;
    skeleton->startingLoop = true;
    // The drawing doesn't take pointer hits, so it can't block buttons beneath it.
    skeleton->set_raycastTarget(false);
    chest->skeleton = skeleton;
    ui::Node(body, "ChestIcon").Rect({0.5f, 0.5f}, size * 0.8f).Image("icon_chest", {0.85f, 0.55f, 0.2f, 1.0f});
    ui::Node openIdle = ui::Node(root, "Open_Idle").Stretch().Image("fx_open_idle", {1.0f, 1.0f, 0.7f, 0.3f}).Active(false);
    chest->Open_Idle = openIdle.go();
    // With a zero-size holder, different anchors on a reward view resolve to the same point, the
    // chest's centre, from which the fan is measured.
    ui::Node holder = ui::Node(root, "HolderRes").Rect({0.5f, 0.5f}, {0.0f, 0.0f});
    chest->holderRes = holder.rect();
    chest->resUI = GameScene::RewardEntryTemplate("ResUI");
    return chest;
}
