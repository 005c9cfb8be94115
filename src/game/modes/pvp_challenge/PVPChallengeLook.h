#pragma once
// What the PvP challenge's popups share: a player's avatar and flag pictures,
// a time as m:s, the animated figures, and the pieces of their templates.
//
// Main thread only.

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

class DataUser;
namespace engine {
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace pvp_challenge_look {

// The avatar definition's icon of the record's "avatar_id" (none without one).
engine::Sprite Avatar(const DataUser* user);
// The flag of the record's country, the flag of "us" for a country without one.
engine::Sprite Flag(const DataUser* user);
// Whole minutes and whole seconds, "{0:00}:{1:00}".
std::string TimeText(float seconds);
// Shows or hides an object, a button's or a text's object; a missing one is skipped.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
void SetShown(const engine::Ref<engine::Button>& button, bool shown);
void SetShown(const engine::Ref<engine::Text>& text, bool shown);
void SetShown(const engine::Ref<engine::SkeletonGraphic>& figure, bool shown);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
// Sets the avatar and flag pictures of a card.
void SetCard(engine::Image* avatar, engine::Image* flag, const DataUser* user);

// A player's card of a template: avatar, flag, name, time and score lines.
struct Card {
    engine::GameObject* root = nullptr;
    engine::Image* avatar = nullptr;
    engine::Image* flag = nullptr;
    engine::Text* name = nullptr;
    engine::Text* time = nullptr;
    engine::Text* score = nullptr;
};
Card BuildCard(engine::ui::Node& parent, const std::string& name, glm::vec2 anchor);

// The figures' loop, and how long one pass of it lasts (its drawing's frames
// share each pass).
inline constexpr const char* kIdle = "Idle";
inline constexpr float kIdleSeconds = 1.2f;
// The skeletons of the figures: the win, waiting, lose and main view figures.
inline constexpr const char* kFigureWin = "pvp_figure_win";
inline constexpr const char* kFigureWaiting = "pvp_figure_waiting";
inline constexpr const char* kFigureLose = "pvp_figure_lose";
inline constexpr const char* kFigureMain = "pvp_figure_main";
// A figure on the node: a skeletal animation of the named skeleton (with its
// animation "Idle"), looping "Idle" from its start; it takes no touches.
engine::SkeletonGraphic* BuildFigure(engine::ui::Node& node, const std::string& skeletonName);
// Shows the figure looping "Idle" (a loop already playing goes on).
void LoopIdle(const engine::Ref<engine::SkeletonGraphic>& figure);

} // namespace pvp_challenge_look
