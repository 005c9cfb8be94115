#pragma once
// The feel of a press, the same on every button of every screen: the button
// shrinks while held and springs back (ButtonScaler), and its click plays the
// click sound and a medium vibration (ButtonSound; the vibration only while
// the vibration setting is on). A button that already has a press component
// or a click sound keeps it and gets only what it lacks.
//
// The game's scene builders call OnEveryButton first, so every button the UI
// builder makes from then on, in any screen, popup or list cell, has it.

namespace engine {
class GameObject;
}

namespace PressFeel {

void Give(engine::GameObject& button);

// Gives the press feel to every button the current engine's UI builder
// makes from now on.
void OnEveryButton();

// What Give makes sure of: a component that answers the press (a scaler or
// a touch button), and a click sound (a ButtonSound, or a scaler that clicks).
bool HasPressComponent(const engine::GameObject& button);
bool HasClickSound(const engine::GameObject& button);

} // namespace PressFeel
