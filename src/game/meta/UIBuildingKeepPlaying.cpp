/*
 * Tells the player that the hammers have run out and offers to play a level to earn more. Start
 * wires the two buttons, both of which close the popup through Hide; the play button also starts
 * the game. Hide shrinks the body before the base class closes the popup, and OnDisable cancels a
 * shrink still under way.
 */
#include "meta/UIBuildingKeepPlaying.h"

#include <string>

#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"

void UIBuildingKeepPlaying::Start() {
    engine::Ref<UIBuildingKeepPlaying> self(this);
    if (engine::Button* play = btnPlay.get())
        play->onClick.AddListener([self] {
            if (self) self->OnClickPlay();
        });
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener([self] {
            if (self) self->OnOnClickClose();
        });
}

void UIBuildingKeepPlaying::Hide() {
    engine::RectTransform* body = mainPopUp.get();
    // Without a body there is no tween whose end could close the popup, so it closes at once.
    if (!body) {
        PopupUI::Hide();
        return;
    }
    engine::Ref<UIBuildingKeepPlaying> self(this);
    engine::DOScale(body, kHideScale, kHideSeconds)
        .SetEase(engine::Ease::InBack)
        .SetId(this)
        .OnComplete([self] {
            if (self) self->PopupUI::Hide();
        });
}

// The game is asked to play right away, without waiting for the shrink started by Hide to finish.
void UIBuildingKeepPlaying::OnClickPlay() {
    Hide();
    if (GameManager* game = GameManager::Instance()) game->Play("play");
}

void UIBuildingKeepPlaying::OnOnClickClose() { Hide(); }

void UIBuildingKeepPlaying::OnDisable() {
    // Killed first, so that a shrink cut short cannot call PopupUI::Hide on a popup already
    // disabled.
    engine::DOTween::Kill(this);
    PopupUI::OnDisable();
}

engine::Prefab UIBuildingKeepPlaying::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIBuildingKeepPlaying>();
                              ui::Node body = parts::Body(root, popup);
                              parts::Title(body, "OUT OF HAMMERS");
                              ui::Node(body, "TxtDes")
                                  .Rect({0.5f, 0.5f}, {760.0f, 300.0f}, {0.0f, 60.0f})
                                  .Text("Win levels to earn hammers and keep building.", parts::kFont)
                                  .text()
                                  ->set_raycastTarget(false);
                              popup->btnClose = parts::CloseButton(body);
                              popup->btnPlay = parts::WideButton(body, "BtnPlay", "PLAY", "icon_play");
                              return root.go();
                          }};
}

void UIBuildingKeepPlaying::RegisterTemplate() {
    // Registers only if the name is still free, so repeated calls are harmless and a template
    // registered earlier under that name stays in place.
    if (!engine::Prefabs::Find(Template().name)) engine::Prefabs::Register(Template());
}
