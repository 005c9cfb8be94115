/*
 * Announces one item and lets the player keep it for later or equip it at once. SetInformation
 * stores the item and fills the picture, header and frame; OnUse later reads that stored item,
 * equips it through DataManager and then closes by way of OnContinue. Initialize wires the two
 * buttons to those handlers. Template builds the whole hierarchy in code and assigns the
 * references that the other methods test for null before use.
 */
#include "economy/PopUpNewItem.h"

#include <cctype>
#include <utility>

#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/UiBuilder.h"
#include "ui/ButtonLook.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"

std::string PopUpNewItem::Header(const Vornic::ItemObjectSO& item) {
    std::string kind(engine::EnumToString(item.itemType));
    // The cast to unsigned char matters, because std::toupper has undefined behaviour for negative
    // char values. A kind named BackGround gives "NEW BACKGROUND UNLOCKED".
    for (char& c : kind) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "NEW " + kind + " UNLOCKED";
}

void PopUpNewItem::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listeners capture a Ref and test it on each click, so a null reference is skipped rather
    // than dereferenced.
    engine::Ref<PopUpNewItem> self(this);
    if (engine::Button* button = btnContinue.get())
        button->onClick.AddListener([self] {
            if (PopUpNewItem* popup = self.get()) popup->OnContinue();
        });
    if (engine::Button* button = btnUse.get())
        button->onClick.AddListener([self] {
            if (PopUpNewItem* popup = self.get()) popup->OnUse();
        });
}

void PopUpNewItem::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::ParticleSystem* fx = fxSparkle.get()) fx->Play();
}

PopUpNewItem* PopUpNewItem::SetInformation(const std::shared_ptr<Vornic::ItemObjectSO>& item) {
    // Stored before the null check, so a null item also replaces the previous one and OnUse cannot
    // equip a stale item. The picture, header and frame then keep what they showed.
    itemObject = item;
    if (!item) {
        engine::Log::Warning("PopUpNewItem: no item to announce");
        return this;
    }
    if (engine::Image* image = imgItem.get()) image->set_sprite(item->icon);
    UIExtention::SetValue(txtHeader.get(), Header(*item));
    // Written both ways, not just switched on, since an earlier item may have left the frame
    // visible.
    if (engine::GameObject* box = frame.get()) box->SetActive(item->itemType == ItemType::BackGround);
    return this;
}

// Call this after SetInformation, which writes its own header into the same text and would replace
// the title.
PopUpNewItem* PopUpNewItem::SetTitle(const std::string& text) {
    UIExtention::SetValue(txtHeader.get(), text);
    return this;
}

void PopUpNewItem::OnContinue() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayOneShot(std::string_view(AUDIO_CLIP_NAME::SFX_UI_Button_Click));
    Hide();
}

void PopUpNewItem::OnUse() {
    // Equipping is skipped when there is no item or no DataManager, but the popup still closes.
    if (itemObject)
        if (DataManager* data = DataManager::Instance()) data->SET_ID_ITEM_USING(itemObject->itemType, itemObject->ID);
    OnContinue();
}

// --- the popup's template ----------------------------------------------------

namespace new_item_popup_layout {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kPanelWidth = 860.0f;
constexpr float kPanelHeight = 1000.0f;
constexpr float kPictureSize = 420.0f;
// 50 units larger than the picture and centred on the same point, so a border of 25 units shows on
// each side.
constexpr float kFrameSize = 470.0f;
constexpr float kButtonWidth = 340.0f;
constexpr float kButtonHeight = 140.0f;
constexpr float kButtonGap = 40.0f;
constexpr int kHeaderFont = 60;
constexpr int kButtonFont = 52;
// The dim behind the panel lets the menu show through faintly.
constexpr float kDimAlpha = 0.7f;

} // namespace new_item_popup_layout

engine::Prefab PopUpNewItem::Template() {
    using namespace new_item_popup_layout;
    // The type name serves as both the prefab's name and the root object's name.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
            auto* popup = root.go()->AddComponent<PopUpNewItem>();
            popup->isCache = true;
            ui::Node body =
                ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            popup->txtHeader = ui::Node(body, "TxtHeader")
                                   .Rect({0.5f, 1.0f}, {kPanelWidth, 140.0f}, {0.0f, -100.0f})
                                   .Text("", kHeaderFont)
                                   .text();
            ui::Node sparkle = ui::Node(body, "FxSparkle").Rect({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 60.0f});
            popup->fxSparkle = sparkle.go()->AddComponent<engine::ParticleSystem>();
            // Starts hidden; SetInformation turns it on for a background.
            popup->frame = ui::Node(body, "Frame")
                               .Rect({0.5f, 0.5f}, {kFrameSize, kFrameSize}, {0.0f, 60.0f})
                               .Image("frame_white")
                               .Active(false)
                               .go();
            popup->imgItem = ui::Node(body, "ImgItem")
                                 .Rect({0.5f, 0.5f}, {kPictureSize, kPictureSize}, {0.0f, 60.0f})
                                 .Image()
                                 .image();
            // Half of one button plus one gap: (340 + 40) / 2 = 190. The buttons sit at +190 and
            // -190, 380 apart, which is one button width plus the 40 unit gap.
            const float x = (kButtonWidth + kButtonGap) / 2.0f;
            ui::Node use = ui::Node(body, "BtnUse")
                               .Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {x, 140.0f})
                               .Image("btn_green")
                               .Button();
            ButtonLook::IconLabel(use, "icon_tick_white", "_use", "Use", kButtonFont);
            popup->btnUse = use.button();
            ui::Node next = ui::Node(body, "BtnContinue")
                                .Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {-x, 140.0f})
                                .Image("btn_blue")
                                .Button();
            ButtonLook::IconLabel(next, "icon_arrow", "_continue", "Continue", kButtonFont);
            popup->btnContinue = next.button();
            return root.go();
        }};
}
