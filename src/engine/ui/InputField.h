#pragma once
// A one-line text box the player types into, edited as a desktop text field
// is. A tap focuses it and selects its whole text, so typing replaces it; a
// tap on the focused field puts the caret at the tapped character (with
// Shift held it selects up to there) and a drag over the text selects what
// it passes. While focused it takes the frame's
// typing in order: typed text goes in at the caret (replacing a selection),
// Backspace and Delete erase the character before and after the caret (or
// the selection), Left / Right / Home / End move the caret (with Shift held
// they select), Control+A selects all, Return ends the edit. At most
// characterLimit characters are kept (0: no limit).
//
// The label shows the part of the text that fits its box around the caret:
// a text wider than the box scrolls so the caret stays in view, and one set
// from outside shows its end. The caret blinks (on the unscaled clock) and
// the selection is highlighted, both drawn under the label. onValueChanged
// hears every change, onEndEdit the text when the edit ends (Return, or
// focus moving elsewhere); the placeholder shows while the text is empty.
// Positions count characters (code points) from the start of the text.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/input/KeyStroke.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;
class Text;
class TextMetric;

class InputField : public Selectable, public IPointerClickHandler, public IBeginDragHandler, public IDragHandler {
    COMPONENT(engine, InputField)
public:
    using OnChangeEvent = UIEvent<const std::string&>;
    using SubmitEvent = UIEvent<const std::string&>;

    // The caret blinks this many times a second, the usual desktop rate.
    static constexpr float kDefaultCaretBlinkRate = 0.85f;
    // Canvas units: two pixels on a canvas drawn at half its reference size.
    static constexpr float kDefaultCaretWidth = 4.0f;
    // A light blue that leaves the text under it readable.
    static constexpr glm::vec4 kDefaultSelectionColor{0.66f, 0.81f, 1.0f, 0.75f};

    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    float caretBlinkRate = kDefaultCaretBlinkRate;
    float caretWidth = kDefaultCaretWidth;
    // The caret takes the label's colour.
    glm::vec4 selectionColor = kDefaultSelectionColor;

    const std::string& text() const { return text_; }
    void set_text(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);

    bool isFocused() const { return focused_; }
    // Focuses the field and selects its whole text.
    void ActivateInputField();
    void DeactivateInputField();

    // The caret, and the other end of the selection (equal to the caret when
    // nothing is selected).
    int caretPosition() const { return caret_; }
    int selectionAnchorPosition() const { return anchor_; }
    // Moves the caret there, selecting nothing.
    void set_caretPosition(int position);
    void SelectAll();
    // The characters the label shows: from drawStart up to drawEnd.
    int drawStart() const { return drawStart_; }
    int drawEnd() const { return drawEnd_; }
    // The caret is drawn this frame: focused, nothing selected, and in the
    // shown half of its blink.
    bool caretShown() const;
    // The drawn caret and selection highlight (made at the first focus).
    Image* caretImage() const { return caretImage_.get(); }
    Image* selectionImage() const { return selectionImage_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    // A drag over the text selects from where it was pressed to the pointer.
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    int Length() const { return static_cast<int>(chars_.size()); }
    void Set(const std::string& value, bool sendCallback);
    // Takes one stroke of typing; true when it ends the edit.
    bool Take(const KeyStroke& stroke);
    // The edited characters and caret become the field's; the change is heard.
    void Commit(std::u32string chars, int caret);
    void Moved();
    void RefreshLabel();
    void ScrollToCaret(const TextMetric& metric, float fontSize, float boxWidth);
    void RefreshCaret();
    void EnsureCaretGraphics();
    // The character boundary nearest to a point in the label's box.
    int PositionAt(float localX) const;
    // The character boundary nearest to a screen point; false when the
    // label has no box.
    bool PositionAtScreen(glm::vec2 screenPoint, int& position) const;
    float Width(int from, int to) const;
    float LineStartX() const;

    std::string text_;
    std::u32string chars_;
    int characterLimit_ = 0;
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    int drawStart_ = 0;
    int drawEnd_ = 0;
    float blinkStart_ = 0.0f;
    bool labelDirty_ = true;
    float labelWidth_ = -1.0f;
    const TextMetric* labelMetric_ = nullptr;
    // The box that mirrors the label's, a sibling drawn just before it, and
    // the highlight and caret inside it.
    Ref<RectTransform> caretHolder_;
    Ref<Image> selectionImage_;
    Ref<Image> caretImage_;
};

} // namespace engine
