/*
 * Builds the battle pass's screen, popups, win bar and key overlay in code, as node trees whose
 * parts are assigned to the fields of their components. The templates are prefabs holding a
 * builder function, so their nodes come into being when that function runs with a parent. The
 * screen and both popups hold one prefab per season look, made by function templates that differ
 * in the skin class. Sibling order matters throughout: later children are drawn over earlier ones,
 * and marks that lie over buttons take no taps.
 */
#include "meta/BattlePassTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/GameScene.h"
#include "meta/BattlePassKey.h"
#include "meta/GiftBattlePassContainer.h"
#include "meta/PopupJoinBattlePass.h"
#include "meta/UIBattlePass.h"
#include "meta/UIUnlockBattlePass.h"
#include "meta/VisualUnlockBattlePassDefault.h"
#include "meta/VisualUnlockBattlePassHalloween.h"
#include "meta/VisualUnlockBattlePassNoel.h"
#include "meta/VisualBattlePassNormal.h"
#include "meta/VisualBattlePassWin.h"
#include "meta/VisualClaimKeyBattlePass.h"
#include "meta/VisualGiftBattlePassNormal.h"
#include "meta/VisualJoinBattlePassHalloween.h"
#include "meta/VisualJoinBattlePassNoel.h"
#include "meta/VisualUIBattlePassDefault.h"
#include "meta/VisualUIBattlePassHalloween.h"
#include "meta/VisualUIBattlePassNoel.h"
#include "ui/KeySpriteChange.h"
#include "ui/ListResUI.h"
#include "ui/UIImage.h"

namespace ui = engine::ui;

