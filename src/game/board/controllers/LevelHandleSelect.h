#pragma once
// The touch input of a level controller. Every frame it turns the single
// pointer into the player's one action on the board: a press picks a knot
// (or, on a locked hole, offers to unlock it), holding drags the knot over
// the board while the holes under its attachment points light up, and the
// release either moves the knot into the hovered holes or lets it glide
// back to the holes it had.
//
// A move is taken only when every attachment point of the knot hovers a
// distinct hole that is free or already its own, the drag was not cancelled
// (rope at its length limit over a foreign hole, knot outside the play
// area, pointer over the interface, a drop against the limit-move regions)
// and no rope of the knot is over its maximum length. On a limit-move level
// a fenced knot is dragged only inside its region.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "board/controllers/AbsLevelHandleSelect.h"
#include "engine/render/Camera.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace Vornic {

class AbsLevelController;
class KnotBase;
class PinPoint;

class LevelHandleSelect : public AbsLevelHandleSelect {
    COMPONENT(Vornic, LevelHandleSelect)
public:
    // Reach of the pick rays from the camera (world units).
    static constexpr float kRayLength = 1000.0f;
    // The hover probe: a sphere of this radius swept along the view ray,
    // starting this far before the probe point on the camera's side, so a
    // hole right under a lifted knot is still found.
    static constexpr float kHoverRadius = 0.2f;
    static constexpr float kHoverBackOff = 5.0f;
    // A view direction this short or shorter counts as none.
    static constexpr float kMinDirectionLength = 1e-5f;
    // A rope at its length limit cancels the drag only once the knot has
    // been held this long (seconds), so the pick-up jolt does not count.
    static constexpr float kMaxLengthGraceSeconds = 0.05f;

    // The layers of the knots' colliders.
    std::uint32_t knotLayer = engine::Physics::kDefaultRaycastLayers;
    engine::Ref<AbsLevelController> levelController;
    // The board camera, taken at Initialized.
    engine::Ref<engine::Camera> mainCamera;
    // Seconds since the current knot was picked; 0 when none is.
    float touchKnotTime = 0.0f;
    // The picked knot (the same as the controller's).
    engine::Ref<KnotBase> currentKnot;
    // The knot's world position when it was picked.
    glm::vec3 lastPos{0.0f};

    void Initialized(AbsLevelController* controller) override;

    // The pointer is over an element of the interface.
    bool IsPointerOverUIObject() const;
    // Offers to unlock a locked hole: pauses the game and opens the unlock
    // popup, whose close resumes it; nothing on grass or with the offer
    // switched off remotely.
    void ShowUnlockPoint(PinPoint* pinPoint);

protected:
    void Update() override;

private:
    // Ends the drag: applying (at a release) may move the knot, cancelling
    // never does; either way the knot repositions and the hand is empty.
    void FinishSelect(bool applying);
    // True when the frame ends with the press.
    bool HandlePress();
    void HandleDrag();
    // At the release: the drop breaks the limit-move regions' rules.
    bool FencedDrop();
    void UpdateHover(KnotBase* knot, const glm::vec3& direction);
    PinPoint* CastHole(const glm::vec3& probe, const glm::vec3& direction) const;
    // The knot let go last while it still glides into its holes (its pick
    // collider hidden until it lands), when the ray meets that collider's
    // shape: a press there picks it up again.
    KnotBase* SettlingKnotUnder(const engine::Ray& ray) const;
    engine::Camera* Camera();

    engine::Ref<KnotBase> settlingKnot_;
};

} // namespace Vornic
