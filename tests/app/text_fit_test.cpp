// Every label of every screen and popup template fits its box, drawn with
// the game's font at a 540 x 960 and a 1080 x 1920 screen: no line is wider
// than its box, no line is lost below it, no word is broken across two
// lines, no two labels of one parent draw their text over each other, and
// no picture drawn after a label (a close cross, a tile, a mark) covers its
// text.
//
// Templates are made under an inactive holder inside a canvas of the
// game's reference size, so their layout is the one the game shows and
// nothing of theirs runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetric.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/app_world.h"

namespace {

// Pixels a line may pass its box by (rounding of the font's advances).
constexpr float kSlackPixels = 2.0f;
// Share of the smaller text's area two labels may share (their glyph
// boxes' padding).
constexpr float kOverlapShare = 0.15f;
// Share of a label's text a picture drawn after it may cover.
constexpr float kCoveredShare = 0.2f;
// Pictures fainter than this, or covering this share of the template (a
// veil, a blocker), are not counted as covering.
constexpr float kFaintAlpha = 0.3f;
constexpr float kVeilShare = 0.6f;

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

struct Extent {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
};

float Overlap(const Extent& a, const Extent& b) {
    const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

std::string PathOf(const engine::GameObject* object, const engine::GameObject* stop) {
    std::string path;
    for (const engine::GameObject* o = object; o && o != stop; o = o->parent())
        path = "/" + o->name() + path;
    return path;
}

// Whether the object and every object above it up to the template's root
// are active (the template is drawn as it was built).
bool Shown(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->parent()) {
        if (!o->activeSelf()) return false;
        if (o == root) return true;
    }
    return true;
}

// A rect transform's box in the template root's units.
Extent BoxIn(const engine::RectTransform& rect, const engine::GameObject* root) {
    Extent e{1e30f, 1e30f, -1e30f, -1e30f};
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec3 p = root->transform()->InverseTransformPoint(corner);
        e.x0 = std::min(e.x0, p.x);
        e.y0 = std::min(e.y0, p.y);
        e.x1 = std::max(e.x1, p.x);
        e.y1 = std::max(e.y1, p.y);
    }
    return e;
}

// Whether the object's place below `top` is set by a layout group, which
// lays out only once the template runs.
bool LaidOutBelow(const engine::GameObject* object, const engine::GameObject* top) {
    for (const engine::GameObject* o = object->parent(); o && o != top; o = o->parent())
        if (o->GetComponent<engine::LayoutGroup>()) return true;
    return top && top->GetComponent<engine::LayoutGroup>();
}

bool FillsItsParent(const engine::GameObject* object) {
    const auto* rect = object->GetComponent<engine::RectTransform>();
    return rect && rect->anchorMin() == glm::vec2(0.0f) && rect->anchorMax() == glm::vec2(1.0f);
}

// Whether the game places the two objects apart itself, so the template as
// built does not show where they lie: below their last common object the
// branches are two copies of one part (list tiles, alike in name), a layout
// group places one of them, both branches are buttons (one of two offers
// shown at a time), or both fill the common object (pages of a view shown
// one at a time).
bool PlacedByTheGame(const engine::GameObject* a, const engine::GameObject* b) {
    std::vector<const engine::GameObject*> up;
    for (const engine::GameObject* o = a; o; o = o->parent()) up.push_back(o);
    const engine::GameObject* below = b;
    for (const engine::GameObject* o = b->parent(); o; below = o, o = o->parent()) {
        const auto it = std::find(up.begin(), up.end(), o);
        if (it == up.end()) continue;
        if (it == up.begin()) return false;
        const engine::GameObject* branch = *(it - 1);
        if (branch == below) return false;
        return branch->name() == below->name() || LaidOutBelow(a, o) || LaidOutBelow(b, o) ||
               (branch->GetComponent<engine::Button>() && below->GetComponent<engine::Button>()) ||
               (FillsItsParent(branch) && FillsItsParent(below));
    }
    return false;
}

// The graphics of the template in the order they are drawn.
void DrawOrder(engine::GameObject* object, const engine::GameObject* root, std::vector<engine::Graphic*>& out) {
    if (!Shown(object, root)) return;
    for (engine::Graphic* graphic : object->GetComponents<engine::Graphic>()) out.push_back(graphic);
    for (const auto& child : object->children()) DrawOrder(child.get(), root, out);
}

