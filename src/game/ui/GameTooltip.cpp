/*
 * Shows one bubble at an anchor, with a notice, reward rows and an optional special line. Every
 * way of showing it goes through Open, which picks the side, places the bubble at zero scale,
 * fills the rows and starts FixPosition. At the end of the frame that coroutine measures the
 * content, shifts it into view and pops it in. While isShow is set a further show is refused; Hide
 * clears it and gives back the rows, the overlay text, the coroutine and the tween. Build makes
 * the object tree and wires the fields the other methods read.
 */
#include "ui/GameTooltip.h"

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/MutilLanguage.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiBuilder.h"
#include "ui/GameLook.h"
#include "ui/ResGeneralUI.h"
#include "ui/ResUIImp.h"
#include "board/ResPinRopeUI.h"
#include "board/VisualResHeart.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    engine::ReplaceAll(text, from, to);
    return text;
}

// The number indexes both the arrows array and kPivots in SetUpDirection, and must match the order
// of the sides in Build: up, right, down, left. Anything else, Auto included, counts as up.
int ArrowIndex(TooltipDirection direction) {
    switch (direction) {
        case TooltipDirection::Right: return 1;
        case TooltipDirection::Down: return 2;
        case TooltipDirection::Left: return 3;
        default: return 0;
    }
}

// Treats every value but Right and Left as vertical, in step with ArrowIndex, whose default is up.
bool IsVertical(TooltipDirection direction) {
    return direction != TooltipDirection::Right && direction != TooltipDirection::Left;
}

} // namespace

// Opens the bubble with its reward lines and then sets the notice. If Open refuses, nothing
// changes, so the text of a bubble already on screen is kept.
void GameTooltip::ShowTooltip(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction,
                              const std::vector<DataResource>& listItems, const std::optional<DataResource>& special,
                              std::string_view key, std::string_view value, glm::vec2 offsetValue,
                              std::string_view parameter) {
    if (!Open(anchor, parent, direction, offsetValue, listItems, special)) return;
    if (engine::ToLowerInvariant(parameter) == kSpecialParameter) {
        // ShowTooltipSpecial calls Open again, which would refuse while isShow is set. That second
        // Open gets no items, so the rows just built go back to the pool and the pass form shows
        // text alone.
        isShow = false;
        ShowTooltipSpecial(anchor, parent, direction, offsetValue.x, offsetValue.y, key, value, parameter);
        return;
    }
    SetNotice(key, value, parameter);
}

void GameTooltip::ShowTooltip(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction,
                              float offsetX, float offsetY, std::string_view key, std::string_view value,
                              std::string_view parameter) {
    // The empty list and the missing special item make BuildRows hide the grid and the special
    // slot, which may still be set from an earlier showing.
    if (!Open(anchor, parent, direction, {offsetX, offsetY}, {}, std::nullopt)) return;
    if (engine::ToLowerInvariant(parameter) == kSpecialParameter) {
        isShow = false;
        ShowTooltipSpecial(anchor, parent, direction, offsetX, offsetY, key, value, parameter);
        return;
    }
    SetNotice(key, value, parameter);
}

// Lays a second, transparent text over the notice. Parts of the string tagged with
// kHiddenColorCode get the overlay's own colour instead, so just those parts show, on top of the
// same words in the notice.
void GameTooltip::ShowTooltipSpecial(engine::Transform* anchor, engine::Transform* parent,
                                     TooltipDirection direction, float offsetX, float offsetY, std::string_view key,
                                     std::string_view value, std::string_view parameter) {
    if (!Open(anchor, parent, direction, {offsetX, offsetY}, {}, std::nullopt)) return;
    SetNotice(key, value, parameter);
    engine::Text* notice = textContent.get();
    if (!notice) return;

    // The overlay is a child of the notice, so it moves with it. SetNotice has already destroyed
    // any earlier overlay, so there is one at most.
    engine::Text* overlay = engine::Instantiate<engine::Text>(bpTextPrefab, notice->transform());
    if (!overlay) return; // the template's error is logged by Instantiate
    currentSpecialText = overlay;
    CopyTextComponent(notice, overlay);
    // The colour has to be read before the overlay is made transparent below; afterwards the code
    // would carry an alpha of zero and the tagged parts would not show.
    const std::string colorCode = "#" + ToHex(overlay->color());

    std::string text;
    if (key.empty()) {
        // SetNotice puts a plain value in as it is, without filling {0}. The filled text is
        // therefore set on the notice again, so that both texts hold the same words and line up.
        text = Replaced(std::string(value), "{0}", parameter);
        notice->set_text(text);
    } else {
        // With a key the notice is already formatted; the same string is fetched here for the
        // overlay.
        text = MutilLanguage::getStringWithKey(key, zentrik::sdk::StateCapText::None,
                                               zentrik::sdk::FormatText::F_String,
                                               engine::FormatArg(std::string(parameter)), "");
    }
    // Zero alpha hides all untagged words, while a colour tag in the text brings its own alpha.
    overlay->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    overlay->set_text(Replaced(text, kHiddenColorCode, colorCode));
}

