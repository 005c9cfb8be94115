/*
 * Offers a level challenge before it starts. Template builds the popup with placeholder texts,
 * Start wires the two buttons, and Setup stores the play action and writes the multiplier and the
 * gold it yields. Play takes the stored action, runs it and hides the popup; close hides it and
 * leaves the action unrun.
 */
#include "flow/level_challenge/UIStartLevelChallenge.h"

#include "core/ConfigManager.h"
#include "engine/text/Format.h"
#include "engine/ui/UiBuilder.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"

void UIStartLevelChallenge::Start() {
    engine::Ref<UIStartLevelChallenge> self(this);
    // The two buttons are wired independently, so a layout lacking one of them keeps the other
    // working.
    if (btnPlay)
        btnPlay->onClick.AddListener([self] {
            if (self) self->OnClickPlay();
        });
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void UIStartLevelChallenge::Setup(std::function<void()> play, const Vornic::DB_LevelChallenge& challenge) {
    onPlay = std::move(play);
    ConfigManager* config = ConfigManager::Instance();
    const int multiplier = config->GetGiftLevelChallenge(challenge.GiftIndex).xValueGold;
    // The argument 0 selects the normal-difficulty gold, whatever the challenge level's own
    // difficulty is. With 20 as that gold and a multiplier of 3, the labels read "X3" and "+60".
    const int gold = config->GetGoldCompelete(0);
    if (txtXValue) txtXValue->set_text(engine::Format("X{0}", multiplier));
    if (txtGoldValue) txtGoldValue->set_text(engine::Format("+{0}", gold * multiplier));
}

void UIStartLevelChallenge::OnClickPlay() {
    // The action is moved out and the field cleared before the call, so a second click finds
    // nothing to run and can't start the level twice. The local copy also keeps the action alive
    // if something replaces onPlay while it runs.
    std::function<void()> play = std::move(onPlay);
    onPlay = {};
    if (play) play();
    // Hiding comes after the action and also happens when no action was set, so play closes the
    // popup either way.
    Hide();
}

engine::Prefab UIStartLevelChallenge::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              ui::Node root = level_challenge_parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIStartLevelChallenge>();
                              ui::Node body = level_challenge_parts::Body(root, popup);
                              popup->txtTitle = level_challenge_parts::Title(body, "LEVEL CHALLENGE");
                              popup->btnClose = level_challenge_parts::CloseButton(body);
                              ui::Node(body, "TxtInfo")
                                  .Rect({0.5f, 0.72f}, {level_challenge_parts::kBodyWidth - 80.0f, 120.0f})
                                  .Text("Win this harder level for a bigger reward!", level_challenge_parts::kFont);
                              // "X1" here and "+0" below are placeholders that stand until Setup
                              // writes the real values.
                              popup->txtXValue = ui::Node(body, "TxtXValue")
                                                     .Rect({0.5f, 0.55f}, {400.0f, 140.0f})
                                                     .Text("X1", level_challenge_parts::kBigFont)
                                                     .text();
                              ui::Node gold = ui::Node(body, "Gold").Rect({0.5f, 0.4f}, {420.0f, 120.0f}).Image("bg_gold");
                              ui::Node(gold, "IconGold").Rect({0.0f, 0.5f}, {100.0f, 100.0f}, {60.0f, 0.0f}).Image("icon_gold");
                              popup->txtGoldValue = ui::Node(gold, "TxtGoldValue")
                                                        .Rect({0.6f, 0.5f}, {280.0f, 110.0f})
                                                        .Text("+0", level_challenge_parts::kBigFont)
                                                        .text();
                              popup->btnPlay = level_challenge_parts::WideButton(body, "BtnPlay", "PLAY", "icon_play");
                              return root.go();
                          }};
}
