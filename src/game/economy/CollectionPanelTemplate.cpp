// The skins shop tab's template: the pager with the offers list and the
// skins page, the detail area with the preview, and the cells of the three
// skin lists.

#include "economy/CollectionPanel.h"

#include <string>

#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "economy/CubeShop.h"
#include "economy/ItemButton.h"
#include "economy/RopeShop.h"
#include "economy/SwipePanel.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "shop/ShopScrollRect.h"
#include "shop/ShopTab.h"
#include "ui/ButtonLook.h"

namespace skins_tab_layout {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kPageWidth = 1080.0f;
// The skins page starts under the menu's top bar.
constexpr float kTopInset = 180.0f;
// The preview box is 480 x 330 and its patch 440 x 290, which leaves a rim of 20 units on every
// side. The ropes are 340 long, so each end stays 50 units inside the patch. Change these sizes
// together, or the ropes run past the patch.
constexpr float kPreviewWidth = 480.0f;
constexpr float kPreviewHeight = 330.0f;
constexpr float kPreviewPatchWidth = 440.0f;
constexpr float kPreviewPatchHeight = 290.0f;
constexpr float kPreviewRopeLength = 340.0f;
constexpr float kPreviewRopeThickness = 24.0f;
constexpr float kPreviewRopeGap = 110.0f;
// The pins hop this high in the preview (canvas units).
constexpr float kPreviewHop = 30.0f;
constexpr float kPreviewMarkSize = 60.0f;
constexpr float kDetailButtonWidth = 380.0f;
constexpr float kDetailButtonHeight = 120.0f;
// Cells and gaps set the size of all three skin lists: five columns of 150 + 12 make a grid 810
// wide on the 1080 page, and each row takes 162 of height.
constexpr float kCellSize = 150.0f;
constexpr float kCellGap = 12.0f;
constexpr int kCellColumns = 5;
constexpr float kPriceHeight = 46.0f;
constexpr float kListLabelHeight = 50.0f;
constexpr float kSwitchWidth = 300.0f;
constexpr float kSwitchHeight = 90.0f;
constexpr int kTitleFont = 44;
constexpr int kLineFont = 38;
constexpr int kCellFont = 26;
constexpr int kCellSmallFont = 20;

// A text node that takes no taps. The offset places the node's centre relative to the anchor, so a
// label hung from the top edge needs minus its top minus half its height.
ui::Node Label(const ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
               const std::string& text, int font) {
    return ui::Node(parent, name).Rect(anchor, size, at).Text(text, font).Clickless();
}

// One skin cell: its picture, price buttons by payment, lock, selection
// bar and equipped mark.
engine::Prefab Cell() {
    // The prefab is a name and a build function. Each build makes a fresh cell under the given
    // parent and hands its parts to the ItemButton, so a part left unassigned here is one that
    // component cannot switch or fill.
    return engine::Prefab{"SkinItemButton", [](engine::Transform* parent) {
                              ui::Node cell(parent, "ItemButton");
                              cell.Rect({0.5f, 0.5f}, {kCellSize, kCellSize}).Image("bg_item_cell").Button();
                              auto* button = cell.go()->AddComponent<ItemButton>();
                              button->imgBG = cell.image();
                              button->btn = cell.button();
                              button->bgSprites = {engine::Sprite("bg_item_cell"), engine::Sprite("bg_item_cell_purple")};
                              // The pictures and marks laid over the cell are made Clickless, so
                              // they do not take the tap meant for the cell's own button. The four
                              // price chips below are the exception, being buttons themselves.
                              ui::Node blink = ui::Node(cell, "FxBlink").Stretch({6, 6, 6, 6}).Image("fx_glow_white", {1.0f, 1.0f, 1.0f, 0.25f}).Active(false);
                              blink.Clickless();
                              button->fxBlink = blink.go();
                              ui::Node icon = ui::Node(cell, "ItemImg").Rect({0.5f, 0.5f}, {100.0f, 100.0f}, {0.0f, 12.0f}).Image();
                              icon.Clickless();
                              button->itemImg = icon.image();
                              // These arrays and objPrice share one index: 0 gold, 1 ad, 2 store,
                              // 3 limited. A new order has to be made in all of them and in the
                              // comparisons with i inside the loop.
                              const char* prices[] = {"PriceGold", "PriceAds", "PriceIAP", "PriceLimited"};
                              const char* sprites[] = {"btn_gold", "btn_ads_green", "btn_purple", "btn_grey"};
                              // What each way of paying shows beside its price: the coin, the ad
                              // mark, the store's price tag, the lock of a prize not for sale.
                              const char* marks[] = {"icon_gold", "icon_ads", "icon_price_tag", "icon_lock"};
                              // A chip is 140 x 46 with its centre 27 above the cell's bottom
                              // edge, so it covers 4 to 50. The picture covers 37 to 137, which
                              // means a shown chip laps over its lowest 13 units. All four start
                              // hidden in the same place, so only one should be active at a time.
                              for (std::size_t i = 0; i < 4; ++i) {
                                  ui::Node price = ui::Node(cell, prices[i])
                                                       .Rect({0.5f, 0.0f}, {kCellSize - 10.0f, kPriceHeight}, {0.0f, kPriceHeight / 2.0f + 4.0f})
                                                       .Image(sprites[i])
                                                       .Button()
                                                       .Active(false);
                                  button->objPrice[i] = price.go();
                                  // Only the ad and limited chips have a fixed caption. The gold
                                  // and store texts start empty, and the cell keeps them in
                                  // txtPriceGold and txtPriceIAP so the price can be written once
                                  // the skin is known.
                                  const std::string text = i == 1 ? "AD" : i == 3 ? "LIMITED" : "";
                                  // The longest word of the chips is written a size smaller.
                                  const int font = i == 3 ? kCellSmallFont : kCellFont;
                                  ui::Node txt = Label(price, "Txt", {0.5f, 0.5f}, {kCellSize - 10.0f, kPriceHeight}, {}, text, font);
                                  ButtonLook::IconBeside(price, marks[i], txt.text());
                                  if (i == 0) button->txtPriceGold = txt.text();
                                  if (i == 2) button->txtPriceIAP = txt.text();
                              }
                              // The lock sits in the top right corner and the equipped mark in the
                              // top left, each 4 units from the edges, while the selection bar
                              // runs along the top edge. Each is a separate object, so they can be
                              // shown independently of one another.
                              ui::Node lock = ui::Node(cell, "Lock").Rect({1.0f, 1.0f}, {44.0f, 44.0f}, {-26.0f, -26.0f}).Image("icon_lock").Active(false);
                              lock.Clickless();
                              button->lockIcon = lock.go();
                              ui::Node chosen = ui::Node(cell, "SelectObj").Rect({0.5f, 1.0f}, {kCellSize, 10.0f}, {0.0f, -5.0f}).Image("bar_yellow").Active(false);
                              chosen.Clickless();
                              button->selectObj = chosen.go();
                              ui::Node worn = ui::Node(cell, "UsingObj").Rect({0.0f, 1.0f}, {40.0f, 40.0f}, {24.0f, -24.0f}).Image("dot_green").Active(false);
                              worn.Clickless();
                              button->usingObj = worn.go();
                              return cell.go();
                          }};
}

// A labelled list of cells in rows of kCellColumns; the grid's holder.
engine::Transform* SkinList(const ui::Node& page, const std::string& name, const std::string& title, float top, int rows) {
    // Here top is the distance from the page's top edge to the list's title. With top 540 and two
    // rows, the title's centre is at -565, the grid is 324 high and its centre is at -752.
    Label(page, name + "Title", {0.5f, 1.0f}, {kPageWidth - 100.0f, kListLabelHeight}, {0.0f, -top - kListLabelHeight / 2.0f}, title, kLineFont);
    // The row count only reserves height; nothing here limits how many cells go in. Two rows hold
    // ten skins, so a kind with more needs a larger count, and BuildTab must then move the lists
    // below it.
    const float height = static_cast<float>(rows) * (kCellSize + kCellGap);
    const float width = static_cast<float>(kCellColumns) * (kCellSize + kCellGap);
    ui::Node grid = ui::Node(page, name).Rect({0.5f, 1.0f}, {width, height}, {0.0f, -top - kListLabelHeight - height / 2.0f});
    auto* layout = grid.go()->AddComponent<engine::GridLayoutGroup>();
    layout->set_cellSize({kCellSize, kCellSize});
    layout->set_spacing({kCellGap, kCellGap});
    layout->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->set_constraintCount(kCellColumns);
    return grid.go()->transform();
}

// One preview rope: the band, the strip and an anchor at each end.
RopeShop* PreviewRope(const ui::Node& preview, const std::string& name, float y, CubeShop& cube) {
    // Besides building the rope, this registers it with the preview: the strip goes into listRopes
    // and both ends into listKnots. Built in the order Rope1, Rope2, the knots are 0 and 1 for the
    // first rope and 2 and 3 for the second.
    ui::Node rope = ui::Node(preview, name).Rect({0.5f, 0.5f}, {kPreviewRopeLength, kPreviewRopeThickness}, {0.0f, y});
    auto* shop = rope.go()->AddComponent<RopeShop>();
    // The outline has the strip's size and place and starts hidden. It is made before the strip,
    // so it comes first among the rope's children.
    ui::Node band = ui::Node(rope, "Outline").Rect({0.5f, 0.5f}, {kPreviewRopeLength, kPreviewRopeThickness}).Image("bar_white").Active(false);
    band.Clickless();
    shop->outline = band.image();
    ui::Node strip = ui::Node(rope, "Strip").Rect({0.5f, 0.5f}, {kPreviewRopeLength, kPreviewRopeThickness}).Image("bar_white");
    strip.Clickless();
    shop->render = strip.image();
    cube.listRopes.emplace_back(strip.go()->transform());
    // The ends are empty nodes of zero size on the rope's left and right edges. They only give a
    // place to hang the pin models on, and they follow the rope when its length changes.
    ui::Node first = ui::Node(rope, "End1").Rect({0.0f, 0.5f}, {0.0f, 0.0f});
    ui::Node second = ui::Node(rope, "End2").Rect({1.0f, 0.5f}, {0.0f, 0.0f});
    shop->parentModel1 = first.rect();
    shop->parentModel2 = second.rect();
    cube.listKnots.emplace_back(first.go()->transform());
    cube.listKnots.emplace_back(second.go()->transform());
    return shop;
}

// The preview of the detail area: a background patch with two ropes; a tap
// gives the ropes new colours.
CubeShop* Preview(const ui::Node& page, CollectionPanel& tab) {
    // The box hangs from the page's top edge, left of the middle: it spans -500 to -20 across and
    // 180 to 510 down. The detail texts begin at +40, so the two halves do not touch.
    ui::Node preview = ui::Node(page, "RopeDemoImg")
                           .Rect({0.5f, 1.0f}, {kPreviewWidth, kPreviewHeight}, {-260.0f, -kTopInset - kPreviewHeight / 2.0f})
                           .Image("bg_preview_black", {1.0f, 1.0f, 1.0f, 0.35f})
                           .Button();
    tab.ropeDemoImg = preview.image();
    // Built asleep: the preview wakes with its fields set.
    preview.go()->SetActive(false);
    auto* cube = preview.go()->AddComponent<CubeShop>();
    ui::Node patch = ui::Node(preview, "Background").Rect({0.5f, 0.5f}, {kPreviewPatchWidth, kPreviewPatchHeight}).Image("bg_board_grey");
    patch.Clickless();
    cube->background = patch.go();
    cube->backgroundRender = patch.image();
    // The ropes lie 55 above and 55 below the middle. PreviewRope writes into the lists of the
    // CubeShop, so the component has to exist before this call.
    cube->rope1 = PreviewRope(preview, "Rope1", kPreviewRopeGap / 2.0f, *cube);
    cube->rope2 = PreviewRope(preview, "Rope2", -kPreviewRopeGap / 2.0f, *cube);
    cube->dataColor.listColors = GameScene::RopePalette();
    cube->powerJumpKnot = kPreviewHop;
    // A tap gives the ropes new colours: the corner's mark says so.
    ui::Node recolour = ui::Node(preview, "MarkRecolour")
                            .Rect({1.0f, 0.0f}, {kPreviewMarkSize, kPreviewMarkSize}, {-kPreviewMarkSize / 2.0f - 8.0f, kPreviewMarkSize / 2.0f + 8.0f})
                            .Image("icon_replay");
    recolour.Clickless();
    // Without a data manager in the scene the two containers keep their initial values, and the
    // preview is still built.
    if (DataManager* data = engine::FindObjectOfType<DataManager>()) {
        cube->dataRope = data->ropeMaterialContainer;
        cube->dataBackGround = data->backGroundContainer;
    }
    // The listener holds a Ref and asks it at each tap, so a tap that comes after the component
    // has gone does nothing.
    engine::Ref<CubeShop> self(cube);
    preview.button()->onClick.AddListener([self] {
        if (CubeShop* shown = self.get()) shown->ChangeColorRopeShop();
    });
    // This must stay after the last field is set. BuildTab calls ChangeModel on the preview later,
    // when it is already awake.
    preview.go()->SetActive(true);
    return cube;
}

// Fills the right half of the skins page, 40 to 500 from the middle, and hands its texts and
// buttons to the tab. The texts start empty because no skin is selected yet; SetPurchase is what
// shows one.
void DetailArea(const ui::Node& page, CollectionPanel& tab) {
    const float x = 270.0f;
    tab.rareTxt = Label(page, "RareTxt", {0.5f, 1.0f}, {460.0f, 60.0f}, {x, -kTopInset - 30.0f}, "", kLineFont).text();
    tab.purchaseTxt = Label(page, "PurchaseTxt", {0.5f, 1.0f}, {460.0f, 70.0f}, {x, -kTopInset - 100.0f}, "", kTitleFont).text();
    // The buy and use buttons share this place and size. The use button starts hidden, and whoever
    // shows one of them must hide the other.
    const glm::vec2 at{x, -kTopInset - 230.0f};
    ui::Node buy = ui::Node(page, "BtnPurchase").Rect({0.5f, 1.0f}, {kDetailButtonWidth, kDetailButtonHeight}, at).Image("btn_green").Button();
    tab.purchaseBuyBtn = buy.button();
    tab.btnImg = buy.image();
    // Each price shows with its payment's mark, which comes and goes with it.
    ui::Node coin = Label(buy, "CoinTxt", {0.5f, 0.5f}, {kDetailButtonWidth, kDetailButtonHeight}, {}, "", kTitleFont);
    ButtonLook::Icon(coin, "icon_gold", true);
    tab.coinTxt = coin.text();
    ui::Node store = Label(buy, "IAPTxt", {0.5f, 0.5f}, {kDetailButtonWidth, kDetailButtonHeight}, {}, "", kTitleFont);
    ButtonLook::Icon(store, "icon_price_tag", true);
    tab.IAPTxt = store.text();
    // The ad mark carries its caption as a child, so switching adsIcon shows or hides both. It
    // lies in the middle of the buy button, where the gold and store prices also go, so only one
    // of the three should be visible.
    ui::Node ads = ui::Node(buy, "AdsIcon").Rect({0.5f, 0.5f}, {90.0f, 90.0f}).Image("icon_ads");
    ads.Clickless();
    Label(ads, "Txt", {0.5f, 0.5f}, {90.0f, 90.0f}, {}, "AD", kLineFont);
    tab.adsIcon = ads.go();
    ui::Node use = ui::Node(page, "BtnUsing").Rect({0.5f, 1.0f}, {kDetailButtonWidth, kDetailButtonHeight}, at).Image("btn_blue").Button().Active(false);
    tab.btnUsing = use.button();
    tab.usingTxt = Label(use, "UsingTxt", {0.5f, 0.5f}, {kDetailButtonWidth, kDetailButtonHeight}, {}, "", kTitleFont).text();
    ButtonLook::IconBeside(use, "icon_tick_white", tab.usingTxt.get());
}

} // namespace skins_tab_layout

