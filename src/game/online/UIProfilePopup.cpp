/*
 * Edits two drafts, playerName and selectAvatar, against the stored profile. Template builds the
 * object tree and fills the references, Initialize wires the listeners and makes the cells, and
 * each Show reloads the drafts from the stored data. OnNameChanged and OnSelectAvatar change only
 * the drafts and the picture; SavePlayerName compares them with the stored values and writes what
 * differs. OnUnlockAvatar is the exception: it writes to the inventory at once.
 */
#include "online/UIProfilePopup.h"

#include <utility>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/ItemData.h"
#include "core/ItemType.h"
#include "economy/PopUpNewItem.h"
#include "economy/UIAvatarItemButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "online/DataUser.h"
#include "ui/ButtonLook.h"
#include "ui/InputFieldNoDiacritics.h"
#include "ui/UIManager.h"

// Read from the data manager on every call and never kept here, so the answer changes as soon as
// another avatar is equipped, even from outside this popup.
int UIProfilePopup::currentID() { return DataManager::GET_ID_ITEM_USING(ItemType::Avatar, kDefaultAvatarId); }

void UIProfilePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listeners hold a Ref and look the popup up at each call, so one that fires when the
    // popup is gone does nothing.
    engine::Ref<UIProfilePopup> self(this);
    if (engine::Button* button = closeButton.get())
        button->onClick.AddListener([self] {
            if (UIProfilePopup* popup = self.get()) popup->OnClickClose();
        });
    if (engine::InputField* field = nameField.get())
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (UIProfilePopup* popup = self.get()) popup->OnNameChanged(text);
        });
    if (engine::Button* button = applyNameButton.get())
        button->onClick.AddListener([self] {
            if (UIProfilePopup* popup = self.get()) popup->SavePlayerName();
        });

    listButton.clear();
    // The check comes after the wiring, so closing and renaming still work without a table.
    if (!avatarContainer) {
        engine::Log::Warning("UIProfilePopup: no avatar table; the popup offers no avatars");
        return;
    }
    // Without a holder the cells go directly under the popup itself.
    engine::Transform* parent = holder ? holder->transform() : transform();
    for (const std::shared_ptr<Vornic::ItemObjectSO>& entry : avatarContainer->container) {
        auto* cell = engine::Instantiate<UIAvatarItemButton>(avatarButtonPrefab, parent);
        if (!cell) {
            engine::Log::Error("UIProfilePopup: the avatar cell template has no avatar cell");
            // Every entry uses the same template, so the next ones would fail in the same way; the
            // loop ends here.
            return;
        }
        // An entry that is not an avatar casts to null. Its cell is still made, which is one
        // reason the select and unlock methods check for null.
        cell->Initialize(this, std::dynamic_pointer_cast<Vornic::ItemAvatarObjectSO>(entry));
        listButton.emplace_back(cell);
    }
}

void UIProfilePopup::Show(std::function<void()> onClose) {
    // The base shows the popup first; the drafts are then reset, so edits dropped by an earlier
    // close do not come back.
    PopupUI::Show(std::move(onClose));
    DataManager* data = DataManager::Instance();
    const std::shared_ptr<DataUser> user = data->DataUserManager ? data->DataUserManager->GetDataUser() : nullptr;
    // Without a user record the draft starts empty.
    playerName = user ? user->name : std::string();
    selectAvatar = currentID();
    // Filled without notifying: playerName already holds this text, and OnNameChanged is meant for
    // the player's typing.
    if (engine::InputField* field = nameField.get()) field->SetTextWithoutNotify(playerName);
    RefreshAvatarUsing();
    RefreshButtons(currentID());
}

void UIProfilePopup::OnNameChanged(const std::string& text) {
    // Clearing the box leaves the last non-empty text as the draft: with "Ann" in it, selecting
    // all and deleting keeps "Ann" as the name that apply compares.
    if (!text.empty()) playerName = text;
}

