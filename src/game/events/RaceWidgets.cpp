/*
 * Builds pieces of the race popups in code, as nodes under a given parent, and returns the
 * component the caller has to wire up. The prize bubbles are composed from RewardRow: each adds
 * its group component to an inactive root, then fills that component's holder, row and offset
 * fields from the child nodes. The size constants are shared, so changing the row height also
 * moves the bubbles' offsets and the stacked rows.
 */
#include "events/RaceWidgets.h"

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameScene.h"
#include "ui/GroupResUI.h"
#include "ui/GroupResUI2.h"
#include "ui/GroupResUI3.h"
#include "ui/ListResUI.h"
#include "ui/ButtonLook.h"
#include "ui/LocalisedLabel.h"

namespace race_widgets {

namespace ui = engine::ui;

namespace {
constexpr float kButtonWidth = 420.0f;
constexpr float kButtonHeight = 140.0f;
constexpr float kCloseSize = 110.0f;
constexpr float kRowWidth = 860.0f;
constexpr float kRowHeight = 220.0f;
constexpr float kRowSpacing = 12.0f;
constexpr int kLabelFont = 56;
// The mark of a race button by what it says: joining starts the race,
// continuing goes on, claiming opens the prize.
std::string IconOfLabel(std::string_view key) {
    // The localisation key selects the icon; a key that matches none of these three gets the white
    // tick.
    if (key == "_join") return "icon_play";
    if (key == "_continue") return "icon_arrow";
    if (key == "_claim") return "icon_gift";
    return "icon_tick_white";
}
} // namespace

engine::Button* LabelButton(ui::Node& parent, const std::string& name, const char* sprite, glm::vec2 pos,
                            const char* key, const char* text) {
    ui::Node button =
        ui::Node(parent, name).Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, pos).Image(sprite).Button();
    // The key is used twice here, for the icon and for the label, so renaming a key also needs a
    // change in IconOfLabel.
    ButtonLook::IconLabel(button, IconOfLabel(key), key, text, kLabelFont);
    return button.button();
}

engine::Button* CloseButton(ui::Node& parent) {
    // Anchored to the corner (1, 1), with an offset of -110 / 2 - 10 = -65 on both axes, which
    // points inwards.
    return ui::Node(parent, "BtnClose")
        .Rect({1.0f, 1.0f}, {kCloseSize, kCloseSize}, {-kCloseSize / 2.0f - 10.0f, -kCloseSize / 2.0f - 10.0f})
        .Image("btn_close")
        .Button()
        .button();
}

ListResUI* RewardRow(ui::Node& parent, const std::string& name, glm::vec2 pos) {
    ui::Node row = ui::Node(parent, name).Rect({0.5f, 0.5f}, {kRowWidth, kRowHeight}, pos);
    auto* layout = row.go()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->set_spacing(kRowSpacing);
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    auto* list = row.go()->AddComponent<ListResUI>();
    // The row starts without entries; it only gets the template from which its entries are made.
    list->resPf = GameScene::RewardEntryTemplate("ResUI");
    return list;
}

GroupResUI* PrizeBubble(ui::Node& parent) {
    ui::Node bubble = ui::Node(parent, "GroupRes").Stretch().Active(false);
    auto* group = bubble.go()->AddComponent<GroupResUI>();
    ui::Node holder = ui::Node(bubble, "Holder")
                          .Rect({0.5f, 0.5f}, {kRowWidth, kRowHeight})
                          .Image("bg_bubble", {0.1f, 0.1f, 0.2f, 0.92f});
    group->holder = holder.rect();
    group->listResUI = RewardRow(holder, "ListResUI", {0.0f, 0.0f});
    // Works out to 220 / 2 + 40 = 150 units upwards: half the holder's height plus a gap of 40.
    group->offsetPreview = {0.0f, kRowHeight / 2.0f + 40.0f};
    return group;
}

GroupResUI2* PrizeBubble2(ui::Node& parent) {
    ui::Node bubble = ui::Node(parent, "GroupResUI2").Rect({0.5f, 0.5f}, {10.0f, 10.0f}).Active(false);
    auto* group = bubble.go()->AddComponent<GroupResUI2>();
    ui::Node holder = ui::Node(bubble, "Holder").Rect({0.5f, 0.5f}, {kRowWidth, kRowHeight});
    // The background sits on a stretched child instead of on the holder, and the group is given
    // both rects. The row is placed inside this child.
    ui::Node content = ui::Node(holder, "Content").Stretch().Image("bg_bubble", {0.1f, 0.1f, 0.2f, 0.92f});
    group->holder = holder.rect();
    group->holderContent = content.rect();
    group->listResUI = RewardRow(content, "ListResUI", {0.0f, 0.0f});
    group->offsetPreview = {0.0f, kRowHeight / 2.0f + 40.0f};
    return group;
}

GroupResUI3* PrizeBubble3(ui::Node& parent) {
    ui::Node bubble = ui::Node(parent, "GroupResUI3").Rect({0.5f, 0.5f}, {10.0f, 10.0f}).Active(false);
    auto* group = bubble.go()->AddComponent<GroupResUI3>();
    // Three rows high, 3 * 220 = 660. The rows are centred at 220, 0 and -220, so together they
    // fill the height exactly, from 330 down to -330.
    ui::Node holder = ui::Node(bubble, "Holder").Rect({0.5f, 0.5f}, {kRowWidth, 3.0f * kRowHeight});
    ui::Node content = ui::Node(holder, "Content").Stretch().Image("bg_bubble", {0.1f, 0.1f, 0.2f, 0.92f});
    group->holder = holder.rect();
    group->holderContent = content.rect();
    group->listResUI1 = RewardRow(content, "ListResUI1", {0.0f, kRowHeight});
    group->listResUI2 = RewardRow(content, "ListResUI2", {0.0f, 0.0f});
    group->listResUI3 = RewardRow(content, "ListResUI3", {0.0f, -kRowHeight});
    // Negative, unlike the offsets of the single-row bubbles: -1.5 * 220 - 40 = -370, which is
    // half the holder's height plus a gap of 40, downwards.
    group->offsetPreview = {0.0f, -1.5f * kRowHeight - 40.0f};
    return group;
}

} // namespace race_widgets