namespace battle_pass_templates {
namespace {

// The body of the full pass screen; the two popups use their own 900 x 1100 panel.
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 1700.0f;
// A gift view is kGiftSize + kClaimHeight = 190 + 56 = 246 high, which leaves 14 units of a row.
// Raising either of those needs a higher row as well.
constexpr float kRowHeight = 260.0f;
constexpr float kRowSpace = 16.0f;
constexpr int kListTopInset = 10;
constexpr float kGiftSize = 190.0f;
// The claim button's strip under a gift picture.
constexpr float kClaimHeight = 56.0f;
constexpr int kFont = 44;
constexpr int kSmallFont = 32;
// The key's look in a Halloween and a Christmas season.
constexpr const char* kKeyHalloween = "icon_key_halloween";
constexpr const char* kKeyNoel = "icon_key_noel";
// The pass's picture between the title and the line under it on its
// 900 x 1100 popups.
constexpr float kPassArtSize = 240.0f;
// A share of the panel's height: 0.72 of 1100 puts the picture's middle at 792, so its 240 units
// span 672 to 912. The title's box, 120 high around 980, begins at 920, just above it.
constexpr float kPassArtAt = 0.72f;
// The bank's poses (seconds); its opening lasts kBankOpenSeconds.
constexpr float kBankIdleSeconds = 1.0f;
// Becomes the duration of the opening clip, which the bank reads back to decide how long to wait
// before it offers its continue button.
constexpr float kBankOpenSeconds = 0.8f;

// What differs between the looks of the pass screen apart from the skin class. The name serves
// both as the prefab's name and as the name of its root node.
struct SkinLook {
    const char* name;
    const char* background;
    glm::vec4 tint;
};
// ScreenTemplate picks these by index and pairs them with the skin classes, so the order here must
// stay default, Halloween, Noel.
constexpr SkinLook kSkins[] = {{"VisualUIBattlePassDefault", "bg_battle_pass", {0.20f, 0.30f, 0.60f, 1.0f}},
                               {"VisualUIBattlePassHalloween", "bg_battle_pass_halloween", {0.45f, 0.20f, 0.05f, 1.0f}},
                               {"VisualUIBattlePassNoel", "bg_battle_pass_noel", {0.10f, 0.40f, 0.20f, 1.0f}}};

// Makes a dark back with a stretched fill inside it and returns the fill, because that is the
// image whose amount changes. Moving or hiding the bar as a whole means going to the fill's
// parent.
UIImage* FillBar(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    ui::Node back = ui::Node(parent, name).Rect(anchor, size, position).Image("bar_back", {0.1f, 0.1f, 0.1f, 1.0f});
    ui::Node fill = ui::Node(back, "Fill").Stretch();
    auto* image = fill.go()->AddComponent<UIImage>();
    image->set_sprite(engine::Sprite("bar_fill"));
    image->set_color({0.3f, 0.85f, 0.3f, 1.0f});
    image->set_raycastTarget(false);
    // Starts empty, so the bar shows no progress until its owner sets some.
    image->set_fillAmount(0.0f);
    return image;
}

// Makes an overlay that starts hidden, for its owner to switch on. Without a size it stretches
// over the whole parent and the anchor has no effect; with one, such as 48 x 48 at {1, 1}, it
// becomes a badge at the parent's top right corner.
engine::GameObject* Mark(ui::Node& parent, const std::string& name, const std::string& sprite, glm::vec4 color,
                         glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 size = {0.0f, 0.0f}) {
    ui::Node mark(parent, name);
    if (size.x > 0.0f)
        mark.Rect(anchor, size);
    else
        mark.Stretch();
    mark.Image(sprite, color).Active(false);
    // Marks such as the lock and the tick lie over buttons; as raycast targets they would swallow
    // the taps meant for what is beneath.
    mark.image()->set_raycastTarget(false);
    return mark.go();
}

// Builds one gift of a tier row: picture on top, claim button below, state marks over both. The
// marks come last so that they are drawn above the picture and the button.
VisualGiftBattlePassNormal* GiftView(ui::Node& row, const std::string& name, float x) {
    ui::Node view = ui::Node(row, name).Rect({0.5f, 0.5f}, {kGiftSize, kGiftSize + kClaimHeight}, {x, 0.0f}).Image("gift_frame");
    auto* gift = view.go()->AddComponent<VisualGiftBattlePassNormal>();
    // The picture is 170 units square with its middle 95 below the view's top, so it spans 10 to
    // 180 of the 246 units. The claim button, 48 high around 28 from the bottom, spans 194 to 242
    // from the top, so the two do not overlap and get separate taps.
    gift->visualGift = GiftPicture(view, "VisualGift", {0.5f, 1.0f}, {kGiftSize - 20.0f, kGiftSize - 20.0f},
                                   {0.0f, -kGiftSize / 2.0f});
    // The claim button under the picture (a gift box's picture opens its tooltip).
    ui::Node claim = ui::Node(view, "BtnClaim")
                         .Rect({0.5f, 0.0f}, {kGiftSize - 20.0f, kClaimHeight - 8.0f}, {0.0f, kClaimHeight / 2.0f})
                         .Image("btn_green")
                         .Button();
    ui::Node(claim, "Txt").Stretch().Text("Claim", kSmallFont);
    gift->btnClaim = claim.button();
    gift->objActive = Mark(view, "ObjActive", "gift_reached", {1.0f, 1.0f, 1.0f, 0.15f});
    gift->objCanClaim = Mark(view, "ObjCanClaim", "badge_red", {1.0f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f}, {48.0f, 48.0f});
    gift->objClaimed = Mark(view, "ObjClaimed", "icon_tick", {0.2f, 0.9f, 0.3f, 0.8f}, {0.5f, 0.5f}, {90.0f, 90.0f});
    gift->objLock = Mark(view, "ObjLock", "icon_lock", {0.0f, 0.0f, 0.0f, 0.55f});
    return gift;
}

// The template of one row of the tier list: the free gift on the left, the premium gift on the
// right and the tier's number and bar between them.
engine::Prefab TierRowTemplate() {
    return engine::Prefab{"GiftBattlePassContainer", [](engine::Transform* parent) {
                              ui::Node row(parent, "GiftBattlePassContainer");
                              // Anchored to both upper corners, the row takes its parent's width,
                              // and the 0 adds nothing to it. The top pivot makes its height
                              // extend downwards.
                              row.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, kRowHeight});
                              row.Image("row_battle_pass", {1.0f, 1.0f, 1.0f, 0.08f});
                              auto* container = row.go()->AddComponent<GiftBattlePassContainer>();
                              // The offsets of -300 and 300 match those of the Free and Premium
                              // labels in the screen's header; change them together or the columns
                              // lose their headings.
                              container->visualFree = GiftView(row, "VisualFree", -300.0f);
                              container->visualPremium = GiftView(row, "VisualPremium", 300.0f);
                              ui::Node progress = ui::Node(row, "Progress").Rect({0.5f, 0.5f}, {120.0f, kRowHeight});
                              auto* bar = progress.go()->AddComponent<BattlePassProgress>();
                              // The bar is as high as the row, so it fills the row from edge to
                              // edge behind the tier's number, which is created after it.
                              bar->imgFill = FillBar(progress, "Bar", {0.5f, 0.5f}, {24.0f, kRowHeight}, {0.0f, 0.0f});
                              bar->txt = ui::Node(progress, "Txt").Rect({0.5f, 0.5f}, {110.0f, 110.0f}).Image("badge_tier")
                                             .Text("1", kFont).text();
                              bar->objStar = Mark(progress, "ObjStar", "icon_star", {1.0f, 0.9f, 0.2f, 1.0f}, {0.5f, 1.0f},
                                                  {40.0f, 40.0f});
                              container->visualProgress = bar;
                              // These two are added after the gifts and the progress, so they tint
                              // the whole row, and as marks they leave the claim buttons below
                              // them usable.
                              container->objDeactive = Mark(row, "ObjDeactive", "", {0.0f, 0.0f, 0.0f, 0.35f});
                              container->objCurrent = Mark(row, "ObjCurrent", "frame_current", {1.0f, 0.85f, 0.2f, 0.35f});
                              // Switched off once built, so the row is not seen until something
                              // activates it.
                              row.go()->SetActive(false);
                              return row.go();
                          }};
}

