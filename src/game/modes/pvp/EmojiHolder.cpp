/*
 * Fills a list of emoji buttons from one template and ties each to its sprite and index, so a
 * click reports which emoji was chosen.
 */
#include "modes/pvp/EmojiHolder.h"

#include "core/MasterHelper.h"
#include "engine/ui/UiBuilder.h"

namespace {
// The side of an emoji button (canvas units).
constexpr float kEmojiButtonSize = 110.0f;
} // namespace

void EmojiHolder::Initialize(const std::vector<engine::Sprite>& sprites, std::function<void(int)> onClick) {
    master::MasterHelper::InitListObj<Emoji>(
        static_cast<int>(sprites.size()), emojiPrefab, &emojiList, holder.get(),
        [&sprites, onClick](Emoji* emoji, int index) {
            emoji->gameObject()->SetActive(true);
            if (engine::Image* image = emoji->img.get()) image->set_sprite(sprites[static_cast<std::size_t>(index)]);
            if (engine::Button* button = emoji->btn.get()) {
                // Old listeners go first, so a button that is set up again calls back once per
                // click.
                button->onClick.RemoveAllListeners();
                // The callback and the index are copied, because the click comes after Initialize
                // has returned.
                button->onClick.AddListener([onClick, index] {
                    if (onClick) onClick(index);
                });
            }
        });
}

engine::Prefab EmojiHolder::EmojiTemplate() {
    return engine::Prefab{"Emoji", [](engine::Transform* parent) {
        namespace ui = engine::ui;
        ui::Node root = ui::Node(parent, "Emoji").Rect({0.5f, 0.5f}, {kEmojiButtonSize, kEmojiButtonSize});
        auto* emoji = root.go()->AddComponent<Emoji>();
        ui::Node button = ui::Node(root, "Btn").Stretch().Image("").Button();
        // One node carries both the picture and the button, so both refs point at the same object.
        emoji->btn = button.button();
        emoji->img = button.image();
        return root.go();
    }};
}
