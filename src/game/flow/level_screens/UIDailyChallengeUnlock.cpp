/*
 * Shows a one-button notice that leads on to the daily challenge calendar. Template builds the
 * page and stores its button in closeBtn, and Initialize gives that button its action, which hides
 * the notice and then asks the UI manager for the calendar.
 */
#include "flow/level_screens/UIDailyChallengeUnlock.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/UIDailyChallengePopup.h"
#include "ui/UIManager.h"

void UIDailyChallengeUnlock::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIDailyChallengeUnlock> self(this);
    if (closeBtn)
        closeBtn->onClick.AddListener([self] {
            if (!self) return;
            // The notice hides before the calendar is asked for, so it goes away even if the
            // calendar cannot be shown.
            self->Hide();
            UIManager* ui = UIManager::Instance();
            // A missing manager and a popup that fails to open end the same way: a warning in the
            // log and no calendar.
            if (!ui || !ui->ShowPopup<UIDailyChallengePopup>())
                engine::Log::Warning("UIDailyChallengeUnlock: the calendar is not loaded");
        });
}

// The type name serves as both the prefab's name and the root object's name. The function inside
// runs when the prefab is built, so the component and its button are created together.
engine::Prefab UIDailyChallengeUnlock::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIDailyChallengeUnlock>();
                              ui::Node body = parts::Body(root, popup);
                              parts::Title(body, "NEW MODE UNLOCKED");
                              ui::Node(body, "Art").Rect({0.5f, 0.6f}, {360.0f, 360.0f}).Image("icon_calendar_blue");
                              ui::Node(body, "TxtInfo")
                                  .Rect({0.5f, 0.33f}, {parts::kBodyWidth - 80.0f, 160.0f})
                                  .Text("Daily Challenge: a new puzzle every day of the month!", parts::kFont);
                              popup->closeBtn = parts::WideButton(body, "BtnClose", "OK", "icon_tick_white");
                              return root.go();
                          }};
}
