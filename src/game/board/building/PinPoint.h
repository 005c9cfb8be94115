#pragma once
// A hole of the board: one place where a knot can sit. Holes come from the
// hole pool, are numbered by the layout that creates them and live in the
// level controller's hole list for one level.
//
// A locked hole shows its lock icon and counts as occupied, so no knot can
// be dropped on it until it is unlocked; unlocking with the animation pops
// the icon away and leaves a short sparkle over the hole.
//
// While a knot is dragged the holes it may drop on show their highlight and
// the holes it leaves pulse their colour; the flip-board booster raises and
// lowers the hole sprite, rolling doors fade holes out, and the limit-move
// mechanic outlines groups of holes with tile pieces.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/event/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tweener.h"

class Grass;

namespace Vornic {

class KnotBase;

class PinPoint : public engine::Component {
    COMPONENT(Vornic, PinPoint)
public:
    // The unlock pop: the icon grows to kUnlockPopScale in kUnlockGrowSeconds,
    // then shrinks to nothing in kUnlockShrinkSeconds; the sparkle is
    // removed kUnlockSparkleSeconds after it starts.
    static constexpr float kUnlockPopScale = 1.4f;
    static constexpr float kUnlockGrowSeconds = 0.1f;
    static constexpr float kUnlockShrinkSeconds = 0.3f;
    static constexpr float kUnlockSparkleSeconds = 2.5f;
    // The hole sprite rests this high above the hole (board units); the
    // flip-board booster moves it to the same depth below and back.
    static constexpr float kSpriteLift = 0.01f;
    // Hover pulse: seconds to the hover colour and again back.
    static constexpr float kHoverHalfSeconds = 0.5f;
    // Rolling doors fade a hole out in this many seconds.
    static constexpr float kFadeSeconds = 0.25f;
    // A colour-mode hole's sprite shows its colour at this alpha.
    static constexpr float kColorModeAlpha = 0.5f;
    // Templates of a colour-mode hole's wave and pin model.
    static constexpr const char* kWaveFX = "WaveFX";
    static constexpr const char* kPinModelDaily = "PinModelDaily";

    // Set by the hole template.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // on a child raised kSpriteLift
    engine::Ref<engine::ParticleSystem> waveFX;          // colour-mode holes only
    engine::GameObject* highlightObj = nullptr;          // drop highlight (a child)
    engine::GameObject* lockObj = nullptr;               // the lock icon (a child)
    // The knot on the hole, or none.
    engine::Ref<KnotBase> knot;
    engine::Prefab fxUnlock;  // the unlock sparkle template (empty: no sparkle)
    engine::Ref<engine::SpriteRenderer> spriteRenHolder;  // the ring around the hole
    glm::vec4 originalColor{1.0f};
    glm::vec4 hoverColor{1.0f};
    glm::vec4 miniColor{1.0f};
    glm::vec4 miniHolder{1.0f};
    // Raised by PlaceKnot on colour-mode holes.
    engine::Event<KnotBase*> OnKnotPlaced;

    // The creation number given by the layout.
    int index = 0;
    // Colour id of a colour-mode hole; below 0: none.
    int idColor = -1;
    engine::Tweener tweenHover;
    engine::Ref<engine::GameObject> model;
    // Grid position (column, row), written by the limit-move mechanic.
    glm::ivec2 GridPos{0};
    // Tile pieces outlining a limit-move group (children set by the template).
    engine::GameObject* topLeft = nullptr;
    engine::GameObject* topRight = nullptr;
    engine::GameObject* botLeft = nullptr;
    engine::GameObject* botRight = nullptr;
    engine::GameObject* center = nullptr;
    engine::GameObject* doubleCornerTop = nullptr;
    engine::GameObject* doubleCornerBottom = nullptr;
    engine::GameObject* doubleCornerLeft = nullptr;
    engine::GameObject* doubleCornerRight = nullptr;
    engine::GameObject* hor = nullptr;
    engine::GameObject* ver = nullptr;
    engine::GameObject* onlyTop = nullptr;
    engine::GameObject* onlyBot = nullptr;
    engine::GameObject* onlyLeft = nullptr;
    engine::GameObject* onlyRight = nullptr;
    // The hole takes no knot.
    bool isLocked = false;
    bool isGrass = false;
    engine::Ref<engine::GameObject> grass;
    // The running unlock sparkle.
    engine::Ref<engine::GameObject> vfxUnlockInstance;
    // The sprite's current height offset and the flip state of the flip board.
    float pinPointFlip = kSpriteLift;
    bool canFlipBooster = false;

    // The hole's world position.
    glm::vec3 position() const;

    // Prepares a hole taken from the pool for a level: its number, an open
    // lock without animation and no turn of its own.
    void Initialize(int newIndex);

    // Locks (icon shown at full size at once, any unlock pop stopped) or
    // unlocks (icon hidden at once, or popped away when showAnim is set).
    void SetLock(bool status, bool showAnim);

    // Records the knot on the hole (none: the hole is free again); a
    // colour-mode hole also waves when the knot's rope has its colour.
    void PlaceKnot(KnotBase* newKnot);
    KnotBase* GetKnot() const;
    // Not locked and holding no knot.
    bool IsEmpty() const;

    void EnableHighlight(bool enable);
    // Starts (after stopping any running one) or stops the hover pulse.
    void SetHover(bool hover);

    // Clears the grass flag and hides the hole's grass.
    void ResetGlass();
    // Grass covers the hole and locks it (the lock icon stays hidden): the
    // hole's grass is made from the template the first time and shown again
    // later. Answers the grass tile (none when the template makes none).
    ::Grass* SpawnGlass(const engine::Prefab& grassTemplate, bool playSound);
    // Clears the hole's grass, if it has any: the tile closes and hides, and
    // the hole opens at once.
    void DespawnGrass();

    // Makes the hole a colour-mode hole of the colour id (below 0: none):
    // the hole shows its colour half see-through, waves in that colour and
    // holds the colour's pin model.
    void SetIDColor(int id, const glm::vec4& color);
    void SetIDColorNew(int id, const glm::vec4& color);

    // Each flip moves the hole sprite below the hole, then back above it.
    void SetPinPoinFlipBooster(bool flip);
    // Fades the hole and its ring out, then deactivates the hole.
    void FadePinHolder();

    // True when all eight corner pieces are set.
    bool CheckHighlightNull() const;
    void HideAllHighlights();

protected:
    void OnDisable() override;

private:
    engine::Routine UnlockAnimation();
    void StopUnlockAnimation();
    void PlaceSprite(float offset);
    void SetSpriteColor(const glm::vec4& color);

    engine::RoutineId unlockRoutine_ = 0;
};

} // namespace Vornic