// Makes the bank's skeleton data in code, new for each call. The animations carry the same name
// constants that the bank passes when it sets a pose, so a renamed pose stays in step on both
// sides.
std::shared_ptr<engine::SkeletonData> BankSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "battle_pass_bonus_bank";
    data->animations = {engine::Animation{BattlePassBonusBank::kIdleClosed, kBankIdleSeconds, {}},
                        engine::Animation{BattlePassBonusBank::kIdleClaim, kBankIdleSeconds, {}},
                        engine::Animation{BattlePassBonusBank::kIdleOpen, kBankIdleSeconds, {}},
                        engine::Animation{BattlePassBonusBank::kOpen, kBankOpenSeconds, {}}};
    data->skins = {"default"};
    return data;
}

// Takes two parents because the bank rests in the body, while its opening panel belongs to the
// root and can cover the entire screen, beyond the body's 1000 x 1700. The bank moves from one to
// the other during a claim.
BattlePassBonusBank* BonusBank(ui::Node& body, ui::Node& root) {
    ui::Node node = ui::Node(body, "BattlePassBonusBank").Rect({0.5f, 0.0f}, {300.0f, 220.0f}, {0.0f, 140.0f});
    auto* bank = node.go()->AddComponent<BattlePassBonusBank>();
    auto* skeleton = ui::Node(node, "Skeleton").Stretch().go()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataName = "battle_pass_bonus_bank";
    skeleton->set_skeletonData(BankSkeleton());
    // The skeleton is only a picture here; taps are left to the claim button.
    skeleton->set_raycastTarget(false);
    bank->skeletonAnimation = skeleton;
    ui::Node claim = ui::Node(node, "BtnClaim").Stretch().Image("bonus_bank", {0.95f, 0.75f, 0.2f, 1.0f}).Button();
    ui::Node(claim, "Txt").Stretch().Text("Bonus bank", kSmallFont);
    bank->btnClaim = claim.button();
    bank->objLock = Mark(node, "ObjLock", "icon_lock", {0.0f, 0.0f, 0.0f, 0.5f});
    bank->objClaim = Mark(node, "ObjClaim", "icon_tick", {0.2f, 0.9f, 0.3f, 0.8f}, {0.5f, 0.5f}, {90.0f, 90.0f});
    bank->noti = Mark(node, "Noti", "badge_red", {1.0f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f}, {48.0f, 48.0f});
    // Added to the root after the body, so it dims the body when shown. It starts off, and the
    // bank switches it on when a claim begins and off when the player continues.
    ui::Node panel = ui::Node(root, "PanelOpen").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.8f}).Active(false);
    bank->panelOpen = panel.rect();
    // Shares its place and size with the continue button below. The bank hides both at the start
    // of a claim and hides this one before it shows the other, so they do not appear together.
    ui::Node open = ui::Node(panel, "BtnOpen").Rect({0.5f, 0.2f}, {420.0f, 140.0f}).Image("btn_green").Button().Active(false);
    ui::Node(open, "Txt").Stretch().Text("Open", kFont);
    bank->btnOpen = open.button();
    ui::Node next = ui::Node(panel, "BtnContinue").Rect({0.5f, 0.2f}, {420.0f, 140.0f}).Image("btn_blue").Button().Active(false);
    ui::Node(next, "Txt").Stretch().Text("Continue", kFont);
    bank->btnContinue = next.button();
    // Needs no position of its own: the bank sets position and scale when it opens.
    ui::Node gift = ui::Node(panel, "VisualGiftClaim").Rect({0.5f, 0.5f}, {260.0f, 260.0f}).Image("icon_gold").Active(false);
    bank->visualGiftClaim = gift.rect();
    bank->offsetGift = {0.0f, 60.0f};
    return bank;
}

