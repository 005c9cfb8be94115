/*
 * Draws a short number as seven-bar digits that mirror a text's content and colour. Create builds
 * the bars for the full number of digits once, and from then on Refresh only switches them on or
 * off, recolours them and shifts the digit holders. Refresh runs on every LateUpdate, so it
 * compares the text and colour with those last shown and returns early when both are the same.
 */
#include "board/knots/SegmentDigits.h"

#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownColor.h"
#include "engine/ui/Text.h"

namespace Vornic {

namespace {

// Which bars each digit lights, bit k for bar k (a = bit 0 .. g = bit 6).
constexpr std::array<unsigned, 10> kDigitBars{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The corners lie flat at y = 0, and both triangles wind the same way, so (v1 - v0) x (v2 - v0)
// points to +y for each.
std::shared_ptr<engine::Mesh> Bar(float hx, float hz) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-hx, 0.0f, -hz}, {-hx, 0.0f, hz}, {hx, 0.0f, hz}, {hx, 0.0f, -hz}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

SegmentDigits* SegmentDigits::Create(engine::Transform* parent, engine::Text* text, int order) {
    // Both meshes are built on the first call and shared by every display. An upright bar has a
    // half length of 0.18 * 0.25 = 0.045, so two of them stacked span the digit height of 0.18.
    static const std::shared_ptr<engine::Mesh> across =
        Bar(SegmentDigits::kDigitWidth * 0.5f, SegmentDigits::kBarThickness * 0.5f);
    static const std::shared_ptr<engine::Mesh> upright =
        Bar(SegmentDigits::kBarThickness * 0.5f, SegmentDigits::kDigitHeight * 0.25f);
    const float w = kDigitWidth * 0.5f;
    const float h = kDigitHeight * 0.5f;
    // Bar centres (x, z) and whether the bar lies across, in bar order a..g.
    const std::array<glm::vec3, kSegments> places{glm::vec3(0.0f, 0.0f, h),      glm::vec3(w, 0.0f, h * 0.5f),
                                                  glm::vec3(w, 0.0f, -h * 0.5f), glm::vec3(0.0f, 0.0f, -h),
                                                  glm::vec3(-w, 0.0f, -h * 0.5f), glm::vec3(-w, 0.0f, h * 0.5f),
                                                  glm::vec3(0.0f)};
    const std::array<bool, kSegments> lying{true, false, false, true, false, false, true};

    engine::GameObject* go = engine::GameObject::Create("Digits", parent);
    auto* display = go->AddComponent<SegmentDigits>();
    display->source = text;
    for (int d = 0; d < kMaxDigits; ++d) {
        engine::GameObject* digit = engine::GameObject::Create("Digit" + std::to_string(d), go->transform());
        display->digits.emplace_back(digit->transform());
        for (int s = 0; s < kSegments; ++s) {
            engine::GameObject* bar = engine::GameObject::Create("Bar" + std::to_string(s), digit->transform());
            bar->transform()->set_localPosition(places[static_cast<std::size_t>(s)]);
            bar->AddComponent<engine::MeshFilter>()->sharedMesh = lying[static_cast<std::size_t>(s)] ? across : upright;
            auto* renderer = bar->AddComponent<engine::MeshRenderer>();
            // Each bar has a material of its own because Refresh writes the colour into it, and
            // displays may differ in colour.
            renderer->materials.push_back(std::make_shared<engine::Material>("DigitBar"));
            renderer->sortingOrder = order;
            // Refresh finds a bar at d * kSegments + s, so the order of these loops matters: bar 2
            // of digit 1 is entry 9.
            display->bars.emplace_back(renderer);
        }
    }
    display->Refresh();
    return display;
}

void SegmentDigits::Refresh() {
    const engine::Text* text = source.get();
    std::string number = text ? text->text() : std::string();
    const glm::vec4 color = text ? text->color() : glm::vec4(1.0f);
    if (number == shown_ && color == shownColor_) return;
    // The full text is remembered, before the cut below. Remembering "234" for "1234" would make
    // every later comparison fail and redraw each frame.
    shown_ = number;
    shownColor_ = color;
    if (number.size() > static_cast<std::size_t>(kMaxDigits)) number = number.substr(number.size() - kMaxDigits);
    const int count = static_cast<int>(number.size());
    const float step = kDigitWidth + kDigitGap;
    for (int d = 0; d < kMaxDigits; ++d) {
        const bool used = d < count;
        const char c = used ? number[static_cast<std::size_t>(d)] : ' ';
        // A character that is not a digit lights no bar but still takes up a place.
        const unsigned lit = c >= '0' && c <= '9' ? kDigitBars[static_cast<std::size_t>(c - '0')] : 0u;
        if (engine::Transform* holder = digits[static_cast<std::size_t>(d)].get()) {
            holder->gameObject()->SetActive(used);
            // Centres the used digits on the parent with a step of 0.135: two digits sit at
            // -0.0675 and 0.0675, three at -0.135, 0 and 0.135.
            holder->set_localPosition(glm::vec3((static_cast<float>(d) - static_cast<float>(count - 1) * 0.5f) * step, 0.0f, 0.0f));
        }
        for (int s = 0; s < kSegments; ++s) {
            engine::MeshRenderer* bar = bars[static_cast<std::size_t>(d * kSegments + s)].get();
            if (!bar) continue;
            bar->gameObject()->SetActive((lit >> s) & 1u);
            if (engine::Material* material = bar->material()) material->SetColor(engine::kColorProperty, color);
        }
    }
}

} // namespace Vornic
