#pragma once
// A number drawn on the board the way a digital clock draws it: seven bars
// per digit, lit in the colour of a text it mirrors. The bomb's countdown and
// the ice's counter show their texts through it.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Text;
class Transform;
} // namespace engine

namespace Vornic {

class SegmentDigits : public engine::Component {
    COMPONENT(Vornic, SegmentDigits)
public:
    // Digits drawn at most (a longer number shows its last digits).
    static constexpr int kMaxDigits = 3;
    static constexpr int kSegments = 7;
    // Sizes of one digit (board units): its width and height, a bar's
    // thickness, and the gap to the next digit.
    static constexpr float kDigitWidth = 0.1f;
    static constexpr float kDigitHeight = 0.18f;
    static constexpr float kBarThickness = 0.028f;
    static constexpr float kDigitGap = 0.035f;

    // The text shown.
    engine::Ref<engine::Text> source;
    // The digit holders and their bars (a to g: top, upper right, lower
    // right, bottom, lower left, upper left, middle), kMaxDigits x kSegments.
    std::vector<engine::Ref<engine::Transform>> digits;
    std::vector<engine::Ref<engine::MeshRenderer>> bars;

    // Builds the digit holders and bars under `parent` at sorting order `order`.
    static SegmentDigits* Create(engine::Transform* parent, engine::Text* text, int order);

    // The bars follow the text now.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    std::string shown_ = "\x01";
    glm::vec4 shownColor_{-1.0f};
};

} // namespace Vornic