// Builds a season's version of the pass screen around one skin class. The layout is common to the
// three looks, so Skin must have the fields assigned below, and a change of layout here reaches
// every look.
template <typename Skin>
engine::Prefab SkinTemplate(const SkinLook& look) {
    // The look is captured by value, so the prefab keeps working whatever happens to the object
    // the reference named.
    return engine::Prefab{look.name, [look](engine::Transform* parent) {
        ui::Node root(parent, look.name);
        root.Stretch();
        auto* skin = root.go()->AddComponent<Skin>();
        ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image(look.background, look.tint);
        ui::Node(body, "Title").Rect({0.5f, 1.0f}, {700.0f, 110.0f}, {0.0f, -70.0f}).Text("Battle Pass", 64);
        skin->txtTime = ui::Node(body, "TxtTime").Rect({0.5f, 1.0f}, {600.0f, 60.0f}, {0.0f, -150.0f}).Text("", kSmallFont).text();
        skin->closeButton =
            ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}).Image("btn_close").Button().button();
        skin->btnInfor =
            ui::Node(body, "BtnInfor").Rect({0.0f, 1.0f}, {100.0f, 100.0f}, {70.0f, -70.0f}).Image("btn_info").Button().button();
        // The header: the current tier, its points and its bar.
        skin->txtLevelProgress =
            ui::Node(body, "TxtLevelProgress").Rect({0.0f, 1.0f}, {120.0f, 120.0f}, {110.0f, -260.0f}).Image("badge_tier")
                .Text("1", 56).text();
        skin->imgFillProgress = FillBar(body, "ImgFillProgress", {0.5f, 1.0f}, {600.0f, 50.0f}, {30.0f, -260.0f});
        // Created after the bar at the same position, so the points are drawn over the fill.
        skin->txtProgress =
            ui::Node(body, "TxtProgress").Rect({0.5f, 1.0f}, {600.0f, 50.0f}, {30.0f, -260.0f}).Text("0/0", kSmallFont).text();
        ui::Node premium =
            ui::Node(body, "BtnActivePremium").Rect({1.0f, 1.0f}, {220.0f, 110.0f}, {-140.0f, -260.0f}).Image("btn_premium").Button();
        skin->btnActivePremium = premium.button();
        skin->txtActive = ui::Node(premium, "TxtActive").Stretch().Text("Active", kSmallFont).text();
        skin->animationBtnActive = Mark(premium, "AnimationBtnActive", "glow", {1.0f, 1.0f, 0.6f, 0.25f});
        // Column headings for the tier rows; their x offsets repeat those given to the two gift
        // views.
        ui::Node(body, "LabelFree").Rect({0.5f, 1.0f}, {300.0f, 60.0f}, {-300.0f, -350.0f}).Text("Free", kSmallFont);
        ui::Node(body, "LabelPremium").Rect({0.5f, 1.0f}, {300.0f, 60.0f}, {300.0f, -350.0f}).Text("Premium", kSmallFont);
        // The tier list.
        ui::Node view = ui::Node(body, "ScrollView").Stretch({20, 20, 390, 300});
        // Clips the rows to the view, so that scrolled tiers do not run over the header or the
        // bonus bank.
        view.go()->AddComponent<engine::RectMask2D>();
        auto* scroll = view.go()->AddComponent<engine::ScrollRect>();
        // Fixed to the view's top edge with its pivot there, so added height extends downwards and
        // the first tier stays at the top.
        ui::Node content = ui::Node(view, "Content").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f});
        auto* list = view.go()->AddComponent<VisualBattlePassNormal>();
        // The scroll moves the same content node that the list is given as the container for its
        // rows.
        scroll->content = content.rect();
        scroll->viewport = view.rect();
        scroll->horizontal = false;
        scroll->vertical = true;
        list->scrollRect = scroll;
        list->giftContainer = content.rect();
        list->visualGiftPf = TierRowTemplate();
        // The same constant sizes the row template, so the list's row height and the real one
        // cannot drift apart.
        list->rowHeight = kRowHeight;
        list->space = kRowSpace;
        list->padding.top = kListTopInset;
        skin->visualBattlePass = list;
        // Built after the list, so the bank is drawn above any row that reaches its place.
        skin->battlePassBonusBank = BonusBank(body, root);
        skin->fxBonusBank.emplace_back(Mark(body, "FxBonusBank", "glow", {1.0f, 0.9f, 0.4f, 0.2f}, {0.5f, 0.0f}, {360.0f, 260.0f}));
        // The glow was created after the bank and would cover it; as the first child it lies
        // behind everything else in the body.
        skin->fxBonusBank.back()->transform()->SetSiblingIndex(0);
        // Mark hands its object back hidden, so a glow meant to be seen from the start has to be
        // switched on.
        skin->fxBonusBank.back()->SetActive(true);
        // The information panel over everything.
        ui::Node info = ui::Node(root, "BattlePassInforPanel").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.85f}).Active(false);
        // The panel is the last child of the root, so when shown it covers the body and the bank's
        // opening panel as well.
        ui::Node(info, "Txt").Rect({0.5f, 0.6f}, {900.0f, 600.0f})
            .Text("Win levels to earn keys. Keys fill the tiers: claim the free gifts, unlock premium for more, and open "
                  "the bonus bank at the end.",
                  kFont);
        ui::Node cont = ui::Node(info, "BtnContinue").Rect({0.5f, 0.25f}, {420.0f, 140.0f}).Image("btn_green").Button();
        ui::Node(cont, "Txt").Stretch().Text("Continue", kFont);
        auto* panel = info.go()->AddComponent<BattlePassInforPanel>();
        panel->btnContinue = cont.button();
        // Has to follow the assignment of btnContinue: Wire runs its work once, and with no button
        // yet it would leave the panel without a way to close. The later call from Show then
        // returns at once.
        panel->Wire();
        skin->battlePassInforPanel = panel;
        return root.go();
    }};
}