// Starts a showing and returns true, or returns false with nothing changed when one is already on
// or there is no anchor. Callers must not set the notice after a false.
bool GameTooltip::Open(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction,
                       glm::vec2 offsetValue, const std::vector<DataResource>& listItems,
                       const std::optional<DataResource>& special) {
    if (isShow) return false;
    if (!anchor) {
        engine::Log::Error("GameTooltip: no anchor to show the tooltip at; not shown");
        return false;
    }
    isShow = true;

    // From here on the direction is a real side; KeepInsideView reads the stored one later to know
    // which axis it may shift.
    tooltipDirection = direction == TooltipDirection::Auto ? ChooseDirection(anchor, parent) : direction;
    // An offset of nearly zero length means none was given, so the default is used, pointing away
    // from the anchor on the chosen side. For Down that is zero across and offsetDefault.y
    // downwards. A caller therefore can't ask for exactly no offset.
    if (glm::dot(offsetValue, offsetValue) < kNoOffsetSqr) {
        switch (tooltipDirection) {
            case TooltipDirection::Down: offset = {0.0f, -offsetDefault.y}; break;
            case TooltipDirection::Right: offset = {offsetDefault.x, 0.0f}; break;
            case TooltipDirection::Left: offset = {-offsetDefault.x, 0.0f}; break;
            default: offset = {0.0f, offsetDefault.y}; break;
        }
    } else {
        offset = offsetValue;
    }
    // Must come before the placing below, as it sets offsetPreview from the offset.
    SetUpDirection(tooltipDirection);

    // The anchor's world position is taken once, so the bubble doesn't follow an anchor that moves
    // later. The offset is then added in the parent's units and not in world units.
    transform()->set_position(anchor->position());
    if (auto* box = dynamic_cast<engine::RectTransform*>(transform()))
        box->set_anchoredPosition(box->anchoredPosition() + offsetPreview);
    else
        transform()->set_localPosition(transform()->localPosition() + glm::vec3(offsetPreview, 0.0f));

    // The rows are given addresses of elements in this member, so it is filled before BuildRows
    // and is not tied to the life of the caller's list.
    items = listItems;
    specialItem = special;
    BuildRows();
    if (engine::GameObject* bubble = holder.get()) {
        // The bubble has to be active for its layout to be built, and zero scale keeps it unseen
        // until FixPosition has placed it.
        bubble->transform()->set_localScale(glm::vec3(0.0f));
        bubble->SetActive(true);
    }
    // A placement still waiting from an open that turned into the pass form
    // gives way to this one, so the bubble pops in (and sounds) once.
    if (fixPosCoroutine) StopCoroutine(fixPosCoroutine);
    fixPosCoroutine = StartCoroutine(FixPosition());
    return true;
}

