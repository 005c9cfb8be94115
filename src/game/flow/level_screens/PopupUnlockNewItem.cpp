/*
 * Presents one board mechanic at a time in a popup. Template builds one hidden picture per row of
 * kFeatures and collects them in visualNewItems, Initialize connects the continue button to Hide,
 * and ShowFeature picks the visible picture by comparing each item's eFeature. The list and the
 * button have to be filled by the template before Initialize and ShowFeature can use them. A
 * feature without a picture ends in a logged warning, not a failure.
 */
#include "flow/level_screens/PopupUnlockNewItem.h"

#include <string>
#include <utility>

#include "economy/VisualNewItem.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "ui/ButtonLook.h"
#include "ui/LocalisedLabel.h"

void PopupUnlockNewItem::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listener holds a Ref and asks it again at each click, so a click that comes after the
    // popup is gone does nothing.
    engine::Ref<PopupUnlockNewItem> self(this);
    if (engine::Button* button = btnContinue.get())
        button->onClick.AddListener([self] {
            if (PopupUnlockNewItem* popup = self.get()) popup->Hide();
        });
}

// Goes through the whole list without stopping at the match, because the picture left from an
// earlier call has to be hidden too. For PinBomb, the second of the five template items shows and
// the other four hide. For a feature that no item carries, all of them hide and the popup itself
// stays up with its header and button.
void PopupUnlockNewItem::ShowFeature(EFeature feature) {
    bool found = false;
    for (const engine::Ref<VisualNewItem>& ref : visualNewItems) {
        VisualNewItem* visual = ref.get();
        // An empty slot is skipped and does not count as a match.
        if (!visual) continue;
        if (visual->eFeature == feature) {
            visual->Show();
            found = true;
        } else {
            visual->Hide();
        }
    }
    if (!found)
        engine::Log::Warning("PopupUnlockNewItem: no picture of " + std::string(engine::EnumToString(feature)));
}

// --- the popup's template ----------------------------------------------------

namespace unlock_new_item_layout {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kPanelWidth = 860.0f;
constexpr float kPanelHeight = 1000.0f;
constexpr float kPictureSize = 380.0f;
constexpr float kButtonWidth = 400.0f;
constexpr float kButtonHeight = 140.0f;
constexpr int kHeaderFont = 60;
constexpr int kNameFont = 56;
constexpr int kButtonFont = 52;
constexpr float kDimAlpha = 0.7f;

// One row of the table the template loops over. The title is what the player reads and need not
// match the enum: GlassHolder reads GRASS.
struct FeatureLook {
    EFeature feature;
    const char* title;
    const char* sprite;
};
// Each mechanic's name and picture.
constexpr FeatureLook kFeatures[] = {
    {EFeature::PinFreeze, "ICE KNOT", "feature_ice_cyan"},
    {EFeature::PinBomb, "BOMB KNOT", "feature_bomb_red"},
    {EFeature::RollingDoor, "ROLLING DOOR", "feature_door_brown"},
    {EFeature::GlassHolder, "GRASS", "feature_grass_green"},
    {EFeature::HolderLayer, "HOLDER LAYER", "feature_holder_purple"},
};

} // namespace unlock_new_item_layout

engine::Prefab PopupUnlockNewItem::Template() {
    using namespace unlock_new_item_layout;
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
            auto* popup = root.go()->AddComponent<PopupUnlockNewItem>();
            popup->isCache = true;
            ui::Node body =
                ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node(body, "TxtHeader")
                .Rect({0.5f, 1.0f}, {kPanelWidth, 140.0f}, {0.0f, -100.0f})
                .Text("NEW FEATURE", kHeaderFont);
            for (const FeatureLook& look : kFeatures) {
                // Each picture starts inactive, so none of them is seen until ShowFeature picks
                // one.
                ui::Node visual = ui::Node(body, std::string("VisualNewItem_") +
                                                     std::string(engine::EnumToString(look.feature)))
                                      .Stretch()
                                      .Active(false);
                ui::Node(visual, "Img")
                    .Rect({0.5f, 0.5f}, {kPictureSize, kPictureSize}, {0.0f, 80.0f})
                    .Image(look.sprite);
                ui::Node(visual, "TxtName")
                    .Rect({0.5f, 0.5f}, {kPanelWidth, 100.0f}, {0.0f, -170.0f})
                    .Text(look.title, kNameFont);
                auto* item = visual.go()->AddComponent<VisualNewItem>();
                item->eFeature = look.feature;
                // ShowFeature searches this list alone, so an item left out of it would stay
                // hidden.
                popup->visualNewItems.emplace_back(item);
            }
            ui::Node next = ui::Node(body, "BtnContinue")
                                .Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {0.0f, 140.0f})
                                .Image("btn_green")
                                .Button();
            engine::Text* label = ui::Node(next, "Txt").Stretch().Text("CONTINUE", kButtonFont).text();
            ButtonLook::IconBeside(next, "icon_arrow_right", LocalisedLabel(label, "_continue", "CONTINUE"));
            popup->btnContinue = next.button();
            return root.go();
        }};
}
