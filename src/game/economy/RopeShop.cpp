/*
 * Builds and recolours one preview rope from a strip, an outline band and two pins. ChangeKnot
 * replaces the pins and ends in ChangeColor, so new pins take the remembered currentColor.
 * ChangeRope stores a material, sizes the outline band from it and also ends in ChangeColor. The
 * pins' heads are found by the name PinTemplate gives them.
 */
#include "economy/RopeShop.h"

#include <string>
#include <utility>

#include "board/knots/KnotModels.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "core/ItemPinObjectSO.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace {

// A preview pin's size in canvas units: rim and head, as on the board.
constexpr float kPreviewRimSize = 66.0f;
// The rim is 66 wide and the head 50, so a ring (66 - 50) / 2 = 8 units wide stays visible around
// the head.
constexpr float kPreviewHeadSize = 50.0f;

// Finds the head by name under the pin's root, so a renamed or deeper head would silently keep its
// old colour. A null pin is skipped, which lets ChangeColor run before pins exist.
void TintHead(engine::GameObject* pin, const glm::vec4& color) {
    if (!pin) return;
    if (engine::Transform* head = pin->transform()->Find(RopeShop::kPinHead))
        if (auto* image = head->gameObject()->GetComponent<engine::Image>()) image->set_color(color);
}

} // namespace

engine::Prefab RopeShop::PinTemplate(int pinId) {
    // pinId is captured by value because the builder runs at instantiation, after this call has
    // returned.
    return engine::Prefab{"PreviewPin_" + std::to_string(pinId), [pinId](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              ui::Node rim(parent, "PreviewPin");
                              rim.Rect({0.5f, 0.5f}, {kPreviewRimSize, kPreviewRimSize})
                                  .Image("dot_white", Vornic::KnotModels::PinRimColor(pinId));
                              // Neither image takes raycasts, so a pin does not catch touches
                              // meant for the shop's controls under it.
                              rim.image()->set_raycastTarget(false);
                              ui::Node head(rim, kPinHead);
                              head.Rect({0.5f, 0.5f}, {kPreviewHeadSize, kPreviewHeadSize}).Image("dot_white");
                              head.image()->set_raycastTarget(false);
                              return rim.go();
                          }};
}

void RopeShop::ChangeKnot(int idModel) {
    // The old pins go before the id is checked, so an unknown id leaves the rope without pins.
    for (engine::Ref<engine::GameObject>* model : {&currentModel1, &currentModel2}) {
        if (engine::GameObject* old = model->get()) engine::Object::Destroy(old);
        *model = nullptr;
    }
    DataManager* data = engine::FindObjectOfType<DataManager>();
    const bool known = data && data->pinObjectContainer &&
                       data->pinObjectContainer->GetItemObject<Vornic::ItemPinObjectSO>(idModel, ItemType::Pin);
    if (!known) {
        engine::Log::Warning("RopeShop: no pin skin " + std::to_string(idModel) + " to show");
        return;
    }
    const engine::Prefab pin = PinTemplate(idModel);
    engine::Ref<engine::GameObject>* models[] = {&currentModel1, &currentModel2};
    engine::RectTransform* anchors[] = {parentModel1.get(), parentModel2.get()};
    for (int i = 0; i < 2; ++i) {
        if (!anchors[i]) continue;
        engine::GameObject* copy = engine::Instantiate(pin, anchors[i]);
        if (!copy) continue;
        // Scale and rotation are reset after parenting, so the pin sits unscaled and unrotated
        // relative to its anchor.
        copy->transform()->set_localScale(glm::vec3(1.0f));
        copy->transform()->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        *models[i] = copy;
    }
    // The template's heads are white; this gives them the rope's present colour.
    ChangeColor(currentColor);
}

void RopeShop::ChangeColor(const glm::vec4& color) {
    TintHead(currentModel1.get(), color);
    TintHead(currentModel2.get(), color);
    if (engine::Image* strip = render.get()) strip->set_color(color);
    if (material) material->SetColor(kColorProperty, color);
    currentColor = color;
}

void RopeShop::ChangeRope(std::shared_ptr<engine::Material> newMaterial, const glm::vec4& color) {
    if (!newMaterial) return;
    material = std::move(newMaterial);
    // This writes into the material passed in, so the caller hands over a copy of its own and not
    // a shared one. It precedes ShowOutline, which reads the width back.
    material->SetInt(kOutlineWidthProperty, kOutlineWidth);
    ShowOutline();
    ChangeColor(color);
}

void RopeShop::ShowOutline() {
    engine::Image* band = outline.get();
    engine::Image* strip = render.get();
    if (!band) return;
    // A material without the outline colour property, or no material yet, hides the band.
    const bool shown = material && material->HasColor(kOutlineColorProperty);
    band->gameObject()->SetActive(shown);
    if (!shown) return;
    band->set_color(material->GetColor(kOutlineColorProperty));
    if (strip) {
        const glm::vec2 size = strip->rectTransform()->sizeDelta();
        // With width 5 and share 0.1, a strip 40 high gives grow = 20: the band becomes 80 high
        // and 40 wider than the strip. Growth follows the height on both axes, keeping the border
        // even.
        const float grow = size.y * static_cast<float>(material->GetInt(kOutlineWidthProperty)) * kOutlineShare;
        band->rectTransform()->set_sizeDelta({size.x + grow * 2.0f, size.y + grow * 2.0f});
    }
}