// The pass's picture on its popups: the premium crown over the tiers' chest.
void PassArt(ui::Node& body) {
    // Clickless, as the picture is decoration and has nothing to answer a tap with.
    ui::Node(body, "Art").Rect({0.5f, kPassArtAt}, {kPassArtSize, kPassArtSize}).Image("art_battle_pass").Clickless();
}

// Builds one look of the popup that announces a new pass. The lambda keeps the name and title as
// pointers, not as copies of the text, so callers must pass strings that live as long as the
// prefab, such as the literals used below.
template <typename Skin>
engine::Prefab UnlockSkin(const char* name, const char* title, glm::vec4 tint) {
    return engine::Prefab{name, [name, title, tint](engine::Transform* parent) {
        ui::Node root(parent, name);
        root.Stretch();
        auto* skin = root.go()->AddComponent<Skin>();
        ui::Node body = ui::Node(root, "Body").Stretch().Image("bg_unlock_battle_pass", tint);
        ui::Node(body, "Title").Rect({0.5f, 1.0f}, {800.0f, 120.0f}, {0.0f, -120.0f}).Text(title, 60);
        PassArt(body);
        ui::Node(body, "Txt").Rect({0.5f, 0.55f}, {800.0f, 300.0f}).Text("A new battle pass has begun!", kFont);
        ui::Node open = ui::Node(body, "BtnOpen").Rect({0.5f, 0.0f}, {420.0f, 140.0f}, {0.0f, 150.0f}).Image("btn_green").Button();
        ui::Node(open, "Txt").Stretch().Text("Open", kFont);
        // The skin gets its button here; what a press does is left to the skin class and its
        // popup.
        skin->btnOpen = open.button();
        return root.go();
    }};
}