void UIProfilePopup::SavePlayerName() {
    DataManager* data = DataManager::Instance();
    const std::shared_ptr<DataUser> me = data->GetMyInfo();
    // Only a real difference is sent, so apply with an untouched name makes no rename. Without a
    // record the name is skipped, but the avatar below is still handled.
    if (me && playerName != me->name) data->ChangeUserName(playerName);
    // With avatar 3 equipped and 5 previewed this equips 5; with 3 previewed it writes nothing.
    if (selectAvatar != currentID()) data->SET_ID_ITEM_USING(ItemType::Avatar, selectAvatar);
    Hide();
}

void UIProfilePopup::OnSelectAvatar(const std::shared_ptr<Vornic::ItemAvatarObjectSO>& avatar) {
    if (!avatar) return;
    if (engine::Image* preview = avatarImage.get()) preview->set_sprite(avatar->icon);
    selectAvatar = avatar->ID;
    // The tick follows the preview here, not currentID(), since nothing is equipped until apply.
    RefreshButtons(selectAvatar);
}

// The grant comes before the announcement, so the player owns the avatar even when the
// announcement cannot be shown.
void UIProfilePopup::OnUnlockAvatar(const std::shared_ptr<Vornic::ItemAvatarObjectSO>& avatar) {
    if (!avatar) return;
    ItemData item(avatar->itemType, avatar->ID);
    item.quantity = 1;
    DataManager::Instance()->ModifyItemData(item);
    // Moves the tick back to the equipped avatar; buying does not equip.
    RefreshButtons(currentID());

    engine::Ref<UIProfilePopup> self(this);
    // Back from the announcement the popup shows the equipped avatar again,
    // and apply keeps it: the new item's use button may have just equipped
    // the new avatar, and an earlier preview would otherwise replace it.
    auto backToEquipped = [self] {
        UIProfilePopup* popup = self.get();
        if (!popup) return;
        popup->RefreshAvatarUsing();
        // Say 2 is equipped, 5 previewed and 7 just bought. If 7 was equipped from the
        // announcement, the draft becomes 7; otherwise it returns to 2. Either way it equals the
        // equipped avatar, so apply writes no avatar until another cell is chosen.
        popup->selectAvatar = currentID();
        popup->RefreshButtons(popup->selectAvatar);
    };
    UIManager* manager = uiManager ? uiManager.get() : UIManager::Instance();
    if (PopUpNewItem* announcement = manager->ShowPopup<PopUpNewItem>(backToEquipped)) {
        announcement->SetInformation(avatar);
    } else {
        engine::Log::Warning("UIProfilePopup: the new-item popup is not loaded; the avatar is granted unannounced");
        // Nothing will close and run the callback in this case, so it is run by hand and the popup
        // ends in the same state.
        backToEquipped();
    }
}

void UIProfilePopup::RefreshAvatarUsing() { ShowAvatar(currentID()); }

// Goes over every cell, so the old tick is cleared in the same pass that sets the new one. An id
// that no cell has clears them all.
void UIProfilePopup::RefreshButtons(int chosenId) {
    for (const engine::Ref<UIAvatarItemButton>& ref : listButton)
        if (UIAvatarItemButton* cell = ref.get()) cell->Refresh(cell->ID() == chosenId);
}

// Changes the picture only, not selectAvatar. An id missing from the table leaves the previous
// picture in place.
void UIProfilePopup::ShowAvatar(int id) {
    engine::Image* preview = avatarImage.get();
    if (!preview || !avatarContainer) return;
    if (const auto avatar = avatarContainer->GetItemObject<Vornic::ItemAvatarObjectSO>(id, ItemType::Avatar))
        preview->set_sprite(avatar->icon);
}

// --- the popup's template ----------------------------------------------------

