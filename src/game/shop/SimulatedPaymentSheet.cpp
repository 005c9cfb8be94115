/*
 * Draws the simulated store's open purchase and passes the player's answer back. Build creates the
 * canvas once and leaves the sheet hidden; from then on Follow copies the store's state to the
 * screen, on each Update and right after an answer. The store alone knows whether a purchase is
 * waiting, so the component keeps no open flag of its own. Every step that needs the store gets it
 * through Store and copes with null.
 */
#include "shop/SimulatedPaymentSheet.h"

#include <optional>

#include <glm/vec4.hpp>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"

namespace zentrik::sdk {

namespace {

using platform::store::SimulatedStore;

// Colours are red, green, blue and alpha from 0 to 1. The alpha of 0.6 dims the game but leaves it
// visible.
constexpr glm::vec4 kBackdropColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kSheetColor{0.96f, 0.96f, 0.97f, 1.0f};
constexpr glm::vec4 kTitleColor{0.35f, 0.37f, 0.42f, 1.0f};
constexpr glm::vec4 kTextColor{0.1f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kBuyColor{0.1f, 0.55f, 0.3f, 1.0f};
constexpr glm::vec4 kCancelColor{0.78f, 0.79f, 0.82f, 1.0f};
constexpr glm::vec4 kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
// The sheet's canvas reference size (portrait, as the game's).
constexpr float kSheetCanvasWidth = 1080.0f;
constexpr float kSheetCanvasHeight = 1920.0f;
// The sheet rises from the bottom edge over the whole width (canvas units).
constexpr float kSheetHeight = 760.0f;
constexpr float kTextWidth = 960.0f;
constexpr float kTextHeight = 100.0f;
// Heights of the lines above the sheet's centre.
constexpr float kTitleLift = 290.0f;
// The text boxes are 100 high, so this one covers 120 to 220, between the title at 240 to 340 and
// the price at 10 to 110. The buttons cover -230 to -90. All of it fits the sheet's half height of
// 380; check these spans when changing a height or a lift.
constexpr float kProductLift = 170.0f;
constexpr float kPriceLift = 60.0f;
constexpr float kButtonsLift = -160.0f;
// The two buttons side by side.
constexpr float kButtonWidth = 420.0f;
constexpr float kButtonHeight = 140.0f;
// Distance of each button's centre from the middle. At a width of 420 the buttons cover -440 to
// -20 and 20 to 440, which leaves a gap of 40.
constexpr float kButtonSpread = 230.0f;
constexpr int kTitleFontSize = 40;
constexpr int kProductFontSize = 44;
constexpr int kPriceFontSize = 64;
constexpr int kButtonFontSize = 52;

// Builds one button on the shared row; only the sign of x tells left from right. The click action
// is moved into the button, which then holds it.
engine::ui::Node SheetButton(engine::ui::Node& sheet, const char* name, const char* label, float x,
                             glm::vec4 color, glm::vec4 labelColor, std::function<void()> onClick) {
    engine::ui::Node button(sheet, name);
    button.Rect({0.5f, 0.5f}, {kButtonWidth, kButtonHeight}, {x, kButtonsLift}).Image({}, color).Button(std::move(onClick));
    engine::ui::Node(button, "Txt").Stretch().Text(label, kButtonFontSize, engine::TextAnchor::MiddleCenter, labelColor)
        .Clickless();
    return button;
}

} // namespace

SimulatedPaymentSheet* SimulatedPaymentSheet::Build(engine::Transform* parent) {
    engine::ui::Node canvas = engine::ui::Canvas("PaymentSheetCanvas", {kSheetCanvasWidth, kSheetCanvasHeight}, 0.0f,
                                                 kCanvasOrder, parent);
    // The component sits on the canvas and not on the backdrop that gets hidden, so Update keeps
    // running and can bring the sheet back.
    auto* sheet = canvas.go()->AddComponent<SimulatedPaymentSheet>();
    engine::Ref<SimulatedPaymentSheet> self(sheet);
    // The backdrop catches every touch around the sheet and answers none.
    engine::ui::Node backdrop(canvas, "PaymentSheet");
    backdrop.Stretch().Image({}, kBackdropColor);
    engine::ui::Node body(backdrop, "Sheet");
    // Anchored at the bottom centre, an offset of half the height, 760 / 2 = 380, makes the sheet
    // cover 0 to 760 from the edge.
    body.Rect({0.5f, 0.0f}, {kSheetCanvasWidth, kSheetHeight}, {0.0f, kSheetHeight / 2.0f}).Image({}, kSheetColor);
    engine::ui::Node(body, "TxtTitle")
        .Rect({0.5f, 0.5f}, {kTextWidth, kTextHeight}, {0.0f, kTitleLift})
        .Text(kTitle, kTitleFontSize, engine::TextAnchor::MiddleCenter, kTitleColor)
        .Clickless();
    // Product and price start empty; Follow fills them from the open purchase.
    engine::ui::Node product(body, "TxtProduct");
    product.Rect({0.5f, 0.5f}, {kTextWidth, kTextHeight}, {0.0f, kProductLift})
        .Text("", kProductFontSize, engine::TextAnchor::MiddleCenter, kTextColor)
        .Clickless();
    engine::ui::Node price(body, "TxtPrice");
    price.Rect({0.5f, 0.5f}, {kTextWidth, kTextHeight}, {0.0f, kPriceLift})
        .Text("", kPriceFontSize, engine::TextAnchor::MiddleCenter, kTextColor)
        .Clickless();
    engine::ui::Node cancel = SheetButton(body, "BtnCancel", kCancel, -kButtonSpread, kCancelColor, kTextColor, [self] {
        if (self) self->Cancel();
    });
    engine::ui::Node buy = SheetButton(body, "BtnBuy", kBuy, kButtonSpread, kBuyColor, kLabelColor, [self] {
        if (self) self->Buy();
    });
    // Hidden until Follow finds a purchase waiting, since the store may have none when the canvas
    // is built.
    backdrop.go()->SetActive(false);
    sheet->panel = backdrop.go();
    sheet->txtProduct = product.text();
    sheet->txtPrice = price.text();
    sheet->btnBuy = buy.button();
    sheet->btnCancel = cancel.button();
    return sheet;
}

// An explicitly set store wins. Otherwise the cast gives null when the installed store is of
// another kind, and the sheet then stays hidden.
SimulatedStore* SimulatedPaymentSheet::Store() const {
    return store ? store : dynamic_cast<SimulatedStore*>(&platform::store::IStore::Current());
}

void SimulatedPaymentSheet::Buy() {
    if (SimulatedStore* s = Store()) s->AnswerSheet(true);
    // Follow runs at once so that the sheet matches the store after the answer without waiting for
    // the next Update.
    Follow();
}

void SimulatedPaymentSheet::Cancel() {
    if (SimulatedStore* s = Store()) s->AnswerSheet(false);
    Follow();
}

void SimulatedPaymentSheet::Update() { Follow(); }

// The store is told directly and Follow is not called, as the screen no longer matters while the
// app quits.
void SimulatedPaymentSheet::OnApplicationQuit() {
    if (SimulatedStore* s = Store()) s->DismissSheet();
}

void SimulatedPaymentSheet::Follow() {
    SimulatedStore* s = Store();
    // Having no store is treated like having no open purchase, so both cases hide the panel.
    const std::optional<SimulatedStore::PaymentSheet> open = s ? s->OpenSheet() : std::nullopt;
    if (open) {
        // The texts are set before the panel is switched on, so a new sheet does not appear with
        // the previous product or price.
        if (engine::Text* text = txtProduct.get()) text->set_text(open->productId);
        if (engine::Text* text = txtPrice.get()) text->set_text(open->priceText);
    }
    // SetActive is called only when visibility has to change, although Follow runs on each Update.
    if (panel && panel->activeSelf() != open.has_value()) panel->SetActive(open.has_value());
}

} // namespace zentrik::sdk