class TextFitTest : public AppWorld {
protected:
    // The problems of one template's labels at `scale` pixels per canvas unit.
    static void Check(engine::GameObject* root, engine::GameObject* holder, float scale,
                      std::vector<std::string>& problems) {
        const engine::TextMetric& metric = engine::CurrentTextMetric();
        struct Drawn {
            const engine::Text* label;
            Extent extent;
        };
        std::vector<Drawn> drawn;
        std::vector<engine::Graphic*> order;
        DrawOrder(root, root, order);
        const Extent whole = root->GetComponent<engine::RectTransform>()
                                 ? BoxIn(*root->GetComponent<engine::RectTransform>(), root)
                                 : Extent{};
        for (engine::Text* label : root->GetComponentsInChildren<engine::Text>(true)) {
            if (!Shown(label->gameObject(), root)) continue;
            const std::string visible = label->visibleText();
            if (Words(visible).empty() || !label->rectTransform()) continue;
            const std::string where = PathOf(label->gameObject(), holder) + " \"" + visible + "\"";
            const engine::Rect box = label->rectTransform()->rect();
            const int size = label->fontSizeUsedForBestFit();
            const std::vector<std::string> lines = label->visibleLines();
            const float pixelSize = static_cast<float>(size) * scale;
            float widest = 0.0f;
            for (const std::string& line : lines)
                widest = std::max(widest, metric.Width(engine::Utf8ToUtf32(line), pixelSize));
            if (label->horizontalOverflow() == engine::Text::HorizontalWrapMode::Wrap &&
                widest > box.width * scale + kSlackPixels)
                problems.push_back(where + " runs out of its box: " + std::to_string(static_cast<int>(widest)) +
                                   " px in " + std::to_string(static_cast<int>(box.width * scale)));
            std::vector<std::string> shownWords;
            for (const std::string& line : lines)
                for (std::string& w : Words(line)) shownWords.push_back(std::move(w));
            const std::vector<std::string> words = Words(visible);
            if (shownWords.size() < words.size() &&
                std::equal(shownWords.begin(), shownWords.end(), words.begin()))
                problems.push_back(where + " loses lines below its box");
            else if (shownWords != words)
                problems.push_back(where + " breaks inside a word");
            // Where the text's lines lie, by its alignment, in canvas units.
            const float advance = metric.LineHeight(static_cast<float>(size)) * label->lineSpacing();
            const float height = advance * static_cast<float>(lines.size());
            const float width = widest / scale;
            // In the template's own units, so labels of one template compare.
            const glm::vec3 centre = root->transform()->InverseTransformPoint(
                label->rectTransform()->TransformPoint(glm::vec3(box.center(), 0.0f)));
            const int column = static_cast<int>(label->alignment) % 3;
            const int row = static_cast<int>(label->alignment) / 3;
            Extent e;
            e.x0 = column == 0 ? centre.x - box.width / 2 : column == 1 ? centre.x - width / 2 : centre.x + box.width / 2 - width;
            e.x1 = e.x0 + width;
            e.y1 = row == 0 ? centre.y + box.height / 2 : row == 1 ? centre.y + height / 2 : centre.y - box.height / 2 + height;
            e.y0 = e.y1 - height;
            drawn.push_back({label, e});
            // What is drawn after the label over its text.
            const auto at = std::find(order.begin(), order.end(), label);
            for (auto it = at == order.end() ? at : at + 1; it != order.end(); ++it) {
                const auto* picture = dynamic_cast<const engine::Image*>(*it);
                if (!picture || !picture->rectTransform() || picture->color().a < kFaintAlpha) continue;
                const Extent r = BoxIn(*picture->rectTransform(), root);
                if (r.Area() > kVeilShare * whole.Area() || PlacedByTheGame(label->gameObject(), picture->gameObject()))
                    continue;
                if (Overlap(e, r) > kCoveredShare * e.Area())
                    problems.push_back(where + " is covered by " + PathOf(picture->gameObject(), holder));
            }
        }
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t k = i + 1; k < drawn.size(); ++k) {
                const Drawn& a = drawn[i];
                const Drawn& b = drawn[k];
                if (a.label->gameObject()->parent() != b.label->gameObject()->parent()) continue;
                const float smaller = std::min(a.extent.Area(), b.extent.Area());
                if (smaller > 0.0f && Overlap(a.extent, b.extent) > kOverlapShare * smaller)
                    problems.push_back(PathOf(a.label->gameObject(), holder) + " and " + b.label->gameObject()->name() +
                                       " draw over each other");
            }
    }
};

TEST_F(TextFitTest, EveryLabelOfEveryTemplateFitsItsBoxAtBothSizes) {
    ReturningPlayer(6);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    for (const int width : {540, 1080}) {
        SCOPED_TRACE(std::to_string(width) + " pixels wide");
        engine::Screen::SetResolution(width, width * 16 / 9, false);
        engine::SdlRenderer renderer;  // measures with the game's font
        ASSERT_TRUE(renderer.fontAvailable());
        engine::ui::Node canvas = engine::ui::Canvas("TextFitCanvas", {1080.0f, 1920.0f});
        engine::ui::Node holder = engine::ui::Node(canvas, "Templates").Stretch().Active(false);
        engine_.RunFrames(2, kDt);
        const float scale = static_cast<float>(width) / 1080.0f;
        std::vector<std::string> problems;
        int templates = 0;
        for (const std::string& name : engine::Prefabs::Names()) {
            const engine::Prefab* prefab = engine::Prefabs::Find(name);
            if (!prefab) continue;
            engine::GameObject* made = engine::Instantiate(*prefab, holder.go()->transform());
            if (!made || !made->GetComponent<engine::RectTransform>()) continue;
            ++templates;
            Check(made, holder.go(), scale, problems);
        }
        EXPECT_GT(templates, 50) << "the screen and popup templates were made";
        std::string list;
        for (const std::string& p : problems) list += p + "\n";
        EXPECT_TRUE(problems.empty()) << problems.size() << " labels do not fit:\n" << list;
        engine::Object::Destroy(canvas.go());
        engine_.RunFrames(1, kDt);
    }
}

} // namespace