namespace profile_popup_layout {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kPanelWidth = 960.0f;
// The blocks are placed by hand. Measured down from the panel's top: title 20 to 150, preview 150
// to 410, name box 460 to 570, cells 640 to 1280, apply button 1320 to 1460. A change to one
// height means moving the blocks below it.
constexpr float kPanelHeight = 1500.0f;
constexpr float kPreviewSize = 260.0f;
constexpr float kFieldWidth = 620.0f;
constexpr float kFieldHeight = 110.0f;
// A name fits the ranking rows and the home tab.
constexpr int kNameCharacterLimit = 16;
constexpr float kCellSize = 190.0f;
constexpr float kCellGap = 24.0f;
constexpr int kCellsPerRow = 4;
constexpr float kTickSize = 64.0f;
constexpr float kBuyHeight = 64.0f;
constexpr float kPaymentIconSize = 48.0f;
constexpr float kButtonWidth = 360.0f;
constexpr float kButtonHeight = 140.0f;
constexpr float kCloseSize = 110.0f;
constexpr int kTitleFont = 64;
constexpr int kFieldFont = 50;
constexpr int kPriceFont = 36;
constexpr int kButtonFont = 52;
// The dim behind the panel lets the menu show through faintly.
constexpr float kDimAlpha = 0.7f;

// The prefab is a name and a function that builds one cell under the given parent. The references
// set on the cell component here are what it works with later.
engine::Prefab AvatarCellTemplate() {
    return engine::Prefab{
        "UIAvatarItemButton", [](engine::Transform* parent) {
            ui::Node root(parent, "UIAvatarItemButton");
            root.Rect({0.5f, 0.5f}, {kCellSize, kCellSize}).Image("frame_white", {1.0f, 1.0f, 1.0f, 0.35f}).Button();
            auto* cell = root.go()->AddComponent<UIAvatarItemButton>();
            cell->selectButton = root.button();
            cell->icon = ui::Node(root, "Icon").Stretch({12, 12, 12, 12}).Image().image();
            // Offsetting by half the size, 32 units each way, keeps the whole tick inside the
            // cell's top right corner.
            cell->objTick = ui::Node(root, "Tick")
                                .Rect({1.0f, 1.0f}, {kTickSize, kTickSize}, {-kTickSize / 2.0f, -kTickSize / 2.0f})
                                .Image("icon_tick_green")
                                .Active(false)
                                .go();
            // Anchored along the bottom edge, so the zero width means exactly as wide as the cell.
            // It starts hidden, like the tick.
            ui::Node buy = ui::Node(root, "BtnBuy")
                               .Anchors({0.0f, 0.0f}, {1.0f, 0.0f})
                               .Pivot({0.5f, 0.0f})
                               .Size({0.0f, kBuyHeight})
                               .Image("btn_green")
                               .Button()
                               .Active(false);
            cell->buyButton = buy.button();
            cell->iconPaymentImg = ui::Node(buy, "IconPayment")
                                       .Rect({0.0f, 0.5f}, {kPaymentIconSize, kPaymentIconSize},
                                             {kPaymentIconSize / 2.0f + 6.0f, 0.0f})
                                       .Image("icon_gold")
                                       .image();
            // The icon covers 6 to 54 units from the left (centre at 24 + 6, 24 to each side), so
            // the text starts at 48 + 8 = 56 to clear it.
            cell->priceText = ui::Node(buy, "TxtPrice")
                                  .Stretch({static_cast<int>(kPaymentIconSize) + 8, 0, 4, 0})
                                  .Text("", kPriceFont)
                                  .text();
            cell->paymentIconSprs = {engine::Sprite{"icon_gold"}, engine::Sprite{"icon_ads"}};
            return root.go();
        }};
}

} // namespace profile_popup_layout

