#pragma once
// The player's profile popup, opened from the home tab's avatar: the name
// box, the preview of the avatar, one cell per avatar of the avatar table
// and the apply button. Nothing is written until apply: it saves a changed
// name to the player's server record and equips the previewed avatar, then
// closes; the close button drops both. Buying an avatar (in its cell) grants
// it at once and announces it with the new-item popup.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ItemAvatarObjectSO.h"
#include "core/ItemObjectContainerSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupUI.h"

class UIAvatarItemButton;

class UIProfilePopup : public PopupUI {
    COMPONENT(, UIProfilePopup)
public:
    // The avatar a player wears before choosing one.
    static constexpr int kDefaultAvatarId = 1;

    // --- template references ---
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::Button> applyNameButton;
    // The preview of the avatar.
    engine::Ref<engine::Image> avatarImage;
    // One avatar cell; its root carries the UIAvatarItemButton.
    engine::Prefab avatarButtonPrefab;
    // Where the cells go.
    engine::Ref<engine::RectTransform> holder;
    std::shared_ptr<Vornic::ItemObjectContainerSO> avatarContainer;

    // --- run-time ---
    // The cells, in the table's order.
    std::vector<engine::Ref<UIAvatarItemButton>> listButton;
    // The name being edited.
    std::string playerName;
    // The avatar being previewed.
    std::int32_t selectAvatar = kDefaultAvatarId;

    // The equipped avatar.
    static int currentID();

    // Wires the buttons and the name box and makes one cell per table entry.
    void Initialize(UIManager* manager) override;
    // Shows the stored name, the equipped avatar and the cells' ticks.
    void Show(std::function<void()> onClose) override;

    // The name box changed: a non-empty text is the name being edited.
    void OnNameChanged(const std::string& text);
    // Writes a changed name and a changed avatar, then closes.
    void SavePlayerName();
    // Previews an unlocked avatar.
    void OnSelectAvatar(const std::shared_ptr<Vornic::ItemAvatarObjectSO>& avatar);
    // Grants a paid-for avatar at once and announces it.
    void OnUnlockAvatar(const std::shared_ptr<Vornic::ItemAvatarObjectSO>& avatar);
    // The preview shows the equipped avatar.
    void RefreshAvatarUsing();

    // The popup's template: registered under the popup's class name.
    static engine::Prefab Template();

private:
    void RefreshButtons(int chosenId);
    void ShowAvatar(int id);
};
