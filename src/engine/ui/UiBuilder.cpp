/*
 * Builds UI objects by chained calls: a Node wraps one GameObject, and each call changes that
 * object and returns the same node. Placement calls act on its RectTransform, while content calls
 * reuse the component already there or add one. The file also keeps the current button dresser,
 * tied to the engine it was set under, which Button applies to the buttons it adds.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonDresser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// --- the button dresser ---

namespace {
// Main thread only, as every UI build.
struct Dressing {
    // Only compared with the current engine, never dereferenced.
    const Engine* engine = nullptr;
    ButtonDresser* dresser = nullptr;
};
Dressing& ButtonDressing() {
    static Dressing dressing;
    return dressing;
}
} // namespace

// Set while no engine is current, the dresser is stored with a null engine, and
// CurrentButtonDresser will not return it.
void SetButtonDresser(ButtonDresser* dresser) { ButtonDressing() = {Engine::CurrentOrNull(), dresser}; }

ButtonDresser* CurrentButtonDresser() {
    const Dressing& dressing = ButtonDressing();
    const Engine* engine = Engine::CurrentOrNull();
    return engine && dressing.engine == engine ? dressing.dresser : nullptr;
}

void ForgetButtonDresser(const Engine* engine) {
    // A late call for an old engine leaves a newer engine's dresser in place.
    if (ButtonDressing().engine == engine) ButtonDressing() = {};
}

// --- nodes ---

Node::Node(Transform* parent, std::string name) : go_(GameObject::CreateWith<RectTransform>(std::move(name), parent)) {}

// A null parent object becomes a null parent transform.
Node::Node(GameObject* parent, std::string name) : Node(parent ? parent->transform() : nullptr, std::move(name)) {}

Node::Node(const Node& parent, std::string name) : Node(parent.go_, std::move(name)) {}

// Wraps the object without creating anything; it must not be null, since the node's calls go
// straight through it.
Node Node::Of(GameObject* existing) { return Node(existing); }

// Null when the object has a plain Transform, as can happen with Of; the placement calls then
// change nothing.
RectTransform* Node::rect() const { return dynamic_cast<RectTransform*>(go_->transform()); }
engine::Image* Node::image() const { return go_->GetComponent<engine::Image>(); }
engine::Text* Node::text() const { return go_->GetComponent<engine::Text>(); }
engine::Button* Node::button() const { return go_->GetComponent<engine::Button>(); }

Node& Node::Rect(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    if (RectTransform* rt = rect()) {
        rt->SetAnchors(anchor, anchor);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(position);
    }
    return *this;
}

Node& Node::Anchors(glm::vec2 min, glm::vec2 max) {
    if (RectTransform* rt = rect()) rt->SetAnchors(min, max);
    return *this;
}

Node& Node::Pivot(glm::vec2 pivot) {
    if (RectTransform* rt = rect()) rt->set_pivot(pivot);
    return *this;
}

Node& Node::Size(glm::vec2 sizeDelta) {
    if (RectTransform* rt = rect()) rt->set_sizeDelta(sizeDelta);
    return *this;
}

Node& Node::Pos(glm::vec2 anchoredPosition) {
    if (RectTransform* rt = rect()) rt->set_anchoredPosition(anchoredPosition);
    return *this;
}

// The top and right insets are negated because offsetMax is measured from the parent's upper right
// corner. Insets of left 10, right 20, top 30 and bottom 40 give offsetMin (10, 40) and offsetMax
// (-20, -30).
Node& Node::Stretch(RectOffset insets) {
    if (RectTransform* rt = rect()) {
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rt->set_offsetMin(glm::vec2(static_cast<float>(insets.left), static_cast<float>(insets.bottom)));
        rt->set_offsetMax(glm::vec2(-static_cast<float>(insets.right), -static_cast<float>(insets.top)));
    }
    return *this;
}

Node& Node::Active(bool active) {
    go_->SetActive(active);
    return *this;
}

Node& Node::Image(std::string sprite, glm::vec4 color) {
    // A second call restyles the same image instead of adding another.
    engine::Image* img = go_->GetComponent<engine::Image>();
    if (!img) img = go_->AddComponent<engine::Image>();
    img->set_sprite(engine::Sprite(std::move(sprite)));
    img->set_color(color);
    return *this;
}

Node& Node::Text(std::string content, int fontSize, TextAnchor alignment, glm::vec4 color) {
    engine::Text* t = go_->GetComponent<engine::Text>();
    if (!t) t = go_->AddComponent<engine::Text>();
    t->set_text(std::move(content));
    t->set_fontSize(fontSize);
    t->alignment = alignment;
    t->set_color(color);
    return *this;
}

Node& Node::Button(std::function<void()> onClick) {
    engine::Button* b = go_->GetComponent<engine::Button>();
    if (!b) {
        b = go_->AddComponent<engine::Button>();
        // A new button gets what every button of this engine is given.
        if (ButtonDresser* dresser = CurrentButtonDresser()) dresser->Dress(*go_);
    }
    // Finds only a graphic that already exists, so call Image or Text before Button in the chain.
    if (!b->targetGraphic) b->targetGraphic = go_->GetComponent<Graphic>();
    // Each call with a function adds a listener; earlier ones stay.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return *this;
}

// Affects only the image and text present at the time of the call, so it belongs after them in the
// chain; children are not touched.
Node& Node::Clickless() {
    if (engine::Image* i = image()) i->set_raycastTarget(false);
    if (engine::Text* t = text()) t->set_raycastTarget(false);
    return *this;
}

Node& Node::Group(float alpha) {
    engine::CanvasGroup* g = go_->GetComponent<engine::CanvasGroup>();
    if (!g) g = go_->AddComponent<engine::CanvasGroup>();
    g->alpha = alpha;
    return *this;
}

Node Canvas(std::string name, glm::vec2 referenceResolution, float matchWidthOrHeight, int sortingOrder,
            Transform* parent) {
    Node node(parent, std::move(name));
    auto* canvas = node.go()->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    auto* scaler = node.go()->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution(referenceResolution);
    scaler->set_matchWidthOrHeight(matchWidthOrHeight);
    canvas->RefreshScreenRect();
    return node;
}

} // namespace engine::ui
