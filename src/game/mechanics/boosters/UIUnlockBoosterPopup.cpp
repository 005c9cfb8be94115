/*
 * Hands the player a free reward, either one ticket or two of a booster, and adds it to the
 * player's data when the claim button is tapped. SetInfoFreeTicket or SetInfo picks the form,
 * fills the widgets and arms rewardReady_; the matching claim method checks that flag, clears it,
 * pays and hides the popup. itemBooster doubles as the mark of the form: null means ticket, set
 * means booster. Hide disarms the reward, so a form has to be set again before the next showing
 * can pay.
 */
#include "mechanics/boosters/UIUnlockBoosterPopup.h"

#include <string>
#include <utility>

#include "core/DB_SpriteResourceSO.h"
#include "core/DataManager.h"
#include "core/ItemType.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"

void UIUnlockBoosterPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // Both listeners copy this Ref and test it on each tap, so they never call into a popup that
    // no longer exists.
    engine::Ref<UIUnlockBoosterPopup> self(this);
    if (engine::Button* claim = claimButton.get())
        claim->onClick.AddListener([self] {
            if (UIUnlockBoosterPopup* popup = self.get()) popup->Claim();
        });
    if (engine::Button* ticket = btnClaimFreeTicket.get())
        ticket->onClick.AddListener([self] {
            if (UIUnlockBoosterPopup* popup = self.get()) popup->ClaimFreeTicket();
        });
}

// Runs the base showing first, then grows the holder from nothing to full size over kGrowSeconds.
// The form is not touched here, so the reward comes from whichever SetInfo call was made since the
// last Hide.
void UIUnlockBoosterPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::RectTransform* rect = holder.get()) {
        // The scale has to go back to zero first: an earlier showing left it at 1, and a tween
        // from 1 to 1 would show no growth.
        rect->set_localScale(glm::vec3(0.0f));
        engine::DOScale(rect, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutQuart).SetId(this);
    }
}

void UIUnlockBoosterPopup::Hide() {
    // Drops a reward that was not claimed, before the base starts closing. A tap on the claim
    // button after this point finds the flag down and pays nothing.
    rewardReady_ = false;
    PopupUI::Hide();
}

void UIUnlockBoosterPopup::SetInfoFreeTicket() {
    // Clearing the booster is what marks the ticket form: ClaimFreeTicket refuses to pay while one
    // is set, and Claim refuses without one. A booster left from an earlier showing would block
    // the ticket.
    itemBooster = nullptr;
    rewardReady_ = true;
    if (engine::Text* text = amountText.get()) UIExtention::SetValue(text, "X1");
    if (engine::Image* icon = iconImage.get()) {
        const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance();
        // A missing table and a table whose sprite has no name end the same way, with an empty
        // sprite name that the next step replaces by kTicketIcon.
        engine::Sprite ticket = table ? table->GetIcon(zentrik::sdk::RES_type::Ticket) : engine::Sprite();
        // Without the resource table the ticket keeps the counters' icon.
        icon->set_sprite(ticket.name.empty() ? engine::Sprite(kTicketIcon) : ticket);
    }
    if (engine::Text* text = titleText.get()) UIExtention::SetValue(text, "TICKET");
    if (engine::Text* text = descText.get())
        UIExtention::SetText(text, "_ticket_decs", zentrik::sdk::StateCapText::FirstCap);
    // The two claim buttons sit on the same spot of the panel, so each form must switch its own on
    // and the other off. Setting just one could leave both active from an earlier form.
    if (engine::Button* ticket = btnClaimFreeTicket.get()) ticket->gameObject()->SetActive(true);
    if (engine::Button* claim = claimButton.get()) claim->gameObject()->SetActive(false);
}

void UIUnlockBoosterPopup::SetInfo(std::shared_ptr<const Vornic::ItemBoosterSO> booster) {
    itemBooster = std::move(booster);
    // A null booster leaves the reward unarmed: the icon, title and description keep their old
    // content, and a tap on claim returns without paying.
    rewardReady_ = itemBooster != nullptr;
    // The label is built from the same constant that Claim adds, so "X2" on screen and the amount
    // paid cannot drift apart.
    if (engine::Text* text = amountText.get()) UIExtention::SetValue(text, "X" + std::to_string(kBoosterReward));
    if (itemBooster) {
        if (engine::Image* icon = iconImage.get()) icon->set_sprite(itemBooster->icon);
        if (engine::Text* text = titleText.get()) UIExtention::SetValue(text, itemBooster->Name);
        if (engine::Text* text = descText.get())
            UIExtention::SetText(text, itemBooster->decs, zentrik::sdk::StateCapText::FirstCap);
    }
    if (engine::Button* claim = claimButton.get()) claim->gameObject()->SetActive(true);
    if (engine::Button* ticket = btnClaimFreeTicket.get()) ticket->gameObject()->SetActive(false);
}

