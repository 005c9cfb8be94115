/*
 * Builds the event's shared widgets in code and holds the small helpers that fill them. Each
 * builder hangs its nodes under the given parent, adds the component that drives them, wires that
 * component's fields and returns raw pointers for the caller to store. The larger builders reuse
 * the smaller ones: the progress row joins an icon, a bar and a gift, and the strip joins two step
 * rows and a badge. Text and values set while building are placeholders, which GoldenProgress and
 * the components' owners replace later.
 */
#include "events/EventGoldenWidgets.h"

#include <algorithm>
#include <string>

#include <glm/vec4.hpp>

#include "core/MutilLanguage.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenGift.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/EventGoldenPointState.h"
#include "events/EventGolenCurrentPoint.h"
#include "sdk/GameHelper.h"
#include "ui/LocalisedLabel.h"
#include "ui/UIExtention.h"

namespace ui = engine::ui;

namespace {

constexpr int kBarFont = 36;
constexpr int kStepFont = 34;
// Also the unit of the progress row: the row's height, its icon and its gift are all twice this
// value, so changing it resizes them together.
constexpr float kBarHeight = 60.0f;
constexpr float kStepWidth = 110.0f;
constexpr float kArrowSize = 30.0f;
constexpr glm::vec4 kRedRow{0.9f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 kBarBack{0.25f, 0.2f, 0.15f, 1.0f};
constexpr glm::vec4 kBarFill{0.98f, 0.78f, 0.2f, 1.0f};

// The builder keeps name and sprite as bare pointers and reads them whenever a step is created, so
// they must outlive the prefab. String literals do.
engine::Prefab StepTemplate(const char* name, const char* sprite, glm::vec4 tint) {
    return engine::Prefab{name, [name, sprite, tint](engine::Transform* parent) {
                              ui::Node step(parent, name);
                              step.Rect({0.0f, 0.5f}, {kStepWidth, kBarHeight}).Image(sprite, tint);
                              auto* view = step.go()->AddComponent<EventGoldenPointState>();
                              view->pointText = ui::Node(step, "TxtPoint").Stretch().Text("", kStepFont).text();
                              // The arrow is centred 15 to the left of the step's left edge, so
                              // its width of 30 fills the gap that the rows leave between steps.
                              view->arrowImg = ui::Node(step, "Arrow")
                                                   .Rect({0.0f, 0.5f}, {kArrowSize, kArrowSize}, {-kArrowSize / 2.0f, 0.0f})
                                                   .Image("icon_arrow_right", tint)
                                                   .image();
                              return step.go();
                          }};
}

} // namespace

// Either widget may be null. The bar is clamped but the text is not: 3 of 10 gives 0.3 and "3/10",
// while 12 of 10 gives 1.0 and "12/10". A requirement of zero or less gives an empty bar instead
// of a division by zero.
void GoldenProgress(engine::Slider* slider, engine::Text* text, std::int32_t items, std::int32_t requirement) {
    if (slider)
        slider->set_value(requirement > 0 ? std::clamp(static_cast<float>(items) / static_cast<float>(requirement), 0.0f, 1.0f)
                                          : 0.0f);
    if (text) text->set_text(engine::Format("{0}/{1}", items, requirement));
}

void GoldenCountdown(engine::Text* timer, std::int64_t endTime) {
    if (!timer) return;
    // The callback that writes the finish text captures the bare label pointer, so it may run only
    // while the label exists.
    UIExtention::CountTime(timer, 0, endTime, [timer] {
        timer->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
    });
}

engine::Text* LocalisedGoldenLabel(engine::Text* label, std::string_view key, std::string_view defaultText) {
    return LocalisedLabel(label, key, defaultText);
}

// A new gift shows its icon and an empty amount; the ribbon and the chest start inactive. The
// ribbon sits where the plain amount does and has an amount text of its own, so the two are
// alternatives.
EventGoldenGift* BuildGoldenGift(ui::Node& parent, glm::vec2 position, float size) {
    ui::Node box = ui::Node(parent, "EventGoldenGift").Rect({0.5f, 0.5f}, {size, size}, position);
    auto* gift = box.go()->AddComponent<EventGoldenGift>();
    gift->giftImage = ui::Node(box, "Gift").Stretch().Image("icon_gift").image();
    gift->giftAmount = ui::Node(box, "TxtAmount").Rect({0.5f, 0.0f}, {size, kBarHeight}, {0.0f, 10.0f})
                           .Text("", kBarFont).text();
    ui::Node ribbon = ui::Node(box, "Ribbon").Rect({0.5f, 0.0f}, {size * 1.2f, kBarHeight}, {0.0f, 10.0f})
                          .Image("ribbon_golden").Active(false);
    gift->ribbonObject = ribbon.go();
    gift->giftAmountRibbon = ui::Node(ribbon, "TxtAmount").Stretch().Text("", kBarFont).text();
    // Inactive on its own as well as through the ribbon, so showing it takes both to be switched
    // on.
    gift->infinityImage = ui::Node(ribbon, "Infinity").Rect({0.0f, 0.5f}, {kBarHeight, kBarHeight}, {kBarHeight / 2.0f, 0.0f})
                              .Image("icon_infinity").Active(false).image();
    ui::Node chest = ui::Node(box, "Chest").Stretch().Active(false);
    gift->chestSkeleton = chest.go()->AddComponent<engine::SkeletonGraphic>();
    // A child of the chest node, so it appears and disappears with the skeleton.
    ui::Node(chest, "ChestIcon").Stretch().Image("icon_chest");
    return gift;
}

GoldenBar BuildGoldenBar(ui::Node& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, int font) {
    ui::Node bar = ui::Node(parent, "Slider").Rect(anchor, size, position).Image("bg_progress_bar", kBarBack);
    ui::Node area = ui::Node(bar, "FillArea").Stretch();
    ui::Node fill = ui::Node(area, "Fill").Stretch().Image("fill_progress_gold", kBarFill);
    auto* slider = bar.go()->AddComponent<engine::Slider>();
    slider->fillRect = fill.rect();
    // The bar only displays progress; the player must not be able to drag it.
    slider->set_interactable(false);
    return {slider, ui::Node(bar, "TxtProgress").Stretch().Text("0/0", font).text()};
}

// Lays out icon, bar and gift edge to edge. For a width of 640 the icon takes 120, the bar 400 and
// the gift 120, its centre 260 right of the middle. A width of 240 or less leaves no room for the
// bar.
GoldenProgressWidgets BuildGoldenProgress(ui::Node& parent, glm::vec2 position, float width) {
    GoldenProgressWidgets made;
    ui::Node row = ui::Node(parent, "Progress").Rect({0.5f, 0.5f}, {width, kBarHeight * 2.0f}, position);
    const GoldenBar bar = BuildGoldenBar(row, {0.5f, 0.5f}, {width - 2.0f * kBarHeight * 2.0f, kBarHeight}, {0.0f, 0.0f},
                                         kBarFont);
    made.slider = bar.slider;
    made.text = bar.text;
    // The watch is a starting sprite; the introduction popup replaces it with the event's icon
    // once there is event data.
    made.icon = ui::Node(row, "Item").Rect({0.0f, 0.5f}, {kBarHeight * 2.0f, kBarHeight * 2.0f}, {kBarHeight, 0.0f})
                    .Image("icon_golden_watch").image();
    made.gift = BuildGoldenGift(row, {width / 2.0f - kBarHeight, 0.0f}, kBarHeight * 2.0f);
    return made;
}

EventGolenCurrentPoint* BuildGoldenBadge(ui::Node& parent, glm::vec2 position, float size) {
    ui::Node badge = ui::Node(parent, "CurrentPoint").Rect({0.5f, 0.5f}, {size, size}, position).Image("badge_multiplier");
    auto* marker = badge.go()->AddComponent<EventGolenCurrentPoint>();
    marker->textPoint = ui::Node(badge, "TxtPoint").Stretch().Text("x1", kStepFont).text();
    return marker;
}

// Makes the rows but no steps: the control receives the two parents and a step prefab for each.
// The badge is a child of the strip, not of a row, so the layout groups do not move it.
EventGoldenMultiPointControl* BuildGoldenStrip(ui::Node& parent, glm::vec2 position, glm::vec2 size) {
    ui::Node strip = ui::Node(parent, "MultiPointControl").Rect({0.5f, 0.5f}, size, position).Image("bg_multiplier_strip");
    auto* control = strip.go()->AddComponent<EventGoldenMultiPointControl>();
    control->rectTransform = strip.rect();
    ui::Node white = ui::Node(strip, "White").Stretch();
    auto* whiteRow = white.go()->AddComponent<engine::HorizontalLayoutGroup>();
    whiteRow->set_spacing(kArrowSize);
    whiteRow->set_childAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, steps keep the size their template gives them. Three
    // steps take 3 x 110 + 2 x 30 = 390.
    whiteRow->set_childControlWidth(false);
    whiteRow->set_childControlHeight(false);
    whiteRow->set_childForceExpandWidth(false);
    whiteRow->set_childForceExpandHeight(false);
    // Set up exactly like the white row, so that with equal step counts a step has the same place
    // in both. Change the two together.
    ui::Node red = ui::Node(strip, "Red").Stretch().Active(false);
    auto* redRow = red.go()->AddComponent<engine::HorizontalLayoutGroup>();
    redRow->set_spacing(kArrowSize);
    redRow->set_childAlignment(engine::TextAnchor::MiddleCenter);
    redRow->set_childControlWidth(false);
    redRow->set_childControlHeight(false);
    redRow->set_childForceExpandWidth(false);
    redRow->set_childForceExpandHeight(false);
    control->pointStateWhiteParent = white.go()->transform();
    control->pointStateRedParent = red.go()->transform();
    control->pointStatePrefab1 = StepTemplate("PointStateWhite", "bg_multiplier_step", {1.0f, 1.0f, 1.0f, 1.0f});
    control->pointStatePrefab2 = StepTemplate("PointStateRed", "bg_multiplier_step", kRedRow);
    control->currentPoint = BuildGoldenBadge(strip, {0.0f, 0.0f}, kStepWidth);
    return control;
}

// These names must match the art names in the introduction popup's variant table. Names already
// registered are skipped, so repeated calls do no harm.
void RegisterGoldenArt() {
    for (const char* name : {"GoldenArtVarnet", "GoldenArtItem"}) {
        if (engine::Prefabs::Find(name)) continue;
        const bool watch = std::string(name) == "GoldenArtVarnet";
        engine::Prefabs::Register({name, [name, watch](engine::Transform* parent) {
                                       ui::Node art(parent, name);
                                       art.Stretch().Image(watch ? "art_golden_watch" : "art_golden_hat");
                                       return art.go();
                                   }});
    }
}

void GoldenVibrate() {
    // Without a helper instance the call does nothing.
    if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get())
        helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
}
