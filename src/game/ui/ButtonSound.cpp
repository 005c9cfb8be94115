/*
 * Adds one click listener to the button on Awake, keeping its token so that OnDestroy can take the
 * same listener off again.
 */
#include "ui/ButtonSound.h"

#include "core/audio/AudioManager.h"

void ButtonSound::Awake() {
    if (!btn) btn = GetComponent<engine::Button>();
    if (!btn) return;
    clickToken_ = btn->onClick.AddListener([] {
        AudioManager::Instance()->PlayOneShot(kSoundClick, 1.0f, 1.0f, 0.0f);
        AudioManager::Instance()->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
    });
}

void ButtonSound::OnDestroy() {
    if (btn) btn->onClick.RemoveListener(clickToken_);
}
