#pragma once
// A text box the player types into. A click focuses it; while focused it
// takes the frame's typed text (backspace removes a character, return ends
// the edit), up to characterLimit characters (0: no limit). onValueChanged
// hears every change, onEndEdit the text when the edit ends (return, or
// focus moving elsewhere). The label shows the text, the placeholder shows
// while it is empty.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
    COMPONENT(engine, InputField)
public:
    using OnChangeEvent = UIEvent<const std::string&>;
    using SubmitEvent = UIEvent<const std::string&>;

    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    void set_text(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& value, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

} // namespace engine