// Pays the ticket form. It needs the data manager, an armed reward and no booster set; if one of
// these fails it returns with nothing changed and the popup still open.
void UIUnlockBoosterPopup::ClaimFreeTicket() {
    DataManager* data = DataManager::Instance();
    // A second tap while the popup fades out grants nothing more.
    if (!data || !rewardReady_ || itemBooster) return;
    // Disarmed before the payment, so a second call that arrives during AddTicket or the closing
    // is turned away by the check above.
    rewardReady_ = false;
    data->AddTicket(1, "claim_tutorial_ticket", 0.0f, true);
    // Records that the free ticket has been taken. Here the flag is just written; what stops a
    // double payment within one showing is rewardReady_.
    DataManager::IsClaimFreeTicket(true);
    Hide();
}

// Pays the booster form, with the same guard as the ticket form except that a booster must be set.
void UIUnlockBoosterPopup::Claim() {
    DataManager* data = DataManager::Instance();
    if (!data || !rewardReady_ || !itemBooster) return;
    rewardReady_ = false;
    // This is a local copy of the player's entry for the booster, so the new quantity counts only
    // once ModifyItemData has written it back. A player holding 3 ends up with 3 + 2 = 5.
    ItemData line = data->GetItemData(ItemType::Booster, itemBooster->ID);
    line.quantity += kBoosterReward;
    data->ModifyItemData(line);
    Hide();
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kUnlockPanelWidth = 820.0f;
constexpr float kUnlockPanelHeight = 880.0f;
constexpr float kUnlockButtonWidth = 420.0f;
constexpr float kUnlockButtonHeight = 150.0f;

} // namespace

// Builds the widget tree and stores each widget the methods need in its Ref field. Titles, amount
// and description start empty, because the SetInfo methods write them.
engine::Prefab UIUnlockBoosterPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(StaticTypeName()));
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.6f});
                              auto* popup = root.go()->AddComponent<UIUnlockBoosterPopup>();
                              ui::Node body = ui::Node(root, "Holder")
                                                  .Rect({0.5f, 0.5f}, {kUnlockPanelWidth, kUnlockPanelHeight})
                                                  .Image("bg_popup");
                              // The panel serves as both holder and mainPopUp, so the grow-in of
                              // Show scales the whole panel with its contents, while the dimmed
                              // root behind it keeps its size.
                              popup->holder = body.rect();
                              popup->mainPopUp = body.rect();
                              popup->backgroundImage = body.image();
                              popup->titleText = ui::Node(body, "TxtTitle")
                                                     .Rect({0.5f, 1.0f}, {kUnlockPanelWidth, 140.0f}, {0.0f, -90.0f})
                                                     .Text("", 64)
                                                     .text();
                              ui::Node icon = ui::Node(body, "Icon")
                                                  .Rect({0.5f, 0.5f}, {240.0f, 240.0f}, {0.0f, 130.0f})
                                                  .Image("icon_booster");
                              popup->iconImage = icon.image();
                              // The amount is a child of the icon, so it moves and scales together
                              // with it.
                              popup->amountText = ui::Node(icon, "TxtAmount")
                                                      .Rect({1.0f, 0.0f}, {140.0f, 80.0f}, {0.0f, 10.0f})
                                                      .Text("", 52)
                                                      .text();
                              popup->descText = ui::Node(body, "TxtDesc")
                                                    .Rect({0.5f, 0.5f}, {kUnlockPanelWidth - 80.0f, 120.0f}, {0.0f, -70.0f})
                                                    .Text("", 36)
                                                    .text();
                              ui::Node claim = ui::Node(body, "BtnClaim")
                                                   .Rect({0.5f, 0.0f}, {kUnlockButtonWidth, kUnlockButtonHeight}, {0.0f, 130.0f})
                                                   .Image("btn_green")
                                                   .Button();
                              popup->claimButton = claim.button();
                              ButtonLook::IconBeside(claim, "icon_tick_white", ui::Node(claim, "TxtClaim").Stretch().Text("Claim", 52).text());
                              // Same place and size as BtnClaim, and inactive from the start, so a
                              // freshly built popup shows one claim button until a form chooses.
                              ui::Node ticket = ui::Node(body, "BtnClaimFreeTicket")
                                                    .Rect({0.5f, 0.0f}, {kUnlockButtonWidth, kUnlockButtonHeight}, {0.0f, 130.0f})
                                                    .Image("btn_green")
                                                    .Button()
                                                    .Active(false);
                              popup->btnClaimFreeTicket = ticket.button();
                              ButtonLook::IconBeside(ticket, "icon_ticket", ui::Node(ticket, "TxtClaim").Stretch().Text("Claim", 52).text());
                              return root.go();
                          }};
}

void UIUnlockBoosterPopup::RegisterTemplate() {
    // Looks the type name up first, so calling this more than once registers the prefab a single
    // time.
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
