/*
 * Dresses the tutorial's flying item and offers its take-off, landing and removal as separate
 * steps. None of them starts another, so whatever drives the flight has to call each at its
 * moment.
 */
#include "ui/ItemTutorialFly.h"

#include "core/WaitUlti.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtention.h"

using zentrik::sdk::Type_vibreate;

void ItemTutorialFly::SetVisual(const engine::Sprite& sprite, int number) {
    if (_imgIcon) _imgIcon->set_sprite(sprite);
    if (_txtNumber) UIExtention::SetValue(_txtNumber.get(), "x" + std::to_string(number));
}

void ItemTutorialFly::PlayVFXScale() {
    if (_vfxStart) _vfxStart->gameObject()->SetActive(true);
    AudioManager::Instance()->PlayVibrate(Type_vibreate::Vib_Min);
}

void ItemTutorialFly::PlayVFXEndMove() {
    if (_vfxEnd) {
        // Placed before it is switched on, so the effect starts at the landing spot and not where
        // it was last left.
        if (_trans) _vfxEnd->transform()->set_position(_trans->position());
        _vfxEnd->gameObject()->SetActive(true);
    }
    AudioManager* audio = AudioManager::Instance();
    audio->PlayOneShot(kLandSound, 1.0f, 1.0f, 0.0f);
    audio->PlayVibrate(Type_vibreate::Vib_Medium);
}

void ItemTutorialFly::DestroyCheck() {
    WaitUlti::Wait(this, kLifeAfterLanding, [this] { engine::Object::Destroy(gameObject()); });
}
