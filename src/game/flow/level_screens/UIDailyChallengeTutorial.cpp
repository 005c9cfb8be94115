/*
 * Shows a page that holds back its own close button for a moment, so that the text gets read. Show
 * hides the button and schedules its return, and OnDisable cancels that schedule; the popup itself
 * serves as the id that ties the two together.
 */
#include "flow/level_screens/UIDailyChallengeTutorial.h"

#include <string>

#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"

void UIDailyChallengeTutorial::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIDailyChallengeTutorial> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void UIDailyChallengeTutorial::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // With no close button there is nothing to hide or bring back, so no call is scheduled.
    if (!closeButton) return;
    closeButton->gameObject()->SetActive(false);
    engine::Ref<UIDailyChallengeTutorial> self(this);
    // The id lets OnDisable find this call; the Ref is tested when the delay ends.
    engine::DOVirtual::DelayedCall(kCloseDelay, [self] {
        if (self && self->closeButton) self->closeButton->gameObject()->SetActive(true);
    }, true).SetId(this);
}

// Without this, a page shown at 0 s, hidden at 1 s and shown again at 2 s would get its button at
// 3 s from the first call, after one second instead of three.
void UIDailyChallengeTutorial::OnDisable() { engine::DOTween::Kill(this); }

engine::Prefab UIDailyChallengeTutorial::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIDailyChallengeTutorial>();
                              ui::Node body = parts::Body(root, popup);
                              parts::Title(body, "DAILY CHALLENGE");
                              ui::Node(body, "Art").Rect({0.5f, 0.6f}, {420.0f, 300.0f}).Image("art_colour_holes_blue");
                              ui::Node(body, "TxtInfo")
                                  .Rect({0.5f, 0.33f}, {parts::kBodyWidth - 80.0f, 200.0f})
                                  .Text("A rope leaves the board only when its knots sit in holes of its own colour.",
                                        parts::kFont);
                              popup->closeButton = parts::CloseButton(body);
                              return root.go();
                          }};
}
