/*
 * Shows the button only while the scheduler has data for its pack and reports it active. Init
 * decides that and keeps a copy of the pack data, from which FixedUpdate runs the counter.
 */
#include "shop/PackBtn.h"

#include "engine/core/GameObject.h"
#include "shop/AbsIAPManager.h"
#include "shop/BasePack.h"
#include "shop/IAPManager.h"

void PackBtn::Init() {
    AbsIAPManager* manager = iapManager.get();
    if (!manager) {
        gameObject()->SetActive(false);
        return;
    }
    // Init may run again to refresh the button; the flag keeps one click from opening the popup
    // twice.
    if (!isSetup_) {
        isSetup_ = true;
        if (engine::Button* button = btn.get()) {
            engine::Ref<PackBtn> self(this);
            button->onClick.AddListener([self] {
                if (self && self->iapManager) self->iapManager->ShowPopupPromo(self->type, "main", false);
            });
        }
    }
    const DB_Pack* found = manager->GetPromoData(type);
    hasData_ = found != nullptr;
    if (found) data_ = *found;
    if (!found || !manager->IsActive(type)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (engine::Text* title = txtTitle.get()) title->set_text(data_.name());
    if (engine::Text* time = txtTime.get()) time->gameObject()->SetActive(data_.timeActive() > 0);
}

void PackBtn::FixedUpdate() {
    AbsIAPManager* manager = iapManager.get();
    if (!hasData_ || !manager || !txtTime || data_.timeActive() <= 0) return;
    // Milliseconds left: a start of 1,000,000, a length of 3,600 seconds and a clock of 4,599,500
    // leave 500. That is under one whole second, so the button hides.
    const std::int64_t left = manager->GetTimeActive(type) + data_.timeActive() * 1000 - IAPManager::Now();
    txtTime->set_text(BasePack::FormatTimeLeft(left));
    if (left / 1000 <= 0) gameObject()->SetActive(false);
}
