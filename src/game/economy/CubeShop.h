#pragma once
// The skins shop's preview: two ropes with a pin at each end over a patch of
// board background, drawn in the shop's canvas. A rope skin puts its
// material and default colours on the ropes with a thickness pulse, a pin
// skin puts its pins on both ropes with a hop (at most one per
// timeJumpKnot), a background skin shows its picture with a small swell,
// and a recolouring gives the ropes a new pair of palette colours, never the
// last one again.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/ItemObjectContainerSO.h"
#include "economy/ColorScriptTableObj.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class ParticleSystem;
}
class RopeShop;

class CubeShop : public engine::Component {
    COMPONENT(, CubeShop)
public:
    ColorScriptTableObj dataColor;
    std::shared_ptr<Vornic::ItemObjectContainerSO> dataBackGround;
    std::shared_ptr<Vornic::ItemObjectContainerSO> dataRope;
    engine::Ref<RopeShop> rope1;
    engine::Ref<RopeShop> rope2;
    engine::Ref<engine::Image> backgroundRender;
    engine::Ref<engine::GameObject> background;
    // The pin anchors that hop.
    std::vector<engine::Ref<engine::Transform>> listKnots;
    // The rope strips whose drawn thickness pulses.
    std::vector<engine::Ref<engine::Transform>> listRopes;
    float scaleCurrentRope = 1.1f;
    float scaleDefaultRope = 1.3f;
    float scaleMaxRope = 2.0f;
    // Thickness scale gained or lost per second while pulsing.
    float speedTimeScaleRope = 5.0f;
    float scaleBackground = 0.1f;
    float timeScaleBackground = 0.1f;
    float powerJumpKnot = 0.5f;
    float timeJumpKnot = 0.1f;
    engine::Ref<engine::ParticleSystem> efRope;
    engine::Ref<engine::ParticleSystem> efKnot;
    glm::vec3 intialBGScale{1.0f};
    std::vector<glm::vec3> intialKnotPos;
    glm::vec4 color1{1.0f};
    glm::vec4 color2{1.0f};
    std::int32_t oldIndexColor = -1;
    // When the pins last hopped (scaled seconds); never yet.
    float oldJump = -1e9f;

    static constexpr const char* kLoadFailed = "Load rope material by addressable failed: ";

    // Shows a skin of that kind (ItemType as a number) and id.
    void ChangeModel(int itemType, int id);
    // Gives the ropes a new pair of neighbouring palette colours.
    void ChangeColorRopeShop();
    // Puts that pin skin on both ropes.
    void ChangeKnot(int idKnotModel);

    // Whether the thickness pulse is running.
    bool IsPulsing() const { return pulse_ != Pulse::Off; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class Pulse { Off, Growing, Shrinking };
    void ChangeRopeModel(int id);
    void ChangeKnotModel(int id);
    void ChangeBackgroundModel(int id);
    void SetRopeThickness(float scale);

    Pulse pulse_ = Pulse::Off;
    float thickness_ = 1.0f;
};
