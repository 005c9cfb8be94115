/*
 * Closes the unlock notice straight into the PvP challenge's main view. Initialize ties the button
 * made by Template to Close, which hides the notice, plays the click sound and asks UIManager for
 * UIMainPVPChallenge.
 */
#include "modes/pvp_challenge/UIPVPChallengeModeUnlock.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/pvp_challenge/UIMainPVPChallenge.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIManager.h"

void UIPVPChallengeModeUnlock::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listener keeps a Ref instead of a bare pointer, so a click after the popup is destroyed
    // does nothing. Each Initialize call adds one more listener.
    engine::Ref<UIPVPChallengeModeUnlock> self(this);
    if (engine::Button* button = closeBtn.get())
        button->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void UIPVPChallengeModeUnlock::Show(std::function<void()> onClose) { PopupUI::Show(std::move(onClose)); }

void UIPVPChallengeModeUnlock::Close() {
    Hide();
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    UIManager* ui = UIManager::Instance();
    // Both the manager and the result of ShowPopup can be null; the notice is already hidden by
    // then, so the only trace is the warning.
    if (!ui || !ui->ShowPopup<UIMainPVPChallenge>())
        engine::Log::Warning("UIPVPChallengeModeUnlock: the challenge's main view is not loaded");
}

engine::Prefab UIPVPChallengeModeUnlock::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace ui = engine::ui;
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<UIPVPChallengeModeUnlock>();
        ui::Node body = parts::Body(root, popup);
        parts::Title(body, "NEW MODE UNLOCKED");
        ui::Node(body, "Art").Rect({0.5f, 0.6f}, {360.0f, 360.0f}).Image("icon_pvp");
        ui::Node(body, "TxtInfo")
            .Rect({0.5f, 0.33f}, {parts::kBodyWidth - 80.0f, 160.0f})
            .Text("PvP Challenge: clear a level faster than your opponent!", parts::kFont);
        popup->closeBtn = parts::WideButton(body, "BtnClose", "OK", "icon_tick_white");
        return root.go();
    }};
}
