/*
 * Shows the round's prize and, on a claim, plays a coin flight and hands the prize to the visual.
 * Show stores the gifts for the place reached, and Claim later sends that same list, so Show has
 * to come first. The flight is decoration: it works on copies with their own timed cleanup, and
 * the handover does not depend on it.
 */
#include "events/PopupReceiveGiftEventRace2.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventRaceManager2.h"
#include "events/PopupReceiveGiftEventRace.h"
#include "events/RaceScreens.h"
#include "events/VisualEventRace2.h"
#include "ui/ItemFlyUI.h"
#include "ui/ListResUI.h"
#include "ui/ResUI.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace Vornic {

void PopupReceiveGiftEventRace2::Start() {
    engine::Ref<PopupReceiveGiftEventRace2> self(this);
    if (engine::Button* claim = btnClaim.get())
        claim->onClick.AddListener([self] {
            if (self) self->Claim();
        });
}

void PopupReceiveGiftEventRace2::Show(VisualEventRace2* visual) {
    controller = visual;
    // A null visual keeps the manager from an earlier showing, though the controller itself is
    // cleared.
    if (visual) raceManager = visual->raceManager;
    race_screens::ShowLater(winFx, kFxDelay, this);
    gameObject()->SetActive(true);
    EventRaceManager2* race = raceManager.get();
    const int place = race ? race->GetRanking() : -1;
    UIExtention::SetText(txtDes.get(), PopupReceiveGiftEventRace::PlaceKey(place));
    // The list is replaced at every showing, and is empty without a manager, so Claim cannot send
    // lines from an earlier round.
    gifts = race ? race_screens::PrizeOf(race->GetGiftRanking(), place) : std::vector<DataResource>{};
    if (ListResUI* list = listResUI.get()) list->Init(gifts, false, false);
}

void PopupReceiveGiftEventRace2::Claim() {
    // The gold flies to the gold counter when the panel has both; the lines
    // are handed over at once, without waiting for the flight.
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    ListResUI* list = listResUI.get();
    // If one of these is missing, only the flight is skipped; the handover below the block still
    // runs.
    if (coinFly.build && goldRect && ui && ui->popupHolder && list) {
        for (const engine::Ref<ResUI>& entry : list->ListRes()) {
            const ResUI* shown = entry.get();
            // Coins start only from gold lines that are on show; inactive entries and other
            // resources are passed over.
            if (!shown || !shown->gameObject()->activeSelf() || shown->data.resType != zentrik::sdk::RES_type::GOLD)
                continue;
            // The copy hangs under the popup holder and not under this panel, so hiding the panel
            // does not switch the flight off with it.
            engine::GameObject* copy = engine::Instantiate(coinFly, ui->popupHolder->transform());
            ItemFlyUI* fly = copy ? copy->GetComponent<ItemFlyUI>() : nullptr;
            if (!fly) continue;
            const float seconds = fly->Animate(dynamic_cast<engine::RectTransform*>(shown->transform()), goldRect.get(),
                                               kCoinCount, {});
            engine::Ref<engine::GameObject> spent(copy);
            // The call is given no id here, so the Kill in Hide is not aimed at it and the copy
            // can still be removed after the panel closes. The Ref is tested because the copy may
            // be gone before its time is up.
            engine::DOVirtual::DelayedCall(seconds, [spent] {
                if (engine::GameObject* done = spent.get()) engine::Object::Destroy(done);
            });
        }
    }
    if (VisualEventRace2* visual = controller.get()) visual->OnClaimGift(gifts);
}

void PopupReceiveGiftEventRace2::Hide() {
    engine::DOTween::Kill(this);
    gameObject()->SetActive(false);
}

void PopupReceiveGiftEventRace2::OnDisable() { engine::DOTween::Kill(this); }

} // namespace Vornic
