#pragma once
// The phone's payment sheet of the simulated store: while a purchase waits
// for the player's answer, a sheet over the game names the product and its
// price and offers Buy and Cancel; a dimmed backdrop over the rest of the
// window takes every other touch, so nothing of the game beneath hears it.
// Buy and Cancel hand the answer to the store, which pays on Buy only and
// reports Cancel as the user's cancel. A sheet still open when the app quits
// is cancelled then, so the game's written-down purchase goes with it.
//
// Lives in the first scene beside the store service and is kept across
// scenes; its canvas draws above every other one. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}

namespace platform::store {
class SimulatedStore;
}

namespace zentrik::sdk {

class SimulatedPaymentSheet : public engine::Component {
    COMPONENT(zentrik::sdk, SimulatedPaymentSheet)
public:
    // Above the app, its wait overlay and the ad screen: the store's sheet is
    // the phone's own.
    static constexpr int kCanvasOrder = 1100;
    static constexpr const char* kTitle = "Payment";
    static constexpr const char* kBuy = "Buy";
    static constexpr const char* kCancel = "Cancel";

    // The store whose sheet is drawn; null: the installed store, when it is
    // the simulated one.
    platform::store::SimulatedStore* store = nullptr;
    // The backdrop (the whole sheet's root), its texts and its buttons.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> txtProduct;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnCancel;

    // The sheet's canvas under parent, hidden, with this component on it.
    static SimulatedPaymentSheet* Build(engine::Transform* parent);

    // The player's answer on the sheet.
    void Buy();
    void Cancel();
    bool shown() const { return panel && panel->activeSelf(); }

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    platform::store::SimulatedStore* Store() const;
    void Follow();
};

} // namespace zentrik::sdk
