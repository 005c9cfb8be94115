/*
 * Supplies the pieces the challenge popups are put together from. While a template is built,
 * BuildCard and BuildFigure create nodes and return pointers for the popup to keep. When the popup
 * is shown, SetCard, TimeText and LoopIdle fill and animate those same pieces. The functions keep
 * no state of their own, and the ones that update a picture, text or figure skip a missing target.
 */
#include "modes/pvp_challenge/PVPChallengeLook.h"

#include <cmath>
#include <cstdio>

#include "core/DataManager.h"
#include "core/ItemObjectSO.h"
#include "core/ItemType.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/DataUser.h"
#include "sdk/FlagManager.h"

namespace pvp_challenge_look {

namespace {
constexpr float kCardWidth = 360.0f;
constexpr float kCardHeight = 460.0f;
constexpr float kAvatarSize = 200.0f;
constexpr float kFlagWidth = 80.0f;
constexpr float kFlagHeight = 56.0f;
constexpr int kCardFont = 44;
// Names are fitted into 240 units on one line.
constexpr int kNameFont = 36;
} // namespace

// An empty sprite stands for three cases: no DataManager, no user, or no item for the avatar's id.
// SetCard tests for it to keep the placeholder.
engine::Sprite Avatar(const DataUser* user) {
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data || !user) return {};
    if (const auto item = data->GetItemObject<Vornic::ItemObjectSO>(user->AvatarID(), ItemType::Avatar)) return item->icon;
    return {};
}

engine::Sprite Flag(const DataUser* user) {
    return zentrik::sdk::FlagManager::Instance().getFlagSprite(user ? user->country : std::string(), "us");
}

// Fractions are cut, not rounded: 125.7 gives "02:05" and 59.99 gives "00:59". There are no hours,
// so 3725 seconds give "62:05". Two times that differ by less than a second can therefore look
// equal on the cards.
std::string TimeText(float seconds) {
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.get()) t->gameObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::SkeletonGraphic>& figure, bool shown) {
    if (engine::SkeletonGraphic* f = figure.get()) f->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void SetCard(engine::Image* avatar, engine::Image* flag, const DataUser* user) {
    // Without an avatar of its own a card keeps its placeholder picture.
    if (engine::Sprite picture = Avatar(user); avatar && picture) avatar->set_sprite(picture);
    // Set without a test, unlike the avatar, since Flag asks for "us" as a fallback even without a
    // user.
    if (flag) flag->set_sprite(Flag(user));
}

// Picture offsets are derived from kAvatarSize: at 200 the avatar sits at -120 from the card's top
// and the flag at {100, -210}, so resizing the avatar moves both. The text lines are anchored by
// fractions of the card's height and do not follow. The texts start empty, and the flag has no
// picture until SetCard runs.
Card BuildCard(engine::ui::Node& parent, const std::string& name, glm::vec2 anchor) {
    namespace ui = engine::ui;
    Card card;
    ui::Node root = ui::Node(parent, name).Rect(anchor, {kCardWidth, kCardHeight}).Image("bg_card");
    card.root = root.go();
    card.avatar = ui::Node(root, "ImgIcon")
                      .Rect({0.5f, 1.0f}, {kAvatarSize, kAvatarSize}, {0.0f, -kAvatarSize / 2.0f - 20.0f})
                      .Image("avatar_1")
                      .image();
    card.flag = ui::Node(root, "ImgFlag")
                    .Rect({0.5f, 1.0f}, {kFlagWidth, kFlagHeight}, {kAvatarSize / 2.0f, -kAvatarSize - 10.0f})
                    .Image()
                    .image();
    card.name = ui::Node(root, "TxtName").Rect({0.5f, 0.4f}, {kCardWidth - 20.0f, 60.0f}).Text("", kNameFont).text();
    card.time = ui::Node(root, "TxtTime").Rect({0.5f, 0.24f}, {kCardWidth - 20.0f, 60.0f}).Text("", kCardFont).text();
    card.score = ui::Node(root, "TxtScore").Rect({0.5f, 0.09f}, {kCardWidth - 20.0f, 60.0f}).Text("", kCardFont).text();
    return card;
}

engine::SkeletonGraphic* BuildFigure(engine::ui::Node& node, const std::string& skeletonName) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = skeletonName;
    // The skeleton is made in code with "Idle" as its one animation, the name that LoopIdle plays.
    data->animations.push_back(engine::Animation{kIdle, kIdleSeconds, {}});
    data->skins.push_back("default");
    auto* figure = node.go()->AddComponent<engine::SkeletonGraphic>();
    figure->skeletonDataName = skeletonName;
    figure->startingAnimation = kIdle;
    figure->startingLoop = true;
    // Handed over after the starting animation and loop are set, so they are in place whatever the
    // figure does on receiving its data.
    figure->set_skeletonData(std::move(data));
    figure->set_raycastTarget(false);
    return figure;
}

void LoopIdle(const engine::Ref<engine::SkeletonGraphic>& figure) {
    engine::SkeletonGraphic* f = figure.get();
    if (!f) return;
    // Switched on before the animation is looked at, so a figure hidden earlier appears even when
    // its loop needs no restart.
    f->gameObject()->SetActive(true);
    const engine::AnimationState::EntryPtr current = f->AnimationState().GetCurrent(0);
    // Restarting would make the figure jump back to its first frame. An "Idle" that does not loop
    // fails the test and is replaced by a looping one.
    if (current && current->loop && current->AnimationName() == kIdle) return;
    f->AnimationState().SetAnimation(0, kIdle, true);
}

} // namespace pvp_challenge_look
