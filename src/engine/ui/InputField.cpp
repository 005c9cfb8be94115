#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr char32_t kBackspace = U'\b';
} // namespace

void InputField::set_characterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::Set(const std::string& value, bool sendCallback) {
    std::string limited = value;
    if (characterLimit_ > 0) {
        std::u32string chars = Utf8ToUtf32(value);
        if (chars.size() > static_cast<std::size_t>(characterLimit_)) {
            chars.resize(static_cast<std::size_t>(characterLimit_));
            limited = Utf32ToUtf8(chars);
        }
    }
    if (limited == text_) return;
    text_ = std::move(limited);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) t->set_text(text_);
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() != gameObject()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    std::u32string chars = Utf8ToUtf32(text_);
    bool submit = false;
    for (char32_t c : Utf8ToUtf32(typed)) {
        if (c == kBackspace) {
            if (!chars.empty()) chars.pop_back();
        } else if (c == U'\n' || c == U'\r') {
            submit = true;
            break;
        } else if (characterLimit_ == 0 || chars.size() < static_cast<std::size_t>(characterLimit_)) {
            chars.push_back(c);
        }
    }
    Set(Utf32ToUtf8(chars), true);
    if (submit) DeactivateInputField();
}

} // namespace engine
