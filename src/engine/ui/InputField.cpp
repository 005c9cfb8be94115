/*
 * Runs the editing, scrolling and drawing of a one-line text field. Update feeds each key stroke
 * to Take, which works on a scratch Edit and hands the result back through Commit or Moved. Both
 * lead to RefreshLabel, where ScrollToCaret picks the visible slice from drawStart_ to drawEnd_.
 * LateUpdate then renews a stale label and calls RefreshCaret, which lays out caret and highlight
 * from that slice. chars_ holds the text as code points and text_ the same text as UTF-8; they
 * must change together, since positions index chars_ while listeners get text_.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetric.h"

namespace engine {

namespace {

// Typed as text by tests and some keyboards: erase one character, end the edit.
constexpr char32_t kBackspace = U'\b';
constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kCarriageReturn = U'\r';
// Control characters below a space, and DEL, are never typed into a name.
constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kDeleteCharacter = U'\x7f';

// A word is a run of letters, digits and underscores; every character
// beyond ASCII counts as a letter.
bool IsWordCharacter(char32_t c) {
    return c == U'_' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7F;
}

// The start of the word before `at` (passing what separates them) and the
// end of the word after it: where Control+Left and Control+Right go.
int WordStartBefore(std::u32string_view chars, int at) {
    while (at > 0 && !IsWordCharacter(chars[static_cast<std::size_t>(at - 1)])) --at;
    while (at > 0 && IsWordCharacter(chars[static_cast<std::size_t>(at - 1)])) --at;
    return at;
}
// In "ab  cd" from 2, the first loop passes both spaces and the second stops at 6.
int WordEndAfter(std::u32string_view chars, int at) {
    const int length = static_cast<int>(chars.size());
    while (at < length && !IsWordCharacter(chars[static_cast<std::size_t>(at)])) ++at;
    while (at < length && IsWordCharacter(chars[static_cast<std::size_t>(at)])) ++at;
    return at;
}

// The text being edited by one stroke: its characters, the caret and the
// other end of the selection.
struct Edit {
    std::u32string chars;
    // Both ends are boundaries in 0..length(), not character indexes: 0 lies before the first
    // character.
    int caret = 0;
    int anchor = 0;

    bool selected() const { return caret != anchor; }
    int from() const { return std::min(caret, anchor); }
    int to() const { return std::max(caret, anchor); }
    int length() const { return static_cast<int>(chars.size()); }

    void EraseSelection() {
        chars.erase(static_cast<std::size_t>(from()), static_cast<std::size_t>(to() - from()));
        // from() is read before either end is assigned, so both land on the lower one: caret 5 and
        // anchor 2 become 2.
        caret = anchor = from();
    }
    void Insert(char32_t c, int limit) {
        // The selection goes first, which makes room under a full limit: with limit 5 and 2 of 5
        // characters selected, the length drops to 3 and c still goes in.
        if (selected()) EraseSelection();
        if (limit > 0 && length() >= limit) return;
        chars.insert(static_cast<std::size_t>(caret), 1, c);
        // Both ends pass the new character; an anchor left behind would select it.
        anchor = ++caret;
    }
    void EraseBack() {
        if (selected()) {
            EraseSelection();
        } else if (caret > 0) {
            chars.erase(static_cast<std::size_t>(caret - 1), 1);
            anchor = --caret;
        }
    }
    // The caret needs no move here, since the characters after it shift down to it.
    void EraseForward() {
        if (selected())
            EraseSelection();
        else if (caret < length())
            chars.erase(static_cast<std::size_t>(caret), 1);
    }
    // The caret moves to `to`; with extend the selection grows or shrinks to
    // it, else nothing stays selected.
    void MoveTo(int to, bool extend) {
        // The clamp lets Step ask for -1 or length() + 1 at the ends of the text; the caret then
        // stays put.
        caret = std::clamp(to, 0, length());
        if (!extend) anchor = caret;
    }
    // One character left or right: without Shift a selection collapses to
    // its side instead.
    void Step(int direction, bool extend) {
        // With caret 2 and anchor 6, Left goes to 2 and Right to 6, whichever end the caret was
        // on.
        if (selected() && !extend)
            MoveTo(direction < 0 ? from() : to(), false);
        else
            MoveTo(caret + direction, extend);
    }
    // One word left (to its start) or right (to its end).
    void StepWord(int direction, bool extend) {
        // Unlike Step, this starts from the caret even when a selection is being dropped.
        MoveTo(direction < 0 ? WordStartBefore(chars, caret) : WordEndAfter(chars, caret), extend);
    }
};

// Null both for a null component and for one whose transform is no RectTransform, so callers need
// a single check.
RectTransform* RectOf(const Component* component) {
    return component ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

// RefreshCaret asks for the same state frame after frame, so SetActive is called only on a real
// change. A null image is ignored, as before the first focus.
void ShowImage(const Ref<Image>& image, bool shown) {
    if (Image* i = image.get(); i && i->gameObject()->activeSelf() != shown) i->gameObject()->SetActive(shown);
}

// Places a box given in the holder's rect coordinates.
void PlaceIn(const Ref<Image>& image, const Rect& holder, float xMin, float yMin, float width, float height) {
    RectTransform* rt = image ? RectOf(image.get()) : nullptr;
    if (!rt) return;
    // EnsureCaretGraphics puts the part's anchors and pivot at the holder's bottom-left corner, so
    // the offset from that corner is the anchored position: with xMin -100, an x of -40 gives 60.
    rt->set_anchoredPosition({xMin - holder.xMin(), yMin - holder.yMin()});
    rt->set_sizeDelta({width, height});
}

} // namespace

void InputField::set_characterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Setting the present text again cuts it to the new limit; if it already fits, Set returns
    // early and nobody is told.
    Set(text_, true);
}

void InputField::Set(const std::string& value, bool sendCallback) {
    // value may be text_ itself, as set_characterLimit passes it, so it is decoded before text_ is
    // written.
    std::u32string chars = Utf8ToUtf32(value);
    if (characterLimit_ > 0 && chars.size() > static_cast<std::size_t>(characterLimit_))
        chars.resize(static_cast<std::size_t>(characterLimit_));
    std::string limited = Utf32ToUtf8(chars);
    // Equal text ends the call, so a listener that sets the same text back from onValueChanged
    // does not recurse.
    if (limited == text_) return;
    // While the player edits, a text rewritten from outside (a filter taking
    // out what was just typed) keeps the caret before the same characters;
    // otherwise the caret goes to the end, so the end is what shows.
    const int fromEnd = focused_ ? Length() - caret_ : 0;
    chars_ = std::move(chars);
    text_ = std::move(limited);
    // Length() now counts the new text: a caret that stood 2 from the end of a text cut to 1
    // character lands on 0, not -1.
    caret_ = anchor_ = std::max(0, Length() - fromEnd);
    labelDirty_ = true;
    RefreshLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::Commit(std::u32string chars, int caret) {
    // Typing "a" over a selected "a" leaves the text equal but still moves the caret and drops the
    // selection, so the caret is stored before the comparison.
    caret_ = anchor_ = caret;
    std::string text = Utf32ToUtf8(chars);
    if (text == text_) {
        Moved();
        return;
    }
    chars_ = std::move(chars);
    text_ = std::move(text);
    Moved();
    // Listeners run last: one that calls Set needs the new caret_ and chars_ in place for the
    // caret to keep its distance from the end.
    onValueChanged.Invoke(text_);
}

void InputField::Moved() {
    // The caret shows steadily right after the player acts.
    blinkStart_ = Time::unscaledTime();
    // RefreshLabel clears this at its end; without a text component it returns early and the flag
    // stays set, so LateUpdate tries again.
    labelDirty_ = true;
    RefreshLabel();
}

void InputField::set_caretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, Length());
    Moved();
}

void InputField::SelectAll() {
    anchor_ = 0;
    // The caret takes the far end, so a long text shows its end and Shift+Left shrinks the
    // selection from there.
    caret_ = Length();
    Moved();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Selected before the focus flag is set, because Update ends the edit once the event system's
    // selected object is another one.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    if (focused_) return;
    focused_ = true;
    SelectAll();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event system and listeners are called, so a nested call returns at the
    // guard above and onEndEdit is not raised twice.
    focused_ = false;
    anchor_ = caret_;
    labelDirty_ = true;
    RefreshLabel();
    // Only this object's own selection is dropped; an object that has taken the focus stays
    // selected.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

bool InputField::PositionAtScreen(glm::vec2 screenPoint, int& position) const {
    glm::vec2 local(0.0f);
    const RectTransform* box = RectOf(textComponent.get());
    // On false, position is left as the caller set it.
    if (!box || !RectTransformUtility::ScreenPointToLocalPointInRectangle(box, screenPoint, local)) return false;
    position = PositionAt(local.x);
    return true;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // The release that ends a drag keeps the dragged selection.
    if (eventData.dragging) return;
    if (!focused_) {
        // The first tap stops here; going on would collapse the selection that activation just
        // made.
        ActivateInputField();
        return;
    }
    int position = 0;
    if (!PositionAtScreen(eventData.position, position)) return;
    const bool extend = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    caret_ = position;
    if (!extend) anchor_ = caret_;
    Moved();
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (!focused_) ActivateInputField();
    // Activation can refuse, so the flag is checked again.
    if (!focused_) return;
    int pressed = 0;
    if (!PositionAtScreen(eventData.pressPosition, pressed)) return;
    // Replaces the select-all of a fresh activation. The anchor is where the press began, as the
    // pointer may have moved since.
    anchor_ = pressed;
    caret_ = pressed;
    OnDrag(eventData);
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (!focused_) return;
    int position = 0;
    if (!PositionAtScreen(eventData.position, position)) return;
    // Only the caret follows the pointer; the anchor stays, so dragging back past it turns the
    // selection round.
    caret_ = position;
    Moved();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
    // The holder hangs under the label's parent, which need not be this object, so the images are
    // hidden directly.
    ShowImage(caretImage_, false);
    ShowImage(selectionImage_, false);
}

void InputField::Update() {
    if (!focused_) return;
    EventSystem* es = EventSystem::current();
    // Checked before the strokes are read, so none of this frame's typing enters a field that has
    // lost the focus.
    if (es && es->currentSelectedGameObject() != gameObject()) {
        DeactivateInputField();
        return;
    }
    for (const KeyStroke& stroke : Input::keyStrokes()) {
        // A listener called from Take may end the edit; the remaining strokes are then dropped.
        if (!focused_) break;
        if (Take(stroke)) {
            DeactivateInputField();
            break;
        }
    }
}

bool InputField::Take(const KeyStroke& stroke) {
    // A scratch copy: branches that return without Commit or the assignments at the end leave the
    // field as it was.
    Edit edit{chars_, caret_, anchor_};
    if (stroke.key == KeyCode::None) {
        bool submit = false;
        for (char32_t c : Utf8ToUtf32(stroke.text)) {
            if (c == kBackspace) {
                edit.EraseBack();
            } else if (c == kLineFeed || c == kCarriageReturn) {
                // Characters before the line break are kept and those after it dropped: "ab\ncd"
                // types ab and ends the edit.
                submit = true;
                break;
            } else if (c >= kFirstPrintable && c != kDeleteCharacter) {
                edit.Insert(c, characterLimit_);
            }
        }
        // One Commit for the whole stroke, so several characters arriving together raise
        // onValueChanged at most once.
        Commit(std::move(edit.chars), edit.caret);
        return submit;
    }
    switch (stroke.key) {
    case KeyCode::Backspace:
        edit.EraseBack();
        Commit(std::move(edit.chars), edit.caret);
        return false;
    case KeyCode::Delete:
        edit.EraseForward();
        Commit(std::move(edit.chars), edit.caret);
        return false;
    case KeyCode::LeftArrow:
        if (stroke.control) edit.StepWord(-1, stroke.shift);
        else edit.Step(-1, stroke.shift);
        break;
    case KeyCode::RightArrow:
        if (stroke.control) edit.StepWord(+1, stroke.shift);
        else edit.Step(+1, stroke.shift);
        break;
    case KeyCode::Home: edit.MoveTo(0, stroke.shift); break;
    case KeyCode::End: edit.MoveTo(edit.length(), stroke.shift); break;
    case KeyCode::A:
        // Letters arrive as typed text; only Control+A acts as a key.
        if (!stroke.control) return false;
        edit.anchor = 0;
        edit.caret = edit.length();
        break;
    case KeyCode::Return: return true;
    default: return false;
    }
    // Caret moves and Control+A bypass Commit, which would set anchor_ to the caret and lose the
    // selection.
    caret_ = edit.caret;
    anchor_ = edit.anchor;
    Moved();
    return false;
}

// --- what the field shows ---------------------------------------------------------------------

float InputField::Width(int from, int to) const {
    const Text* label = textComponent.get();
    // A reversed range must stop here, or to - from would wrap to a huge std::size_t.
    if (!label || to <= from) return 0.0f;
    const std::u32string_view all(chars_);
    return CurrentTextMetric().Width(all.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
                                     static_cast<float>(label->fontSizeUsedForBestFit()));
}

// Starts from the previous drawStart_, so the view moves only when it must. Take 10 characters,
// each 10 wide, in a box of 50 with start 0: caret 7 shows 2..7, going back to 4 keeps 2..7, and
// caret 1 shows 1..6.
void InputField::ScrollToCaret(const TextMetric& metric, float fontSize, float boxWidth) {
    const std::u32string_view all(chars_);
    auto fits = [&](int from, int to) {
        return metric.Width(all.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
                            fontSize) <= boxWidth;
    };
    const int length = Length();
    // Without a width nothing could fit, so the whole text counts as shown until LateUpdate
    // notices a real width.
    if (boxWidth <= 0.0f || fits(0, length)) {
        drawStart_ = 0;
        drawEnd_ = length;
        return;
    }
    // The furthest end shown from a start, the earliest start that shows up
    // to an end.
    auto furthest = [&](int from) {
        // If even one character is too wide, from comes back and the slice is empty.
        int to = from;
        while (to < length && fits(from, to + 1)) ++to;
        return to;
    };
    auto earliest = [&](int to) {
        int from = to;
        while (from > 0 && fits(from - 1, to)) --from;
        return from;
    };
    // The text may have become shorter since the last call, so the old start is brought into range
    // first.
    int start = std::clamp(drawStart_, 0, length);
    if (caret_ < start) start = caret_;
    int end = furthest(start);
    if (caret_ > end) {
        end = caret_;
        start = earliest(end);
    } else if (end == length) {
        // Showing the end: fill the box with as much as fits before it.
        start = earliest(length);
    }
    drawStart_ = start;
    drawEnd_ = end;
}

void InputField::RefreshLabel() {
    // Done before the label check, so a field without a text component still switches its
    // placeholder.
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
    Text* label = textComponent.get();
    if (!label) return;
    // The label shows the characters as typed, on one line.
    if (label->supportRichText()) label->set_supportRichText(false);
    if (label->horizontalOverflow() != Text::HorizontalWrapMode::Overflow)
        label->set_horizontalOverflow(Text::HorizontalWrapMode::Overflow);
    const RectTransform* box = RectOf(label);
    const float width = box ? box->rect().width : 0.0f;
    const TextMetric& metric = CurrentTextMetric();
    ScrollToCaret(metric, static_cast<float>(label->fontSizeUsedForBestFit()), width);
    label->set_text(Utf32ToUtf8(std::u32string_view(chars_).substr(static_cast<std::size_t>(drawStart_),
                                                                   static_cast<std::size_t>(drawEnd_ - drawStart_))));
    // LateUpdate compares the width and metric used here with the current ones, and refreshes
    // again when either differs.
    labelWidth_ = width;
    labelMetric_ = &metric;
    labelDirty_ = false;
}

float InputField::LineStartX() const {
    const Text* label = textComponent.get();
    const RectTransform* box = RectOf(label);
    if (!box) return 0.0f;
    const Rect rect = box->rect();
    // In a box 200 wide from xMin -100, text 80 wide starts at -100 when left-aligned and at -40
    // when centred, as (200 - 80) * 0.5 is 60.
    return rect.xMin() + (rect.width - Width(drawStart_, drawEnd_)) * HorizontalFraction(label->alignment);
}

int InputField::PositionAt(float localX) const {
    float x = LineStartX();
    for (int i = drawStart_; i < drawEnd_; ++i) {
        const float next = LineStartX() + Width(drawStart_, i + 1);
        // The middle of a character divides its two boundaries: for one spanning 10 to 20, 14
        // gives i and 16 goes on. Points outside the shown text give drawStart_ or drawEnd_.
        if (localX < (x + next) * 0.5f) return i;
        x = next;
    }
    return drawEnd_;
}

bool InputField::caretShown() const {
    if (!focused_ || caret_ != anchor_) return false;
    // A rate of zero or less means a steady caret, and keeps zero out of the division below.
    if (caretBlinkRate <= 0.0f) return true;
    const float period = 1.0f / caretBlinkRate;
    // At 0.85 blinks a second the period is about 1.18 s: shown for 0.59 s, then hidden as long.
    return std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5f;
}

void InputField::EnsureCaretGraphics() {
    if (caretHolder_) return;
    Text* label = textComponent.get();
    Transform* parent = label ? label->transform()->parent() : nullptr;
    if (!parent) return;
    GameObject* holder = GameObject::CreateWith<RectTransform>("Caret", parent);
    auto* rect = dynamic_cast<RectTransform*>(holder->transform());
    // Otherwise a layout group on the parent would place the holder itself, against the box
    // RefreshCaret copies from the label.
    holder->AddComponent<LayoutElement>()->set_ignoreLayout(true);
    holder->transform()->SetSiblingIndex(label->transform()->GetSiblingIndex());
    caretHolder_ = rect;
    auto part = [holder](const char* name, const glm::vec4& color) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, holder->transform());
        auto* box = dynamic_cast<RectTransform*>(object->transform());
        box->set_anchorMin({0.0f, 0.0f});
        box->set_anchorMax({0.0f, 0.0f});
        box->set_pivot({0.0f, 0.0f});
        auto* image = object->AddComponent<Image>();
        image->set_color(color);
        image->set_raycastTarget(false);
        object->SetActive(false);
        return Ref<Image>(image);
    };
    selectionImage_ = part("Selection", selectionColor);
    caretImage_ = part("CaretLine", label->color());
}

void InputField::RefreshCaret() {
    // Leaving before EnsureCaretGraphics means a field that was never focused creates no objects.
    if (!focused_) {
        ShowImage(caretImage_, false);
        ShowImage(selectionImage_, false);
        return;
    }
    EnsureCaretGraphics();
    const Text* label = textComponent.get();
    const RectTransform* box = RectOf(label);
    RectTransform* holder = caretHolder_.get();
    if (!box || !holder) return;
    // The holder lies exactly over the label.
    holder->set_anchorMin(box->anchorMin());
    holder->set_anchorMax(box->anchorMax());
    holder->set_pivot(box->pivot());
    holder->set_sizeDelta(box->sizeDelta());
    holder->set_anchoredPosition(box->anchoredPosition());

    const Rect rect = box->rect();
    const float lineHeight = CurrentTextMetric().LineHeight(static_cast<float>(label->fontSizeUsedForBestFit())) *
                             label->lineSpacing();
    // With yMax 30, height 60 and a line of 20, top-aligned text has its top at 30 and
    // middle-aligned text at 30 - 40 * 0.5 = 10.
    const float top = rect.yMax() - (rect.height - lineHeight) * VerticalFractionFromTop(label->alignment);
    const float bottom = top - lineHeight;
    const float start = LineStartX();
    auto xOf = [&](int position) {
        // A selection end scrolled out of view is drawn at the edge of the slice: with 2..7 shown,
        // anchor 0 is placed at 2.
        return start + Width(drawStart_, std::clamp(position, drawStart_, drawEnd_));
    };

    const bool selected = caret_ != anchor_;
    ShowImage(selectionImage_, selected);
    if (selected) {
        const float from = xOf(std::min(caret_, anchor_));
        const float to = xOf(std::max(caret_, anchor_));
        PlaceIn(selectionImage_, rect, from, bottom, to - from, lineHeight);
    }
    const bool shown = caretShown();
    ShowImage(caretImage_, shown);
    if (shown) {
        if (Image* caret = caretImage_.get()) caret->set_color(label->color());
        // From the boundary on, in the space between the characters.
        PlaceIn(caretImage_, rect, xOf(caret_), bottom, caretWidth, lineHeight);
    }
}

void InputField::LateUpdate() {
    const Text* label = textComponent.get();
    const RectTransform* box = RectOf(label);
    const float width = box ? box->rect().width : 0.0f;
    if (labelDirty_ || width != labelWidth_ || &CurrentTextMetric() != labelMetric_) RefreshLabel();
    // Has to follow RefreshLabel, which sets the slice that the caret is measured from.
    RefreshCaret();
}

} // namespace engine
