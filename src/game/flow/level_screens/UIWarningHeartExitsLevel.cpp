/*
 * Warns about the heart at stake before a level is left or restarted, and runs the caller's action
 * for the button pressed. SetQuit stores both actions and sets words and pictures for replay or
 * quit and for unlimited hearts; Show starts the breaking heart after a short wait. The heart
 * state is read in SetQuit, so a later change does not show until SetQuit is called again.
 */
#include "flow/level_screens/UIWarningHeartExitsLevel.h"

#include <memory>
#include <string>

#include "economy/HeartManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkUtil.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"

namespace ui = engine::ui;

namespace {

// The breaking heart's one animation.
std::shared_ptr<const engine::SkeletonData> BreakingHeart() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "HeartBreak";
    // The animation has to be named kBreakIdle, since Show starts it by that name.
    data->animations.push_back(engine::Animation{UIWarningHeartExitsLevel::kBreakIdle, 1.2f, {}});
    data->skins = {"default"};
    return data;
}

} // namespace

void UIWarningHeartExitsLevel::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIWarningHeartExitsLevel> self(this);
    if (engine::Button* close = btn_Close.get())
        close->onClick.AddListener([self] {
            if (self) self->OnClickCloseButton();
        });
    if (engine::Button* quit = btn_Quit.get())
        quit->onClick.AddListener([self] {
            if (self) self->OnClickQuitButton();
        });
}

void UIWarningHeartExitsLevel::SetQuit(std::function<void()> quit, std::function<void()> close, bool replay) {
    actionQuit = std::move(quit);
    actionClose = std::move(close);
    UIExtention::SetText(txt_Title.get(), replay ? "des_replay_level" : "des_quit_level");
    if (engine::Image* image = img_Quit.get()) image->set_sprite(replay ? sprite_replay : sprite_quit);
    UIExtention::SetText(text_quit.get(), replay ? "retry" : "quit");
    // The title asks; the description alone tells what leaving costs, so
    // the two never disagree.
    const bool unlimited = zentrik::sdk::SdkUtil::CurrentTimeMilis() < HeartManager::InfinityEndTime();
    // Replay wins over the heart state and shows icon_replay either way. A quit shows icon_home
    // while hearts are unlimited and icon_heart_broken otherwise. An end time equal to the current
    // time already counts as not unlimited.
    ButtonLook::SetIcon(btn_Quit.get(), replay ? "icon_replay" : unlimited ? "icon_home" : "icon_heart_broken");
    // Badge and breaking heart fill the same spot, so one is switched on as the other goes off.
    if (engine::GameObject* badge = heartUnlimit.get()) badge->SetActive(unlimited);
    if (engine::SkeletonAnimation* heart = skeleton.get()) heart->gameObject()->SetActive(!unlimited);
    UIExtention::SetText(txt_Des.get(), unlimited ? "des_unlimited_heart" : "des_exit_lose_heart");
}

void UIWarningHeartExitsLevel::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    engine::Ref<UIWarningHeartExitsLevel> self(this);
    // Visibility is checked when the wait ends, so with unlimited hearts, where SetQuit hid the
    // heart, no animation starts.
    engine::DOVirtual::DelayedCall(kBreakDelaySeconds,
                                   [self] {
                                       engine::SkeletonAnimation* heart = self ? self->skeleton.get() : nullptr;
                                       if (heart && heart->gameObject()->activeInHierarchy())
                                           heart->AnimationState().SetAnimation(0, kBreakIdle, true);
                                   })
        .SetId(this);
}

// Cancels the wait of Show, which carries this same id. Otherwise, after closing and reopening
// within the second, the old wait would start the loop too early.
void UIWarningHeartExitsLevel::OnDisable() { engine::DOTween::Kill(this); }

// The local copy keeps the function alive if the action calls SetQuit or destroys the popup. For
// the same reason self is checked before Hide.
void UIWarningHeartExitsLevel::OnClickCloseButton() {
    engine::Ref<UIWarningHeartExitsLevel> self(this);
    if (std::function<void()> close = actionClose) close();
    if (self) Hide();
}

// The action is copied out before Hide, so it still runs if hiding destroys the popup; no member
// is read afterwards.
void UIWarningHeartExitsLevel::OnClickQuitButton() {
    std::function<void()> quit = actionQuit;
    Hide();
    if (quit) quit();
}

engine::Prefab UIWarningHeartExitsLevel::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
        auto* popup = root.go()->AddComponent<UIWarningHeartExitsLevel>();
        popup->sprite_quit = engine::Sprite("btn_red");
        popup->sprite_replay = engine::Sprite("btn_green");
        ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, {860.0f, 1000.0f}).Image("bg_popup");
        popup->mainPopUp = body.rect();
        popup->txt_Title = ui::Node(body, "TxtTitle").Rect({0.5f, 1.0f}, {760.0f, 140.0f}, {0.0f, -100.0f}).Text("", 52).text();
        popup->btn_Close =
            ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}).Image("btn_close").Button().button();
        ui::Node heart = ui::Node(body, "HeartBreak").Rect({0.5f, 0.6f}, {300.0f, 300.0f}).Image("icon_heart_broken");
        popup->skeleton = heart.go()->AddComponent<engine::SkeletonAnimation>();
        popup->skeleton->set_skeletonData(BreakingHeart());
        popup->heartUnlimit = ui::Node(body, "HeartUnlimit").Rect({0.5f, 0.6f}, {300.0f, 300.0f}).Image("icon_heart_unlimited").Active(false).go();
        popup->txt_Des = ui::Node(body, "TxtDes").Rect({0.5f, 0.35f}, {760.0f, 140.0f}).Text("", 40).text();
        ui::Node quit = ui::Node(body, "BtnQuit").Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 140.0f}).Image("btn_red").Button();
        popup->btn_Quit = quit.button();
        popup->img_Quit = quit.image();
        popup->text_quit = ui::Node(quit, "TextQuit").Stretch().Text("", 48).text();
        ButtonLook::IconBeside(quit, "icon_heart_broken", popup->text_quit.get());
        return root.go();
    }};
}

void UIWarningHeartExitsLevel::RegisterTemplate() {
    // A template already registered under this name is kept, so calling this again changes
    // nothing.
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
