/*
 * Describes the popup as a named prefab whose function builds the node tree under the parent it is
 * given and returns the root object.
 */
#include "flow/level_challenge/UIExitsLevelChallenge.h"

#include "flow/level_challenge/LevelChallengePopupParts.h"

engine::Prefab UIExitsLevelChallenge::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              // The component comes before the body, because Body writes the panel
                              // into it.
                              auto* popup = root.go()->AddComponent<UIExitsLevelChallenge>();
                              ui::Node body = parts::Body(root, popup);
                              parts::Title(body, "LEVEL CHALLENGE");
                              ui::Node(body, "TxtInfo")
                                  .Rect({0.5f, 0.55f}, {parts::kBodyWidth - 80.0f, 200.0f})
                                  .Text("Leaving now loses the challenge's gift.", parts::kFont);
                              // ButtonClose is inherited from PopupUI, so this class adds no
                              // listener of its own.
                              popup->ButtonClose = parts::CloseButton(body);
                              return root.go();
                          }};
}