// Builds one look of the join popup. It follows the layout of the unlock look but adds a time text
// and a close button, so Skin needs fields for both. As there, name and title are held as pointers
// and must outlive the prefab.
template <typename Skin>
engine::Prefab JoinSkin(const char* name, const char* title, glm::vec4 tint) {
    return engine::Prefab{name, [name, title, tint](engine::Transform* parent) {
        ui::Node root(parent, name);
        root.Stretch();
        auto* skin = root.go()->AddComponent<Skin>();
        ui::Node body = ui::Node(root, "Body").Stretch().Image("bg_join_battle_pass", tint);
        ui::Node(body, "Title").Rect({0.5f, 1.0f}, {800.0f, 120.0f}, {0.0f, -120.0f}).Text(title, 60);
        PassArt(body);
        ui::Node(body, "Txt").Rect({0.5f, 0.55f}, {800.0f, 300.0f}).Text("A seasonal battle pass has begun!", kFont);
        // Left empty here; the time is to be written in once the popup is in use.
        skin->txtTime = ui::Node(body, "TxtTime").Rect({0.5f, 0.4f}, {600.0f, 60.0f}).Text("", kSmallFont).text();
        ui::Node go = ui::Node(body, "BtnGo").Rect({0.5f, 0.0f}, {420.0f, 140.0f}, {0.0f, 150.0f}).Image("btn_green").Button();
        ui::Node(go, "Txt").Stretch().Text("Go", kFont);
        skin->btnGo = go.button();
        skin->btnClose =
            ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}).Image("btn_close").Button().button();
        return root.go();
    }};
}

} // namespace

// Makes a picture that can show a gift in two ways: as a closed box that is a button, or as a list
// of rewards. Both fill the same area, and the box starts hidden so that the list is the one in
// view. The tier rows and the win bar share this builder, each with its own size.
VisualBattlePassGift* GiftPicture(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position) {
    ui::Node node = ui::Node(parent, name).Rect(anchor, size, position);
    auto* picture = node.go()->AddComponent<VisualBattlePassGift>();
    ui::Node box = ui::Node(node, "GiftBox").Stretch().Image("gift_box", {0.85f, 0.35f, 0.85f, 1.0f}).Button().Active(false);
    picture->GiftBox = box.go();
    picture->_btnBoxGift = box.button();
    ui::Node reward = ui::Node(node, "Reward").Stretch();
    auto* list = reward.go()->AddComponent<ListResUI>();
    // The list fills itself from the game scene's entry template, so a change to that entry also
    // changes the gifts here.
    list->resPf = GameScene::RewardEntryTemplate("ResUI");
    picture->Reward = list;
    return picture;
}

// Gives a key icon its seasonal sprites. The node must already have its image, because that image
// is handed to the component that swaps it.
void SeasonalKey(ui::Node& key) {
    engine::GameObject* go = key.go();
    // The swap runs when the icon is enabled, so the sprites are set while
    // it is off.
    const bool shown = go->activeSelf();
    go->SetActive(false);
    auto* change = go->AddComponent<KeySpriteChange>();
    // Image and sprites must be in place before the object is enabled again, or the swap would run
    // with nothing to work on.
    change->imgKey = key.image();
    change->halloweenSprite = engine::Sprite(kKeyHalloween);
    change->noelSprite = engine::Sprite(kKeyNoel);
    go->SetActive(shown);
}

