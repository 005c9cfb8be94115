/*
 * Lets a board piece watch for the moment its last hole is freed, then plays its fall. While
 * enabled and not yet dropped, it listens to two signals, ropes put down and a rope pull
 * completed, and both lead to CheckDrop. A successful check sets dropped_, ends the subscriptions
 * and starts the tween in Drop, which hides the piece at the end.
 */
#include "board/building/SpriteID.h"

#include <memory>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "board/building/VisualSpriteID.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameManager.h"

namespace Vornic {

using master::Observer;
using master::ObserverName;
using master::ObserverValue;

namespace {

// select_rope: the knot's ropes were put down.
constexpr int kSpriteRopesPutDown = 0;

} // namespace

void SpriteID::OnEnable() {
    // A piece that has dropped stays silent even if its object is enabled again.
    if (!dropped_) Register();
}

void SpriteID::OnDisable() {
    Unregister();
    // The fall's sequence carries this piece as its id, so hiding the piece midway also ends the
    // fall.
    engine::DOTween::Kill(this);
}

void SpriteID::OnDestroy() { Unregister(); }

void SpriteID::Register() {
    if (hasRegisterEvent) return;
    // The channel hands over its current value while subscribing; that is no
    // settled move, so the piece counts as registered only afterwards.
    sub = Observer::GetObservable(ObserverName::select_rope, kSpriteRopesPutDown).Subscribe([this](const ObserverValue& v) {
        if (hasRegisterEvent && v.AsInt(-1) == kSpriteRopesPutDown) CheckDrop();
    });
    pullToken_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope*) {
        if (hasRegisterEvent) CheckDrop();
    });
    hasRegisterEvent = true;
}

void SpriteID::Unregister() {
    if (!hasRegisterEvent) return;
    Observer::GetObservable(ObserverName::select_rope).Unsubscribe(sub);
    AbsRope::OnRopePullComplete.Unsubscribe(pullToken_);
    sub = engine::kNoEventToken;
    pullToken_ = engine::kNoEventToken;
    hasRegisterEvent = false;
}

bool SpriteID::CheckDrop() {
    if (dropped_ || GameManager::IsModeMiniGame) return false;
    int held = 0;
    // A mask without a hole holds nothing, so a piece with an empty list drops at the first check.
    for (const engine::Ref<HolderMask>& mask : listHolderMask) {
        PinPoint* hole = mask ? mask->PinPointPlace() : nullptr;
        if (hole && (hole->GetKnot() || !hole->gameObject()->activeSelf())) ++held;
    }
    if (held > 0) return false;
    // Set before anything else, so a further signal or a later OnEnable cannot start a second
    // fall.
    dropped_ = true;
    Unregister();
    Drop();
    return true;
}

void SpriteID::Drop() {
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    visual = manager ? manager->visualSpriteID.get() : nullptr;
    if (!visual) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Transform* t = transform();
    // Where the piece leaves the screen: under it, near the bottom edge.
    glm::vec3 firePoint = t->position();
    CameraManager* cameras = CameraManager::Instance();
    if (engine::Camera* camera = cameras ? cameras->mainCamera.get() : nullptr) {
        const glm::vec3 screen = camera->WorldToScreenPoint(t->position());
        // The screen depth from the first conversion is passed back in, which keeps the point at
        // the piece's own distance from the camera.
        firePoint = camera->ScreenToWorldPoint(glm::vec3(screen.x, kFireScreenY, screen.z));
    }
    const float sign = engine::Random::Range(0.0f, 1.0f) <= 0.5f ? 1.0f : -1.0f;
    // Shared by the copies of the update callback, so the fire starts once per fall.
    auto fired = std::make_shared<bool>(false);
    engine::Ref<SpriteID> self(this);
    const engine::Prefab fire = visual->vfxFire;
    engine::DOTween::Sequence()
        .SetId(this)
        .Insert(0.0f, engine::DOLocalRotate(t, t->localEulerAngles() + visual->rotation * sign,
                                            visual->durationRotation, engine::RotateMode::FastBeyond360)
                          .SetEase(visual->curveRotation))
        .Insert(0.0f, engine::DOLocalMoveY(t, kDropLocalY, visual->durationMove).SetEase(visual->curveMove))
        .OnUpdate([self, firePoint, fired, fire] {
            SpriteID* piece = self.get();
            // Without a camera, firePoint is the piece's starting position, so this test passes at
            // the first update and the fire starts there.
            if (!piece || *fired || piece->transform()->position().z > firePoint.z) return;
            *fired = true;
            if (!fire.build) return;
            engine::GameObject* vfx = engine::Instantiate(fire, nullptr);
            vfx->transform()->set_position(firePoint);
            engine::Ref<engine::GameObject> burning(vfx);
            // This call does not carry the piece's id, so the fire burns out on its own after
            // OnDisable kills the piece's tweens.
            engine::DOVirtual::DelayedCall(kFireLife, [burning] {
                if (engine::GameObject* alive = burning.get()) engine::Object::Destroy(alive);
            });
        })
        .OnComplete([self] {
            if (SpriteID* piece = self.get()) piece->gameObject()->SetActive(false);
        });
}

} // namespace Vornic
