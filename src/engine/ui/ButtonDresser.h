#pragma once
// What every button of a game shares besides the Button itself (its press
// feel). The game sets one for the current engine; the UI builder
// (ui::Node::Button) hands it each button it makes. A new engine starts
// without one, so a plain button stays plain where no game set one.

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::ui {

class ButtonDresser {
public:
    virtual ~ButtonDresser() = default;
    virtual void Dress(GameObject& button) = 0;

protected:
    ButtonDresser() = default;
    ButtonDresser(const ButtonDresser&) = default;
    ButtonDresser& operator=(const ButtonDresser&) = default;
};

// Sets (or, with nullptr, clears) the dresser of the current engine.
void SetButtonDresser(ButtonDresser* dresser);
// The current engine's dresser, or nullptr.
ButtonDresser* CurrentButtonDresser();
// Drops the dresser set for `engine` (the engine calls it when it ends).
void ForgetButtonDresser(const Engine* engine);

} // namespace engine::ui
