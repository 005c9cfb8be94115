/*
 * Announces a challenge level with an animated popup that offers to play or close. Template builds
 * the nodes and fills the component's references, Start connects the buttons and sets the title,
 * and Show plays the opening clip once before a delayed call switches to the looping idle. That
 * call carries the popup as its id, which lets OnDisable cancel it.
 */
#include "flow/level_challenge/UINotificationLevelChallenge.h"

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "flow/GameManager.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"

namespace {

constexpr float kNoticeAnimTime = 0.8f;
constexpr float kNoticeIdleTime = 1.5f;
constexpr float kNoticeArtSize = 420.0f;

} // namespace

void UINotificationLevelChallenge::Start() {
    // The listeners hold this reference and test it, so a click that comes after the popup is gone
    // does not reach it.
    engine::Ref<UINotificationLevelChallenge> self(this);
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    if (btnPlay)
        btnPlay->onClick.AddListener([self] {
            GameManager::Instance()->Play("play");
            if (self) self->Hide();
        });
    if (txtTitle) txtTitle->set_text("Level Challenge");
}

void UINotificationLevelChallenge::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // The popup still shows without a skeleton; only the animation is left out.
    if (!skeleton) return;
    auto entry = skeleton->AnimationState().SetAnimation(0, kAnim, false);
    // The delay is the length of the entry's range: a clip running from 0 to 0.8 gives 0.8
    // seconds. Without an entry it is 0, and the idle follows with no wait.
    const float length = entry ? entry->animationEnd - entry->animationStart : 0.0f;
    engine::Ref<UINotificationLevelChallenge> self(this);
    engine::DOVirtual::DelayedCall(length, [self] {
        if (self && self->skeleton) self->skeleton->AnimationState().SetAnimation(0, kIdle, true);
    }).SetId(this);
}

// Without this, a pending switch to idle could outlive the hiding and cut short the opening clip
// of the next Show.
void UINotificationLevelChallenge::OnDisable() { engine::DOTween::Kill(this); }

engine::Prefab UINotificationLevelChallenge::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UINotificationLevelChallenge>();
                              ui::Node body = parts::Body(root, popup);
                              // Left empty because Start writes the text.
                              popup->txtTitle = parts::Title(body, "");
                              popup->btnClose = parts::CloseButton(body);
                              ui::Node art = ui::Node(body, "Skeleton").Rect({0.5f, 0.6f}, {kNoticeArtSize, kNoticeArtSize});
                              auto* skeleton = art.go()->AddComponent<engine::SkeletonGraphic>();
                              auto data = std::make_shared<engine::SkeletonData>();
                              data->name = "NotificationLevelChallenge";
                              // Both clips are declared with a name and a length only. The names
                              // have to be the ones Show plays, and the first length sets how long
                              // the opening lasts before the idle.
                              data->animations = {{kAnim, kNoticeAnimTime, {}}, {kIdle, kNoticeIdleTime, {}}};
                              data->skins = {"default"};
                              skeleton->set_skeletonData(data);
                              // The art is only decoration and must not take touches.
                              skeleton->set_raycastTarget(false);
                              popup->skeleton = skeleton;
                              // The picture is a child of the skeleton's node, at 0.8 of its size:
                              // 420 * 0.8 = 336 on each side.
                              ui::Node(art, "Art").Rect({0.5f, 0.5f}, {kNoticeArtSize * 0.8f, kNoticeArtSize * 0.8f})
                                  .Image("icon_chest", {0.85f, 0.55f, 0.2f, 1.0f});
                              ui::Node(body, "TxtInfo")
                                  .Rect({0.5f, 0.33f}, {parts::kBodyWidth - 80.0f, 120.0f})
                                  .Text("Your next level is a challenge!", parts::kFont);
                              popup->btnPlay = parts::WideButton(body, "BtnPlay", "PLAY", "icon_play");
                              return root.go();
                          }};
}