// Builds the bar of pass progress for the win screen: key and tier on the left, fill and points in
// the middle, the next gifts on a button at the right. It is returned hidden, with the key prefab
// it needs already set.
VisualBattlePassWin* BuildWinBar(ui::Node& parent) {
    ui::Node node = ui::Node(parent, "VisualBattlePassWin").Rect({0.5f, 0.88f}, {900.0f, 200.0f}).Image(
        "bar_battle_pass_win", {0.15f, 0.2f, 0.45f, 0.9f});
    auto* bar = node.go()->AddComponent<VisualBattlePassWin>();
    bar->objVfx = Mark(node, "ObjVfx", "glow", {1.0f, 0.9f, 0.4f, 0.2f});
    // Mark leaves the glow off. Switched on and put first, it shows behind the other parts as soon
    // as the bar itself is activated.
    bar->objVfx->SetActive(true);
    bar->objVfx->transform()->SetSiblingIndex(0);
    ui::Node key = ui::Node(node, "TargetKey").Rect({0.0f, 0.5f}, {120.0f, 120.0f}, {80.0f, 0.0f}).Image("icon_key");
    SeasonalKey(key);
    // The key's rectangle doubles as the target, and since the tier number is its child, the
    // number moves and scales along with the key.
    bar->targetKey = key.rect();
    bar->txtLevelProgress = ui::Node(key, "TxtLevelProgress").Stretch().Text("1", kFont).text();
    bar->imgFillProgress = FillBar(node, "ImgFillProgress", {0.5f, 0.5f}, {520.0f, 50.0f}, {-30.0f, 10.0f});
    // Same size and position as the bar made just before it, so the points stand on top of the
    // fill.
    bar->txtProgress = ui::Node(node, "TxtProgress").Rect({0.5f, 0.5f}, {520.0f, 50.0f}, {-30.0f, 10.0f}).Text("0/0", kSmallFont).text();
    bar->txtTime = ui::Node(node, "TxtTime").Rect({0.5f, 0.0f}, {520.0f, 50.0f}, {-30.0f, 35.0f}).Text("", kSmallFont - 4).text();
    ui::Node open = ui::Node(node, "BtnShowBattlePass").Rect({1.0f, 0.5f}, {180.0f, 180.0f}, {-100.0f, 0.0f}).Image("gift_frame").Button();
    bar->btnShowBattlePass = open.button();
    // Both pictures take the same place on the button; with both in view the premium one, created
    // second, is drawn over the free one.
    bar->freeGift = GiftPicture(open, "FreeGift", {0.5f, 0.5f}, {160.0f, 160.0f}, {0.0f, 0.0f});
    bar->premiumGift = GiftPicture(open, "PremiumGift", {0.5f, 0.5f}, {160.0f, 160.0f}, {0.0f, 0.0f});
    // Created after the pictures, so the tick covers whichever of them is showing.
    bar->objDone = Mark(open, "ObjDone", "icon_tick", {0.2f, 0.9f, 0.3f, 0.9f});
    bar->startPosition = {0.0f, 200.0f};
    bar->keyPrefab = engine::Prefab{"KeyBattlePassWin", [](engine::Transform* holder) {
                                        ui::Node k = ui::Node(holder, "KeyBattlePassWin").Rect({0.5f, 0.5f}, {70.0f, 70.0f}).Image("icon_key");
                                        // A key in flight must not catch taps meant for the
                                        // buttons it passes over.
                                        k.image()->set_raycastTarget(false);
                                        // Switched off before SeasonalKey, which puts this state
                                        // back, so the seasonal swap waits until the key is first
                                        // activated.
                                        k.go()->SetActive(false);
                                        SeasonalKey(k);
                                        return k.go();
                                    }};
    // Hidden last, when the children are complete. The children keep their own active flags, so
    // the glow and texts appear with the bar.
    node.go()->SetActive(false);
    return bar;
}

// Builds a full-size layer that carries the key pop-ups of a level. The layer has no image of its
// own, and its key prefab makes one pop-up for each run of the builder.
VisualClaimKeyBattlePass* BuildKeyOverlay(ui::Node& parent) {
    ui::Node node = ui::Node(parent, "VisualClaimKeyBattlePass").Stretch();
    auto* overlay = node.go()->AddComponent<VisualClaimKeyBattlePass>();
    overlay->keyPrefab = engine::Prefab{"BattlePassKey", [](engine::Transform* holder) {
                                            // The 160 units of width are split exactly: the icon,
                                            // 60 wide around 30 from the left, takes 0 to 60, and
                                            // the text, 100 wide around 50 from the right, takes
                                            // 60 to 160. A longer text needs a wider box.
                                            ui::Node k = ui::Node(holder, "BattlePassKey").Rect({0.5f, 0.5f}, {160.0f, 80.0f});
                                            auto* key = k.go()->AddComponent<BattlePassKey>();
                                            key->rectTransform = k.rect();
                                            key->canvasGroup = k.go()->AddComponent<engine::CanvasGroup>();
                                            // The group turns off raycasts for the icon and the
                                            // text together, so a pop-up does not block taps on
                                            // the level under it.
                                            key->canvasGroup->blocksRaycasts = false;
                                            ui::Node icon =
                                                ui::Node(k, "Icon").Rect({0.0f, 0.5f}, {60.0f, 60.0f}, {30.0f, 0.0f}).Image("icon_key");
                                            SeasonalKey(icon);
                                            key->txtValue = ui::Node(k, "TxtValue").Rect({1.0f, 0.5f}, {100.0f, 70.0f}, {-50.0f, 0.0f})
                                                                .Text("+5", kFont).text();
                                            return k.go();
                                        }};
    return overlay;
}