// Swaps the arrow and hangs the content on the matching side of it. The content's anchors and
// pivot are set to the same point, so when the content grows it grows away from the arrow.
void GameTooltip::SetUpDirection(TooltipDirection direction) {
    if (currentArrow >= 0 && currentArrow < static_cast<int>(arrows.size()))
        if (engine::GameObject* old = arrows[static_cast<std::size_t>(currentArrow)].arrowObject.get())
            old->SetActive(false);

    const int index = ArrowIndex(direction);
    const Arrow& arrow = arrows[static_cast<std::size_t>(index)];
    // In the order of ArrowIndex. For up the pivot is the middle of the bottom edge, so the
    // content rises from the arrow; for right it is the middle of the left edge.
    static constexpr glm::vec2 kPivots[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    offsetPreview = offset;
    if (engine::RectTransform* content = holderContent.get()) {
        const glm::vec2 pivot = kPivots[index];
        content->set_anchorMin(pivot);
        content->set_anchorMax(pivot);
        content->set_pivot(pivot);
        content->set_anchoredPosition(IsVertical(direction) ? glm::vec2(0.0f, arrow.offset.y)
                                                            : glm::vec2(arrow.offset.x, 0.0f));
    }
    // Kept so that the next call can hide this arrow; an index outside the array means there is
    // none to hide.
    currentArrow = index;
    if (engine::GameObject* shown = arrow.arrowObject.get()) shown->SetActive(true);
}

void GameTooltip::BuildRows() {
    // Rows still out (an open that turned into the pass form) go back first,
    // so none is left behind in the grid.
    ReleaseRows();

    // Fills the grid from items and the special slot from specialItem. With no items or no pool
    // the grid is switched off, but the special slot is still handled.
    const int count = static_cast<int>(items.size());
    if (count > 0 && !PoolTooltipResUI) engine::Log::Error("GameTooltip: no row pool; reward lines not shown");
    if (count > 0 && PoolTooltipResUI) {
        // The special item counts as one more line: with it, a list of exactly kOneColumnMaxLines
        // already takes two columns; without it, the list must be longer.
        const bool twoColumns = count > kOneColumnMaxLines || (count > kOneColumnMaxLines - 1 && specialItem);
        if (gridLayoutGroup) gridLayoutGroup->set_constraintCount(twoColumns ? 2 : 1);
        for (int i = 0; i < count; ++i) {
            TooltipResUI* row = PoolTooltipResUI->Pool().Get();
            if (!row) continue;
            row->transform()->set_localScale(glm::vec3(1.0f));
            // Everything taken from the pool is noted here, since this list is all that
            // ReleaseRows gives back.
            cacheResUI.emplace_back(row);
            // Applies to odd lists of at least kDeviateMinLines. With five lines, 5 / 2 is 2, so
            // the rows at 3 and 4 are deviated.
            const bool deviated = count >= kDeviateMinLines && count % 2 == 1 && i > count / 2;
            row->Init(&items[static_cast<std::size_t>(i)], deviated, {});
            row->ShowPlusSymbols();
        }
        // Each row was given its plus sign in the loop; the last has nothing after it to add.
        if (!cacheResUI.empty()) cacheResUI.back()->HidePlusSymbols();
        // For five or six lines this is index 2. The size is checked because a row the pool could
        // not give was skipped, which leaves the cache shorter than the list.
        const std::size_t middle = static_cast<std::size_t>((count - 1) / 2);
        if (twoColumns && middle < cacheResUI.size()) cacheResUI[middle]->HidePlusSymbols();
        if (gridLayoutGroup) gridLayoutGroup->gameObject()->SetActive(true);
    } else if (gridLayoutGroup) {
        gridLayoutGroup->gameObject()->SetActive(false);
    }

    if (TooltipResUI* slot = specialResUI.get()) {
        if (specialItem) {
            slot->Init(&*specialItem, false, {});
            slot->gameObject()->SetActive(true);
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
}

// Gives the rows back and forgets them, so a second call finds an empty list and does nothing.
// Rows that no longer exist are passed over.
void GameTooltip::ReleaseRows() {
    if (PoolTooltipResUI)
        for (const engine::Ref<TooltipResUI>& row : cacheResUI)
            if (row) PoolTooltipResUI->Pool().Release(row.get());
    cacheResUI.clear();
}

void GameTooltip::DestroySpecialText() {
    if (currentSpecialText) engine::Object::Destroy(currentSpecialText->gameObject());
    currentSpecialText = nullptr;
}

// Ends a showing and undoes what it set up. Without one it returns at once, so it can be called at
// any time.
void GameTooltip::Hide() {
    if (!isShow) return;
    isShow = false;
    // A block on closing lasts for one showing at most and must be set again for the next.
    BlockHide = false;
    if (holder) holder->SetActive(false);
    DestroySpecialText();
    ReleaseRows();
    // A bubble closed before it popped in stays closed and silent.
    if (fixPosCoroutine) StopCoroutine(fixPosCoroutine);
    // Zero means that no placement is waiting; Open and OnDestroy test it before stopping
    // anything.
    fixPosCoroutine = 0;
    twScale.Kill();
}

// Picks the side with more room. With a parent, an anchor below the parent's position opens
// upwards and any other opens downwards. Without one the screen's middle decides: on a screen 1920
// high, an anchor at 600 is under 960 and opens up, while one at exactly 960 opens down. It never
// picks left or right.
TooltipDirection GameTooltip::ChooseDirection(const engine::Transform* anchor, const engine::Transform* parent) {
    if (!anchor) return TooltipDirection::Up;
    if (parent) return anchor->position().y < parent->position().y ? TooltipDirection::Up : TooltipDirection::Down;
    if (!UICamera()) return TooltipDirection::Up;
    const glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(anchor->position());
    return screen.y < static_cast<float>(engine::Screen::height()) / 2.0f ? TooltipDirection::Up
                                                                           : TooltipDirection::Down;
}

// Sets the notice from the key, formatted with the parameter, or from the plain value when the key
// is empty; the parameter is not used then.
void GameTooltip::SetNotice(std::string_view key, std::string_view value, std::string_view parameter) {
    // An overlay from an earlier pass form would otherwise lie over the new text.
    DestroySpecialText();
    engine::Text* notice = textContent.get();
    if (!notice) return;
    if (key.empty())
        UIExtention::SetValue(notice, std::string(value));
    else
        UIExtention::SetText(notice, key, zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::F_String,
                             engine::FormatArg(std::string(parameter)));
    // With neither key nor value the notice is switched off, so it takes no room in the bubble's
    // layout.
    notice->gameObject()->SetActive(!key.empty() || !value.empty());
}

// Copies what decides size, wrapping and alignment, so that the overlay's letters fall on the
// notice's. The colour is left alone on purpose of use: ShowTooltipSpecial needs the overlay's
// own.
void GameTooltip::CopyTextComponent(const engine::Text* source, engine::Text* target) {
    if (!source || !target) return;
    target->set_fontSize(source->fontSize());
    target->fontStyle = source->fontStyle;
    target->alignment = source->alignment;
    target->set_lineSpacing(source->lineSpacing());
    target->set_supportRichText(source->supportRichText());
    target->set_resizeTextForBestFit(source->resizeTextForBestFit());
    target->resizeTextMinSize = source->resizeTextMinSize;
    target->resizeTextMaxSize = source->resizeTextMaxSize;
    target->set_horizontalOverflow(source->horizontalOverflow());
    target->verticalOverflow = source->verticalOverflow;
    target->set_raycastTarget(source->raycastTarget());
}

// Gives eight digits, red, green, blue and alpha, without the leading #. The overlay's template
// colour comes out as B9821AFF.
std::string GameTooltip::ToHex(const glm::vec4& color) {
    auto byte = [](float channel) {
        // Clamped first, as a channel above 1 would print more than two digits and push the others
        // out of the buffer.
        const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    // Eight digits and the closing zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return hex;
}

// Looks the canvas up on first use and keeps it. While there is none, each call tries again, and
// ChooseDirection falls back to up.
engine::Canvas* GameTooltip::UICamera() {
    if (!currentCamera) currentCamera = UIManager::Instance()->canvas.get();
    return currentCamera.get();
}

// The rectangle the bubble must stay inside: the UI manager's canvas, or else the root canvas
// above this object. It is kept once found, and null if neither exists, in which case
// KeepInsideView changes nothing.
engine::RectTransform* GameTooltip::RectView() {
    if (!rectView) {
        if (engine::Canvas* canvas = UIManager::Instance()->canvas.get()) rectView = canvas->rectTransform();
        else if (auto* own = gameObject()->GetComponentInParent<engine::Canvas>())
            rectView = own->rootCanvas()->rectTransform();
    }
    return rectView.get();
}

// A press anywhere closes the bubble, on the bubble itself too, unless BlockHide is set.
void GameTooltip::Update() {
    if (engine::Input::GetMouseButtonDown(engine::Input::kPrimaryButton) && holder && holder->activeSelf() &&
        !BlockHide)
        Hide();
}

void GameTooltip::OnDestroy() {
    // The pop-in tween carries this object as its id, so this ends it before its target goes.
    engine::DOTween::Kill(this);
    if (fixPosCoroutine) StopCoroutine(fixPosCoroutine);
    fixPosCoroutine = 0;
}

// Places the bubble once its size is known, then pops it in. Open starts it, and a later Open or
// Hide may stop it while it waits.
engine::Routine GameTooltip::FixPosition() {
    if (holderContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(holderContent.get());
    auto endOfFrame = engine::EndOfFrame();
    co_await endOfFrame;
    // Built again because sizes may have changed during the frame; KeepInsideView measures this
    // result, so it must come after.
    if (holderContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(holderContent.get());
    KeepInsideView();

    if (engine::GameObject* bubble = holder.get()) {
        bubble->transform()->set_localScale(glm::vec3(0.0f));
        twScale = engine::DOScale(bubble->transform(), 1.0f, kScaleInTime)
                      .SetEase(engine::Ease::OutBack)
                      .SetId(this)
                      .OnStart([] { AudioManager::Instance()->PlayOneShot(kSoundShow, 1.0f, 1.0f, 0.0f); });
    }
    // The handle is spent; left set, the next Open would try to stop a routine that has ended.
    fixPosCoroutine = 0;
}

// Shifts the content along the arrow's edge until it fits the view. Just the content moves, so the
// arrow keeps pointing at the anchor. For up and down that is a shift in x, for left and right a
// shift in y.
void GameTooltip::KeepInsideView() {
    engine::RectTransform* content = holderContent.get();
    engine::RectTransform* view = RectView();
    if (!content || !view) return;
    const engine::RectOffset margins = verticalLayoutGroup ? verticalLayoutGroup->padding() : engine::RectOffset{};

    glm::vec2 at = content->anchoredPosition();
    // The earlier shift is cleared and applied before measuring, so corrections don't add up over
    // repeated calls.
    if (IsVertical(tooltipDirection)) at.x = 0.0f;
    else at.y = 0.0f;
    content->set_anchoredPosition(at);

    // Through the UI camera: canvas world units are its screen pixels.
    glm::vec2 p(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        view, engine::RectTransformUtility::WorldToScreenPoint(content->position()), p);
    const engine::Rect box = content->rect();
    const engine::Rect area = view->rect();
    if (IsVertical(tooltipDirection)) {
        // The pivot is centred on this axis, so p is the box's middle. In a view 1080 wide, a 520
        // wide box at 400 ends at 400 + 260 = 660, which is 120 past the half width of 540 before
        // the margin and kEdgeRoom are counted. A positive sum moves the box left by that much.
        const float right = p.x + box.width / 2.0f - area.width / 2.0f + static_cast<float>(margins.right) - kEdgeRoom;
        const float left = p.x - box.width / 2.0f + area.width / 2.0f - static_cast<float>(margins.left) - kEdgeRoom;
        if (right > 0.0f) at.x -= right;
        if (left < 0.0f) at.x += -left;
    } else {
        // The same sums for the y axis, where up is positive.
        const float top = p.y + box.height / 2.0f - area.height / 2.0f + static_cast<float>(margins.top) - kEdgeRoom;
        const float bottom =
            p.y - box.height / 2.0f + area.height / 2.0f - static_cast<float>(margins.bottom) - kEdgeRoom;
        if (top > 0.0f) at.y -= top;
        if (bottom < 0.0f) at.y += -bottom;
    }
    content->set_anchoredPosition(at);
}

// --- the scene's tooltip ----------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// The bubble's content box (canvas units): its width, and the room inside it.
constexpr float kBubbleWidth = 520.0f;
constexpr float kBubbleHeight = 220.0f;
constexpr int kBubblePadding = 24;
constexpr float kNoticeHeight = 110.0f;
// A reward row: its cell, its icon and the plus sign after it.
constexpr float kRowWidth = 220.0f;
constexpr float kRowHeight = 72.0f;
constexpr float kRowIcon = 60.0f;
constexpr float kPlusSize = 36.0f;
// The heart's background reaches this far past its icon.
constexpr float kHeartBgRoom = 8.0f;
// The arrow's side, and how far the content sits from it on each side.
constexpr float kArrowSize = 36.0f;
constexpr float kArrowGap = 16.0f;

// Splits 0xRRGGBB into channels from 0 to 1: 0x24303D gives 36, 48 and 61 over 255, about 0.14,
// 0.19 and 0.24.
glm::vec4 Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// One reward line: its icon and amount, and the plus sign after it.
engine::Prefab RowTemplate() {
    // The function runs for every copy made, both the pooled rows and the special slot, and
    // captures nothing, so it can be called long after Build has returned.
    return {"TooltipResUI", [](engine::Transform* parent) {
                ui::Node row = ui::Node(parent, "TooltipResUI").Rect({0.5f, 0.5f}, {kRowWidth, kRowHeight});
                ui::Node visual = ui::Node(row, "Visual").Rect({0.5f, 0.5f}, {kRowWidth - kPlusSize, kRowHeight});
                auto* view = visual.go()->AddComponent<ResUIImp>();
                view->icon = ui::Node(visual, "Icon")
                                 .Rect({0.0f, 0.5f}, {kRowIcon, kRowIcon}, {kRowIcon * 0.5f, 0.0f})
                                 .Image("icon_gold")
                                 .Clickless()
                                 .image();
                // Takes what the icon leaves: 220 - 36 - 60 = 124 wide, with its middle 62 in from
                // the right edge, so it starts where the icon ends.
                view->textValue = ui::Node(visual, "Amount")
                                      .Rect({1.0f, 0.5f}, {kRowWidth - kPlusSize - kRowIcon, kRowHeight},
                                            {-(kRowWidth - kPlusSize - kRowIcon) * 0.5f, 0.0f})
                                      .Text("", GameLook::kCaptionSize, engine::TextAnchor::MiddleLeft,
                                            Rgb(GameLook::kTextDark))
                                      .Clickless()
                                      .text();
                ui::Node plus = ui::Node(row, "Plus")
                                    .Rect({1.0f, 0.5f}, {kPlusSize, kPlusSize}, {-kPlusSize * 0.5f, 0.0f})
                                    .Image("icon_plus")
                                    .Clickless();
                // A skin shows its icon alone; an unlimited-heart line the
                // heart's own pictures.
                ui::Node skin = ui::Node(row, "VisualSkin").Rect({0.5f, 0.5f}, {kRowWidth - kPlusSize, kRowHeight});
                auto* skinView = skin.go()->AddComponent<ResPinRopeUI>();
                skinView->icon =
                    ui::Node(skin, "Icon").Rect({0.5f, 0.5f}, {kRowIcon, kRowIcon}).Image("icon_rope").Clickless().image();
                ui::Node heart = ui::Node(row, "VisualHeart").Rect({0.5f, 0.5f}, {kRowWidth - kPlusSize, kRowHeight});
                auto* heartView = heart.go()->AddComponent<ResGeneralUI>();
                auto* heartLook = heart.go()->AddComponent<VisualResHeart>();
                heartLook->bg = ui::Node(heart, "Bg")
                                    .Rect({0.5f, 0.5f}, {kRowIcon + kHeartBgRoom, kRowIcon + kHeartBgRoom})
                                    .Image("bg_heart_bar")
                                    .Clickless()
                                    .image();
                heartLook->icon = ui::Node(heart, "Icon")
                                      .Rect({0.5f, 0.5f}, {kRowIcon, kRowIcon})
                                      .Image("icon_heart_unlimited")
                                      .Clickless()
                                      .image();
                heartView->visual = heartLook;
                // They show when a line of their kind comes.
                skin.go()->SetActive(false);
                heart.go()->SetActive(false);
                auto* line = row.go()->AddComponent<TooltipResUI>();
                line->visual = view;
                using zentrik::sdk::RES_type;
                line->kindViews = {{{}, skinView}, {{RES_type::Heart, RES_type::UnlimitedHeart}, heartView}};
                line->plusSymbols = plus.rect();
                return row.go();
            }};
}

// The pass form's overlay text, in the colour its hidden parts show in.
engine::Prefab OverlayTemplate() {
    // Stretched over its parent, the notice, so both texts wrap at the same width.
    return {"TooltipBpText", [](engine::Transform* parent) {
                return ui::Node(parent, "BpText")
                    .Stretch()
                    .Text("", GameLook::kCaptionSize, engine::TextAnchor::MiddleCenter, Rgb(GameLook::kAccentDark))
                    .Clickless()
                    .go();
            }};
}

} // namespace

// Makes the whole tooltip under the canvas, hidden, and returns it ready to show. Root and holder
// have no size; they serve as the point that is moved to the anchor.
GameTooltip* GameTooltip::Build(engine::Transform* canvas) {
    ui::Node root = ui::Node(canvas, "GameTooltip").Rect({0.5f, 0.5f}, {0.0f, 0.0f});
    ui::Node holder = ui::Node(root, "Holder").Rect({0.5f, 0.5f}, {0.0f, 0.0f});
    // An arrow by side, each at the anchor point; the content sits beyond it.
    struct Side {
        const char* name;
        glm::vec2 contentOffset;
    };
    // The order must be that of ArrowIndex. The content starts 18 + 16 = 34 units from the anchor
    // point, past half the arrow and the gap.
    const Side sides[4] = {{"ArrowUp", {0.0f, kArrowSize * 0.5f + kArrowGap}},
                           {"ArrowRight", {kArrowSize * 0.5f + kArrowGap, 0.0f}},
                           {"ArrowDown", {0.0f, -(kArrowSize * 0.5f + kArrowGap)}},
                           {"ArrowLeft", {-(kArrowSize * 0.5f + kArrowGap), 0.0f}}};
    std::array<Arrow, 4> arrows;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        ui::Node arrow = ui::Node(holder, sides[i].name)
                             .Rect({0.5f, 0.5f}, {kArrowSize, kArrowSize})
                             .Image("bg_tooltip_white")
                             .Clickless()
                             .Active(false);
        arrows[i] = {arrow.go(), sides[i].contentOffset};
    }
    ui::Node content = ui::Node(holder, "Content")
                           .Rect({0.5f, 0.0f}, {kBubbleWidth, kBubbleHeight})
                           .Pivot({0.5f, 0.0f})
                           .Image("bg_tooltip_white")
                           .Clickless();
    auto* layout = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_padding({kBubblePadding, kBubblePadding, kBubblePadding, kBubblePadding});
    layout->set_spacing(static_cast<float>(kBubblePadding) * 0.5f);
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    // The layout places its children but leaves their sizes alone, so the notice keeps its 110
    // units of height and the grid the height its own fitter gives it.
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    // 520 - 48 = 472, which holds two row cells of 220 side by side.
    const float inner = kBubbleWidth - 2.0f * static_cast<float>(kBubblePadding);
    engine::Text* notice = ui::Node(content, "Notice")
                               .Rect({0.5f, 0.5f}, {inner, kNoticeHeight})
                               .Text("", GameLook::kCaptionSize, engine::TextAnchor::MiddleCenter,
                                     Rgb(GameLook::kTextDark))
                               .Clickless()
                               .text();
    ui::Node grid = ui::Node(content, "Grid").Rect({0.5f, 0.5f}, {inner, kRowHeight});
    auto* cells = grid.go()->AddComponent<engine::GridLayoutGroup>();
    // Fixed here once; BuildRows changes just the number of columns.
    cells->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    cells->set_cellSize({kRowWidth, kRowHeight});
    cells->set_childAlignment(engine::TextAnchor::MiddleCenter);
    // The grid grows with its rows, the bubble with the notice and the grid.
    grid.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    content.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    // The special line is a single row outside the pool. Made after the notice and the grid, it
    // comes last in the column.
    TooltipResUI* special = engine::Instantiate<TooltipResUI>(RowTemplate(), content.rect());
    special->gameObject()->SetActive(false);
    ui::Node pool = ui::Node(root, "Pool").Active(false);
    // The :: is needed because GameTooltip has a member of the same name, which hides the class
    // here.
    auto* rows = pool.go()->AddComponent<::PoolTooltipResUI>();
    rows->prefab = RowTemplate();
    rows->holder = grid.go()->transform();
    // Only the holder is hidden. The root stays active, so that Update runs and Open can start its
    // coroutine.
    holder.go()->SetActive(false);

    auto* tooltip = root.go()->AddComponent<GameTooltip>();
    tooltip->holder = holder.go();
    tooltip->holderContent = content.rect();
    tooltip->verticalLayoutGroup = layout;
    tooltip->gridLayoutGroup = cells;
    tooltip->textContent = notice;
    tooltip->specialResUI = special;
    tooltip->bpTextPrefab = OverlayTemplate();
    tooltip->PoolTooltipResUI = rows;
    tooltip->arrows = arrows;
    return tooltip;
}
