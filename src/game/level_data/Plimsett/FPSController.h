#pragma once
// A smoothed frame-time label for the early board: frame time in ms and
// frames per second, drawn over the screen as a rich-text label.

#include <string>

#include <glm/vec4.hpp>

#include "core/Singleton.h"

namespace Plimsett {

class FPSController : public ::Singleton<FPSController> {
    COMPONENT(Plimsett, FPSController)
public:
    // What one GUI pass draws: the rich text in a box of screen pixels.
    struct Label {
        std::string text;
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        int fontSize = 0;
        bool bold = true;
        glm::vec4 textColor{1.0f};
    };

    glm::vec4 colorRGB{1.0f};
    int sizeText = 0;
    float xShow = 0.0f; // fraction of the screen width
    float yShow = 0.5f; // fraction of the screen height
    float deltaTime = 0.0f; // seconds, smoothed

    // The label of a GUI pass, from the smoothed frame time.
    Label OnGUI() const;

protected:
    void Update() override;
};

} // namespace Plimsett
