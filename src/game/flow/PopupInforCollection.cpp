/*
 * Builds the help popup and closes it. Template returns a builder that, run with a parent, lays
 * out a dimmed full-screen root, a centred body, the title, one row per entry of kLines and the
 * close button. Initialize then wires that button to OnClickClose, so btnClose must be set before
 * it runs.
 */
#include "flow/PopupInforCollection.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/UiBuilder.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/LocalisedLabel.h"

void PopupInforCollection::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listener holds a Ref and tests it on each click, so a click that comes after the popup
    // is gone does nothing.
    engine::Ref<PopupInforCollection> self(this);
    if (engine::Button* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
}

void PopupInforCollection::OnClickClose() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    Hide();
}

namespace collection_info_layout {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kInfoWidth = 900.0f;
constexpr float kInfoHeight = 1100.0f;
constexpr float kInfoLineHeight = 170.0f;
constexpr float kInfoCloseSize = 110.0f;
constexpr int kInfoTitleFont = 60;
constexpr int kInfoLineFont = 36;
constexpr float kInfoDimAlpha = 0.7f;

struct HelpLine {
    const char* key;
    const char* text;
};

// The key serves twice in Template, as the row's node name and as its localisation key; text is
// what the row is built with.
constexpr HelpLine kLines[] = {
    {"collection_info_packs", "Open card packs to find the album's cards."},
    {"collection_info_stars", "A card you already have gives you its stars."},
    {"collection_info_chests", "Spend stars on chests of prizes and packs."},
    {"collection_info_topics", "Complete a topic to win its prize, and the whole album for the grand prize."},
    {"collection_info_season", "A season lasts 60 days; then the album starts again. Stars and packs stay."},
};

} // namespace collection_info_layout

engine::Prefab PopupInforCollection::Template() {
    using namespace collection_info_layout;
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kInfoDimAlpha});
            auto* popup = root.go()->AddComponent<PopupInforCollection>();
            ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kInfoWidth, kInfoHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node title = ui::Node(body, "Title").Rect({0.5f, 1.0f}, {kInfoWidth, 140.0f}, {0.0f, -80.0f}).Text("HOW IT WORKS", kInfoTitleFont);
            LocalisedLabel(title.text(), "collection_info_title", "HOW IT WORKS");
            // The rows hang from the body's top edge: the first spans -220 to -390 with its centre
            // at -305, and the fifth ends at -1070, inside the 1100 high body. A sixth would end
            // at -1240, below it.
            float y = -220.0f;
            for (const HelpLine& line : kLines) {
                ui::Node text = ui::Node(body, line.key)
                                    .Rect({0.5f, 1.0f}, {kInfoWidth - 80.0f, kInfoLineHeight}, {0.0f, y - kInfoLineHeight / 2.0f})
                                    .Text(line.text, kInfoLineFont)
                                    .Clickless();
                LocalisedLabel(text.text(), line.key, line.text);
                y -= kInfoLineHeight;
            }
            // Moved in by half its size from the top right corner, so the button lies wholly
            // inside the body.
            popup->btnClose = ui::Node(body, "BtnClose")
                                  .Rect({1.0f, 1.0f}, {kInfoCloseSize, kInfoCloseSize}, {-kInfoCloseSize / 2.0f, -kInfoCloseSize / 2.0f})
                                  .Image("btn_close")
                                  .Button()
                                  .button();
            return root.go();
        }};
}
