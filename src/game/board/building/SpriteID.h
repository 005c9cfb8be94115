#pragma once
// A coloured sprite piece of a map-stage board with the hole masks that lie
// on it. Once none of its holes holds a knot (a hidden hole counts as held)
// the piece falls off the bottom of the screen, turning as it goes, and
// bursts into fire where it leaves the screen. It looks after every settled
// move and every pulled rope; mini-game boards keep their pieces.

#include <vector>

#include "board/building/HolderMask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/SpriteRenderer.h"

namespace Vornic {

struct VisualSpriteID;

class SpriteID : public engine::Component {
    COMPONENT(Vornic, SpriteID)
public:
    // The local height the piece falls to, and how far above the bottom of
    // the screen (pixels) its fire starts.
    static constexpr float kDropLocalY = -20.0f;
    static constexpr float kFireScreenY = 30.0f;
    // How long the fire burns.
    static constexpr float kFireLife = 2.0f;

    // Set by the piece template.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> spriteRendererStroke;
    // The hole masks created on the piece.
    std::vector<engine::Ref<HolderMask>> listHolderMask;
    // The fall's look, taken from the game manager when the piece drops.
    const VisualSpriteID* visual = nullptr;
    engine::EventToken sub = engine::kNoEventToken;
    bool hasRegisterEvent = false;

    // Drops the piece when none of its holes holds a knot; true when it dropped.
    bool CheckDrop();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    void Drop();

    engine::EventToken pullToken_ = engine::kNoEventToken;
    // Dropped: never registers again.
    bool dropped_ = false;
};

} // namespace Vornic
