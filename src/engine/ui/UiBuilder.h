#pragma once
// A short way to build UI trees in code, for the builders of screens and
// popups:
//
//   auto root = ui::Canvas("PopupCanvas", {1080, 1920}, 0.5f);
//   auto panel = ui::Node(root, "Panel").Stretch().Image("panel_bg");
//   auto close = ui::Node(panel, "BtnClose").Rect({1, 1}, {120, 120}, {-80, -80})
//                    .Image("btn_close").Button([] { ... });
//   ui::Node(close, "Label").Stretch().Text("Close", 40);
//
// Each call adds to the same object and returns the node; the created
// components are read back with image(), text(), button(), rect() or Get<T>().

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace engine::ui {

inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class Node {
public:
    // A new UI object under `parent` (a UI box, or any object).
    Node(Transform* parent, std::string name);
    Node(GameObject* parent, std::string name);
    Node(const Node& parent, std::string name);
    // A node over an existing object.
    static Node Of(GameObject* existing);

    // Anchors at one point of the parent, a size and an offset from it.
    Node& Rect(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});
    Node& Anchors(glm::vec2 min, glm::vec2 max);
    Node& Pivot(glm::vec2 pivot);
    Node& Size(glm::vec2 sizeDelta);
    Node& Pos(glm::vec2 anchoredPosition);
    // Fills the parent's box, less the insets.
    Node& Stretch(RectOffset insets = {});
    Node& Active(bool active);

    Node& Image(std::string sprite = {}, glm::vec4 color = kWhite);
    Node& Text(std::string content, int fontSize = 14, TextAnchor alignment = TextAnchor::MiddleCenter,
               glm::vec4 color = kWhite);
    Node& Button(std::function<void()> onClick = {});
    // Taps pass through the node's image and text to what lies below.
    Node& Clickless();
    Node& Group(float alpha = 1.0f);

    // Adds any component and lets `setup` configure it.
    template <typename T>
    Node& With(const std::function<void(T&)>& setup = {}) {
        T* c = go_->AddComponent<T>();
        if (setup) setup(*c);
        return *this;
    }
    template <typename T>
    T* Get() const {
        return go_->GetComponent<T>();
    }

    GameObject* go() const { return go_; }
    RectTransform* rect() const;
    engine::Image* image() const;
    engine::Text* text() const;
    engine::Button* button() const;
    operator GameObject*() const { return go_; }

private:
    explicit Node(GameObject* existing) : go_(existing) {}
    GameObject* go_ = nullptr;
};

// A screen-space root canvas scaled to a reference resolution (matching
// width 0 .. height 1), with the given sorting order.
Node Canvas(std::string name, glm::vec2 referenceResolution, float matchWidthOrHeight = 0.0f, int sortingOrder = 0,
            Transform* parent = nullptr);

} // namespace engine::ui
