#pragma once
// The progress bars' picture: one sprite drawn nine-sliced and filled at the
// same time. The sprite's borders keep their size while the middle
// stretches, and only the first fillAmount of the whole box is drawn,
// measured from the side the fill direction names. Callers only set the
// fill; sprite, direction and the rest are set on the bar's object.
//
// A bar whose sprite is packed in an atlas not loaded yet waits in a list
// and draws itself again when that atlas is registered.
//
// Main thread only: quads are built in shared scratch arrays.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
class SpriteAtlas;
class Texture2D;
} // namespace engine

class UIImage : public engine::MaskableGraphic, public engine::ILayoutElement, public engine::ICanvasRaycastFilter {
    COMPONENT(, UIImage)
public:
    // The side the fill starts from: Right fills from the left edge towards
    // the right, Left from the right edge, Up from the bottom, Down from the top.
    enum class FillDirection : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    // Below this the bar is empty and nothing is drawn.
    static constexpr float kMinVisibleFill = 0.001f;
    // The smallest pixels-per-unit multiplier; smaller values would blow the
    // borders up without bound.
    static constexpr float kMinPixelsPerUnitMultiplier = 0.01f;
    // Pixels per unit of a missing sprite and of a missing canvas scaler.
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The change tests of every setter: a changed value is stored, an equal
    // one leaves the image alone.
    struct SetPropertyUtility {
        static bool SetStruct(float& current, float value);
        static bool SetStruct(bool& current, bool value);
        static bool SetStruct(FillDirection& current, FillDirection value);
        // Sprites: unchanged when both are empty or they are equal.
        static bool SetClass(engine::Sprite& current, const engine::Sprite& value);
    };

    UIImage();

    const engine::Sprite& sprite() const { return m_Sprite; }
    void set_sprite(const engine::Sprite& value);
    // Reading gives the drawn sprite; setting stores the override.
    const engine::Sprite& overrideSprite() const { return activeSprite(); }
    void set_overrideSprite(const engine::Sprite& value);
    const engine::Sprite& activeSprite() const { return m_OverrideSprite.IsEmpty() ? m_Sprite : m_OverrideSprite; }

    FillDirection fillDirection() const { return m_FillDirection; }
    void set_fillDirection(FillDirection value);
    float fillAmount() const { return m_FillAmount; }
    void set_fillAmount(float value);
    bool fillCenter() const { return m_FillCenter; }
    void set_fillCenter(bool value);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void set_pixelsPerUnitMultiplier(float value);
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void set_alphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

    // Sprite pixels per canvas unit, after the multiplier and the canvas
    // scaler's reference.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    // The active sprite's texture (null: drawn plain white).
    std::shared_ptr<const engine::Texture2D> mainTexture() const;
    // The material set on the image, else the default one (null).
    std::shared_ptr<engine::Material> get_material() const { return material; }
    void set_material(std::shared_ptr<engine::Material> value);

    // Layout: the sprite's borders at their drawn size are the preferred size.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    // Touches hit only the drawn part of the bar, and there only where the
    // sprite is at least as opaque as the threshold.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    // Loading the bar from data: a stored fill out of range is clamped.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}

    // Whether the image waits in the list for its sprite's atlas.
    bool tracked() const { return m_Tracked; }
    // The images waiting for the atlas of their sprite, oldest first.
    static const std::vector<engine::Ref<UIImage>>& trackedTexturelessImages() { return m_TrackedTexturelessImages; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The box the image is drawn in, in its own space.
    engine::Rect GetPixelAdjustedRect() const;
    // Borders (left, bottom, right, top, in local units) fitted to the drawn box.
    glm::vec4 GetAdjustedBorders(glm::vec4 border, const engine::Rect& adjustedRect) const;
    void AddQuad(engine::VertexHelper& vh, float left, float bottom, float right, float top, float uLeft,
                 float vBottom, float uRight, float vTop, float fraction) const;

    // Joins the waiting list when the drawn sprite has no picture yet.
    void TrackSprite();
    static void TrackImage(UIImage* image);
    static void UnTrackImage(UIImage* image);
    // An atlas arrived: every waiting image it can draw is drawn again and
    // leaves the list.
    static void RebuildImage(const engine::SpriteAtlas& atlas);

    engine::Sprite m_Sprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    engine::Sprite m_OverrideSprite;
    float alphaHitTestMinimumThreshold_ = 0.0f;
    bool m_Tracked = false;

    // Scratch of the quad being built, shared by every bar.
    static inline std::array<glm::vec3, 4> s_Vertices{};
    static inline std::array<glm::vec2, 4> s_UVs{};
    static inline std::array<glm::vec2, 4> s_SlicedVertices{};
    static inline std::array<glm::vec2, 4> s_SlicedUVs{};

    static inline std::vector<engine::Ref<UIImage>> m_TrackedTexturelessImages;
    // The atlas notice's handler is registered, once for every image.
    static inline bool s_Initialized = false;
};