// Builds the tab from the outside in: the pager, its two pages, the cells, then the links between
// cells and preview. The order matters, since the later steps use the fields and lists filled by
// the earlier ones.
CollectionPanel* CollectionPanel::BuildTab(engine::ui::Node& page) {
    using namespace skins_tab_layout;
    auto* tab = page.go()->AddComponent<CollectionPanel>();

    // The pager: the offers list on its first page, the skins on its second.
    ui::Node view = ui::Node(page, "SkinsSwipeView").Stretch();
    // The strip is two pages wide, and the mask cuts off the page that lies outside the view.
    view.go()->AddComponent<engine::RectMask2D>();
    // The strip is 2160 wide and hangs by its left edge, with page i starting at i x 1080. The
    // pager's itemWidth has to equal that page width, or a swipe would stop between pages.
    ui::Node strip = ui::Node(view, "Strip").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({kPageWidth * 2.0f, 0.0f});
    auto* pager = strip.go()->AddComponent<Vornic::SwipePanel>();
    pager->rectTransform = strip.rect();
    pager->itemWidth = kPageWidth;
    ui::Node offers = ui::Node(strip, "OffersPage").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({kPageWidth, 0.0f});
    ui::Node skins = ui::Node(strip, "SkinsPage").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({kPageWidth, 0.0f}).Pos({kPageWidth, 0.0f});
    pager->childRectTransforms = {offers.rect(), skins.rect()};
    tab->swipePanel = pager;

    // When the list, its ShopTab or the gold holder is not found, the matching fields stay empty
    // and the skins page is built all the same.
    ShopScrollRect* list = GameScene::BuildShopList(offers);
    if (list) {
        tab->contentIAP = list->content;
        tab->viewportIAP = list->viewport;
        if (auto* shop = list->gameObject()->GetComponentInChildren<ShopTab>(true))
            if (engine::Transform* gold = shop->goldPackHolder.get())
                tab->goldRectTF = gold->gameObject()->GetComponent<engine::RectTransform>();
    }

    CubeShop* preview = Preview(skins, *tab);
    DetailArea(skins, *tab);
    // Each list starts where the one above ends, plus 10 units. The ropes' title is at 540, the
    // pins' at 540 + 50 + 324 + 10 = 924 and the backgrounds' at 1308. The last grid then ends
    // 1520 below the page's top.
    const float ropesTop = kTopInset + kPreviewHeight + 30.0f;
    const float rowHeight = kCellSize + kCellGap;
    engine::Transform* ropes = SkinList(skins, "ListSkinRope", "ROPES", ropesTop, 2);
    const float pinsTop = ropesTop + kListLabelHeight + 2.0f * rowHeight + 10.0f;
    engine::Transform* pins = SkinList(skins, "ListSkinPin", "PINS", pinsTop, 2);
    const float backgroundsTop = pinsTop + kListLabelHeight + 2.0f * rowHeight + 10.0f;
    engine::Transform* backgrounds = SkinList(skins, "ListBackground", "BACKGROUNDS", backgroundsTop, 1);
    // Has to run before the loop below, which subscribes to the cells in the tab's three lists. A
    // cell added later would not change the preview.
    tab->BuildCells(Cell(), ropes, pins, backgrounds);
    // The preview starts in the worn rope and background; a tapped cell
    // shows its skin there.
    if (preview) {
        preview->ChangeModel(static_cast<int>(ItemType::Rope), DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0));
        preview->ChangeModel(static_cast<int>(ItemType::BackGround),
                             DataManager::GET_ID_ITEM_USING(ItemType::BackGround, 0));
    }
    engine::Ref<CubeShop> shown(preview);
    for (const auto* cells : {&tab->listSkinRope, &tab->listSkinPin, &tab->listBackground})
        for (const engine::Ref<ItemButton>& ref : *cells)
            if (ItemButton* cell = ref.get())
                cell->OnSelectItem.Subscribe([shown](ItemButton* chosen) {
                    // Both the preview and the chosen cell's skin may be missing when the event
                    // arrives, and the tap then leaves the preview as it is.
                    CubeShop* cube = shown.get();
                    if (!cube || !chosen || !chosen->itemObject) return;
                    cube->ChangeModel(static_cast<int>(chosen->itemObject->itemType), chosen->itemObject->ID);
                });

    // The two pages' switches, over the bottom of both pages.
    engine::Ref<Vornic::SwipePanel> turn(pager);
    // The index here is the page number given to Swipe, so the order must match kPageOffers (0)
    // and kPageSkins (1).
    const char* names[] = {"BtnOffers", "BtnSkins"};
    const char* labels[] = {"SHOP", "SKINS"};
    const char* icons[] = {"icon_shop", "icon_rope"};
    for (int i = 0; i < 2; ++i) {
        // The switches are children of the tab's page and not of the strip, so they stay in place
        // while the pages slide. Their centres are 170 left and right of the middle, which leaves
        // 40 units between them.
        ui::Node button = ui::Node(page, names[i])
                              .Rect({0.5f, 0.0f}, {kSwitchWidth, kSwitchHeight},
                                    {(i == 0 ? -1.0f : 1.0f) * (kSwitchWidth / 2.0f + 20.0f), kSwitchHeight / 2.0f + 16.0f})
                              .Image(i == 0 ? "btn_orange" : "btn_purple")
                              .Button([turn, i] {
                                  if (Vornic::SwipePanel* p = turn.get()) p->Swipe(i);
                              });
        ButtonLook::IconBeside(button, icons[i], Label(button, "Txt", {0.5f, 0.5f}, {kSwitchWidth, kSwitchHeight}, {}, labels[i], kLineFont).text());
    }
    return tab;
}
