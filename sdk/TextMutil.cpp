/*
 * Works out a component's translated text from its key, on Awake, on Start or on request. From
 * Start until OnDestroy the component is also listed in MutilLanguage's listTxt.
 */
#include "sdk/TextMutil.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/MutilLanguage.h"
#include "engine/core/Log.h"
#include "ui/UIExtention.h"

namespace zentrik::sdk {

std::string TextMutil::localisedText() const {
    return UIExtention::ConvertRTL(
        MutilLanguage::getStringWithKey(key, stateCap, stateFormat, engine::FormatArg(objectFormat), ""));
}

// Returns false for an empty key or when the lookup throws; the exception is logged and goes no
// further.
bool TextMutil::setText() {
    if (key.empty()) return false;
    try {
        if (typeText == TypeText::Text_UI) {
            // The text goes into the object's UI text widget, which the canvas
            // layer provides; until then the component only works it out.
            const std::string shown = localisedText();
            static_cast<void>(shown);
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("travok: ex=") + e.what());
        return false;
    }
}

bool TextMutil::setText(std::string newKey) {
    // The new key stays even if setText then returns false.
    key = std::move(newKey);
    return setText();
}

void TextMutil::Awake() {
    if (setOnAwake) setText();
}

void TextMutil::Start() {
    if (setOnStart) setText();
    // Registered whether or not setOnStart is set.
    MutilLanguage::Instance().listTxt.emplace_back(this);
}

void TextMutil::OnEnable() { isView = true; }

void TextMutil::OnDisable() { isView = false; }

void TextMutil::OnDestroy() {
    auto& list = MutilLanguage::Instance().listTxt;
    // Empty refs are swept out along with this component's own.
    std::erase_if(list, [this](const engine::Ref<TextMutil>& ref) { return !ref || ref.get() == this; });
}

} // namespace zentrik::sdk