// The template of the pass screen. Prefab and root node are named by the class's own type name, so
// the two agree even after a rename. The root itself serves as the moving popup, unlike the other
// two templates, which put a smaller panel inside the dimmed root.
engine::Prefab ScreenTemplate() {
    return engine::Prefab{std::string(UIBattlePass::StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(UIBattlePass::StaticTypeName()));
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
                              auto* popup = root.go()->AddComponent<UIBattlePass>();
                              popup->isCache = false;
                              popup->mainPopUp = root.rect();
                              // These are prefabs, so listing the three looks does not build them.
                              // Class and look must match by index: Default with 0, Halloween with
                              // 1, Noel with 2.
                              popup->visualUIBattlePasses = {SkinTemplate<VisualUIBattlePassDefault>(kSkins[0]),
                                                             SkinTemplate<VisualUIBattlePassHalloween>(kSkins[1]),
                                                             SkinTemplate<VisualUIBattlePassNoel>(kSkins[2])};
                              return root.go();
                          }};
}

// The template of the join popup: a dimmed full-size root with a 900 x 1100 panel in the middle.
// Only the panel is given as mainPopUp, so the dimming stays apart from whatever is done to the
// popup.
engine::Prefab JoinTemplate() {
    return engine::Prefab{std::string(PopupJoinBattlePass::StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(PopupJoinBattlePass::StaticTypeName()));
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
                              auto* popup = root.go()->AddComponent<PopupJoinBattlePass>();
                              popup->isCache = false;
                              ui::Node panel = ui::Node(root, "MainPopUp").Rect({0.5f, 0.5f}, {900.0f, 1100.0f});
                              popup->mainPopUp = panel.rect();
                              // Listed in the same order as the screen's looks: default,
                              // Halloween, Noel. Keep that order in the three lists, and add a new
                              // season to each of them.
                              popup->visualJoinBattlePasses = {
                                  JoinSkin<VisualJoinBattlePass>("VisualJoinBattlePass", "Battle Pass", {0.2f, 0.3f, 0.6f, 1.0f}),
                                  JoinSkin<VisualJoinBattlePassHalloween>("VisualJoinBattlePassHalloween", "Halloween Pass",
                                                                          {0.45f, 0.2f, 0.05f, 1.0f}),
                                  JoinSkin<VisualJoinBattlePassNoel>("VisualJoinBattlePassNoel", "Noel Pass",
                                                                     {0.1f, 0.4f, 0.2f, 1.0f})};
                              return root.go();
                          }};
}

// The template of the popup for a newly started pass, with the same dimmed root and the same panel
// size as the join popup. The picture's height is worked out for that panel, so a new size here
// calls for a check of kPassArtAt.
engine::Prefab UnlockTemplate() {
    return engine::Prefab{std::string(UIUnlockBattlePass::StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(UIUnlockBattlePass::StaticTypeName()));
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
                              auto* popup = root.go()->AddComponent<UIUnlockBattlePass>();
                              popup->isCache = false;
                              ui::Node panel = ui::Node(root, "MainPopUp").Rect({0.5f, 0.5f}, {900.0f, 1100.0f});
                              popup->mainPopUp = panel.rect();
                              // The tints repeat those of the join looks and are close to those of
                              // the screen's skins, but they are separate values: recolouring a
                              // season means changing it in the three places.
                              popup->visuals = {
                                  UnlockSkin<VisualUnlockBattlePassDefault>("VisualUnlockBattlePassDefault", "Battle Pass",
                                                                            {0.2f, 0.3f, 0.6f, 1.0f}),
                                  UnlockSkin<VisualUnlockBattlePassHalloween>("VisualUnlockBattlePassHalloween",
                                                                              "Halloween Pass", {0.45f, 0.2f, 0.05f, 1.0f}),
                                  UnlockSkin<VisualUnlockBattlePassNoel>("VisualUnlockBattlePassNoel", "Noel Pass",
                                                                         {0.1f, 0.4f, 0.2f, 1.0f})};
                              return root.go();
                          }};
}

} // namespace battle_pass_templates
