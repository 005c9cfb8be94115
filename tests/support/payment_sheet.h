#pragma once
// The phone's payment sheet in the running app, for tests that buy: a tap
// on a price opens the store's sheet over the game, and the player answers
// it with Buy or Cancel, through the input layer, as on the device.
//
//   ASSERT_TRUE(engine::ui::Click(card->buyButton->gameObject(), kDt));
//   ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));   // paid; the store answers later

#include <string>

#include "engine/core/Find.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiTestDriver.h"
#include "shop/SimulatedPaymentSheet.h"

namespace payment_sheet {

// The sheet of the first scene; null before the app built it.
inline zentrik::sdk::SimulatedPaymentSheet* Sheet() {
    return engine::FindObjectOfType<zentrik::sdk::SimulatedPaymentSheet>(true);
}

inline bool Shown() {
    const zentrik::sdk::SimulatedPaymentSheet* sheet = Sheet();
    return sheet && sheet->shown();
}

// The sheet once it shows; null when it does not come within frames.
inline zentrik::sdk::SimulatedPaymentSheet* WaitForSheet(engine::Engine& engine, float dt, int frames = 120) {
    engine.RunUntil([] { return Shown(); }, frames, dt);
    return Shown() ? Sheet() : nullptr;
}

// The product and the price the sheet names ("" when none shows).
inline std::string ShownProduct() {
    const zentrik::sdk::SimulatedPaymentSheet* sheet = Sheet();
    return sheet && sheet->shown() && sheet->txtProduct ? sheet->txtProduct->text() : std::string();
}
inline std::string ShownPrice() {
    const zentrik::sdk::SimulatedPaymentSheet* sheet = Sheet();
    return sheet && sheet->shown() && sheet->txtPrice ? sheet->txtPrice->text() : std::string();
}

// Waits for the sheet and taps its Buy (or Cancel) button; true when the
// sheet came, the tap landed on the button and the sheet went away.
inline bool Answer(engine::Engine& engine, float dt, bool buy) {
    zentrik::sdk::SimulatedPaymentSheet* sheet = WaitForSheet(engine, dt);
    if (!sheet) return false;
    engine::Button* button = buy ? sheet->btnBuy.get() : sheet->btnCancel.get();
    if (!button || !engine::ui::Click(button->gameObject(), dt)) return false;
    return !Shown();
}
inline bool TapBuy(engine::Engine& engine, float dt) { return Answer(engine, dt, true); }
inline bool TapCancel(engine::Engine& engine, float dt) { return Answer(engine, dt, false); }

} // namespace payment_sheet
