/*
 * Shows and hides the placeholder panels, and runs a waiting overlay that answers its caller once.
 * In the overlay, showPgr stores the callback and activates the object, OnEnable starts the
 * timeout, and Update polls the facade each frame. Whichever of Update and TimeOut takes _cb first
 * gives the answer and closes the overlay.
 */
#include "ad_networks/AdsEditorCtr.h"

#include <glm/vec2.hpp>

#include "ads/AdsHelper.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"

namespace zentrik::sdk {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

engine::GameObject* ParentOf(engine::GameObject* object) {
    if (!object) return nullptr;
    engine::Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

} // namespace

// ---- Waiting overlay ----

void LoadingAdsCtr::showPgr(const std::string& where, onSHowPgr cb) {
    // The callback and placement are stored before activation, since activating starts the wait
    // and the polling that use them.
    _cb = std::move(cb);
    placement = where;
    SetActive(gameObject(), true);
    SetActive(ParentOf(gameObject()), true);
}

// Restarts the wait from zero, stopping an earlier routine so that two timeouts cannot run
// together.
void LoadingAdsCtr::OnEnable() {
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = StartCoroutine(TimeOut());
}

void LoadingAdsCtr::OnDisable() {
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = 0;
}

engine::Routine LoadingAdsCtr::TimeOut() {
    co_await engine::WaitForSeconds(kWaitSeconds);
    // Cleared before Close, because hiding the overlay leads to OnDisable, which would otherwise
    // stop the very routine that is running.
    routine_ = 0;
    if (onSHowPgr cb = std::move(_cb)) {
        _cb = nullptr;
        cb(0);
    }
    Close();
}

// An empty _cb means the answer was already given. After answering 1, Close disables the overlay,
// and OnDisable stops the pending timeout.
void LoadingAdsCtr::Update() {
    if (!_cb) return;
    AdsHelper* facade = AdsHelper::Instance.get();
    if (!facade || !facade->isFull4Show(placement, false, true)) return;
    onSHowPgr cb = std::move(_cb);
    _cb = nullptr;
    cb(1);
    Close();
}

void LoadingAdsCtr::Close() {
    engine::GameObject* parent = ParentOf(gameObject());
    SetActive(gameObject(), false);
    SetActive(parent, false);
}

// ---- Editor placeholders ----

void AdsEditorCtr::Start() {
    // An event system that is already present ends the search; switching on the child as well
    // would give two.
    if (engine::FindObjectOfType<engine::EventSystem>()) return;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        if (child->name() == "EventSystem") child->SetActive(true);
    }
}

// The shared root is switched on and the rewarded panel off, so the two full-screen panels are not
// shown together.
void AdsEditorCtr::showFullEditor() {
    SetActive(adsEditor.get(), true);
    if (fullEditor) fullEditor->gameObject()->SetActive(true);
    if (giftEditor) giftEditor->gameObject()->SetActive(false);
}

void AdsEditorCtr::showGiftEditor() {
    SetActive(adsEditor.get(), true);
    if (giftEditor) giftEditor->gameObject()->SetActive(true);
    if (fullEditor) fullEditor->gameObject()->SetActive(false);
}

void AdsEditorCtr::showRect(int location, float /*width*/, int /*maxH*/, float dxCenter, float dyVertical) {
    SetActive(adsEditor.get(), true);
    engine::RectTransform* box = rectEditor.get();
    if (!box) return;
    box->gameObject()->SetActive(true);
    const float dpi = engine::Screen::dpi();
    // At 320 dpi this gives 320 * 1.5 * 300 / 160 = 900 by 320 * 1.5 * 250 / 160 = 750.
    box->set_sizeDelta({dpi * 1.5f * 300.0f / 160.0f, dpi * 1.5f * 250.0f / 160.0f});
    // Pivot and both anchors share one point, so with zero offsets the box touches the screen
    // edge. The offsets are fractions of the screen: dxCenter 0.1 on a width of 1080 moves it by
    // 108.
    const glm::vec2 hang = location == 0 ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.5f, 0.0f);
    box->set_pivot(hang);
    box->set_anchorMin(hang);
    box->set_anchorMax(hang);
    box->set_anchoredPosition({static_cast<float>(engine::Screen::width()) * dxCenter,
                               static_cast<float>(engine::Screen::height()) * dyVertical});
}

void AdsEditorCtr::hideRect() {
    if (rectEditor) rectEditor->gameObject()->SetActive(false);
}

} // namespace zentrik::sdk