engine::Prefab UIProfilePopup::Template() {
    using namespace profile_popup_layout;
    // The function runs when a popup is made, not when the template is, so the data manager's
    // table is looked up at that moment.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
            auto* popup = root.go()->AddComponent<UIProfilePopup>();
            popup->isCache = true;
            // The scene's avatar table.
            if (DataManager* data = DataManager::Instance()) popup->avatarContainer = data->avatarContainer;
            // Initialize reads this and the table, so both have to be set while the popup is being
            // built.
            popup->avatarButtonPrefab = AvatarCellTemplate();

            ui::Node body =
                ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node(body, "Title")
                .Rect({0.5f, 1.0f}, {kPanelWidth, 130.0f}, {0.0f, -85.0f})
                .Text("PROFILE", kTitleFont);
            // The centre sits 55 + 20 = 75 units in from the corner, which leaves a margin of 20
            // on both sides.
            ui::Node close = ui::Node(body, "BtnClose")
                                 .Rect({1.0f, 1.0f}, {kCloseSize, kCloseSize},
                                       {-kCloseSize / 2.0f - 20.0f, -kCloseSize / 2.0f - 20.0f})
                                 .Image("btn_close_red")
                                 .Button();
            ui::Node(close, "Txt").Stretch().Text("X", kButtonFont);
            popup->closeButton = close.button();

            // The sprite named here is only a start; Show replaces it with the equipped avatar's
            // icon when the table has one.
            popup->avatarImage = ui::Node(body, "AvatarPreview")
                                     .Rect({0.5f, 1.0f}, {kPreviewSize, kPreviewSize},
                                           {0.0f, -150.0f - kPreviewSize / 2.0f})
                                     .Image("avatar_1")
                                     .image();

            ui::Node field = ui::Node(body, "NameField")
                                 .Rect({0.5f, 1.0f}, {kFieldWidth, kFieldHeight}, {0.0f, -460.0f - kFieldHeight / 2.0f})
                                 .Image("bg_input_white", {1.0f, 1.0f, 1.0f, 0.25f});
            auto* input = field.go()->AddComponent<engine::InputField>();
            input->set_characterLimit(kNameCharacterLimit);
            input->textComponent = ui::Node(field, "Txt").Stretch({20, 0, 20, 0}).Text("", kFieldFont).text();
            input->placeholder = ui::Node(field, "Placeholder")
                                     .Stretch({20, 0, 20, 0})
                                     .Text("Your name", kFieldFont, engine::TextAnchor::MiddleCenter,
                                           {1.0f, 1.0f, 1.0f, 0.5f})
                                     .text();
            popup->nameField = input;
            // Names are kept without accents and spaces.
            field.go()->AddComponent<InputFieldNoDiacritics>()->inputField = input;

            // 4 x 190 + 3 x 24 = 832 units, just wide enough for four cells and inside the 960 of
            // the panel.
            const float gridWidth = kCellsPerRow * kCellSize + (kCellsPerRow - 1) * kCellGap;
            // The 640 units of height take three rows, 3 x 190 + 2 x 24 = 618, which is twelve
            // avatars.
            ui::Node cells = ui::Node(body, "Holder").Rect({0.5f, 1.0f}, {gridWidth, 640.0f}, {0.0f, -640.0f - 320.0f});
            auto* grid = cells.go()->AddComponent<engine::GridLayoutGroup>();
            grid->set_cellSize({kCellSize, kCellSize});
            grid->set_spacing({kCellGap, kCellGap});
            grid->set_childAlignment(engine::TextAnchor::UpperCenter);
            // Initialize puts the cells under this rect, where the grid arranges them.
            popup->holder = cells.rect();

            ui::Node apply = ui::Node(body, "BtnApply")
                                 .Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight},
                                       {0.0f, 40.0f + kButtonHeight / 2.0f})
                                 .Image("btn_green")
                                 .Button();
            ButtonLook::IconBeside(apply, "icon_tick_white", ui::Node(apply, "Txt").Stretch().Text("APPLY", kButtonFont).text());
            popup->applyNameButton = apply.button();
            return root.go();
        }};
}
