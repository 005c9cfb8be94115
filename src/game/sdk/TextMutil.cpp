/*
 * Fills a text object from the string table and adapts its size and position when the language
 * uses the replacement font. Awake records the home position, Start reads the design size and
 * registers the component with MutilLanguage, and OnDestroy takes it off that list. Sizes are
 * worked out from the stored design values and positions from the stored home, not from what is
 * currently shown, so repeated calls do not add up.
 */
#include "sdk/TextMutil.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/MutilLanguage.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/SDKManager.h"
#include "ui/UIExtention.h"

namespace zentrik::sdk {

std::string TextMutil::localisedText() const {
    return UIExtention::ConvertRTL(
        MutilLanguage::getStringWithKey(key, stateCap, stateFormat, engine::FormatArg(objectFormat), ""));
}

bool TextMutil::setText() {
    // An empty key leaves before changeFont, so the single font try is not used up.
    if (key.empty()) return false;
    try {
        changeFont();
        if (typeText == TypeText::Text_UI) {
            if (engine::Text* text = GetComponent<engine::Text>()) text->set_text(localisedText());
        }
        // Also reached when the widget is of another kind or has no Text component: true means
        // that nothing threw, not that a text was written.
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("travok: ex=") + e.what());
        return false;
    }
}

bool TextMutil::setText(std::string newKey) {
    key = std::move(newKey);
    return setText();
}

void TextMutil::Initialized(bool onStart, bool onAwake) {
    setOnStart = onStart;
    setOnAwake = onAwake;
    GetFontSize();
    if (rootPosition == glm::vec2(kUnsetPosition, kUnsetPosition)) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rootPosition = rect->anchoredPosition();
    }
    if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::setNewPosition(float x, float y) {
    if (!MutilLanguage::Instance().isChangeFont) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // Covers a call that comes before Awake has recorded the home. With home (10, 20) and offset
    // (0, 5), each call gives (10, 25) instead of creeping upwards.
    if (rootPosition == glm::vec2(kUnsetPosition, kUnsetPosition)) rootPosition = rect->anchoredPosition();
    rect->set_anchoredPosition(rootPosition + glm::vec2(x, y));
}

void TextMutil::Resize(float rate) {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) return;
    GetFontSize();
    // A best-fit text is sized by its maximum, so that is the base to scale. With a base of 30 and
    // a rate of 0.75, 22.5 is cut to 22.
    const float base = (fontSize == 0.0f || text->resizeTextForBestFit()) ? static_cast<float>(designBestFitMax_)
                                                                          : fontSize;
    const int size = static_cast<int>(base * rate);
    text->set_fontSize(size);
    text->resizeTextMaxSize = size;
    fixedSize = true;
}

void TextMutil::GetFontSize() {
    // Zero doubles as the "not read" mark. Once a size is stored, sizes set later by Resize or
    // changeFont cannot replace it.
    if (fontSize != 0.0f) return;
    if (engine::Text* text = GetComponent<engine::Text>()) {
        fontSize = static_cast<float>(text->fontSize());
        designBestFitMax_ = text->resizeTextMaxSize;
    }
}

void TextMutil::changeFont() {
    if (!isChangeFont || !MutilLanguage::Instance().isChangeFont) return;
    // The try is spent before the checks below, so a call that finds no Text or no SDKManager is
    // not repeated. While the language needs no replacement font, the return above keeps the try.
    isChangeFont = false;
    if (typeText != TypeText::Text_UI) return;
    engine::Text* text = GetComponent<engine::Text>();
    SDKManager* sdk = SDKManager::Instance.get();
    if (!text || !sdk) return;
    // The text draws with the replacement font, at that font's size factor.
    if (fixedSize) return;
    GetFontSize();
    // The same base as in Resize, times the font's factor: 40 with a factor of 0.75 and a sizeRate
    // of 1 gives 30.
    const float base = (fontSize == 0.0f || text->resizeTextForBestFit())
                           ? static_cast<float>(designBestFitMax_) * sdk->fontSize
                           : fontSize * sdk->fontSize;
    const int size = static_cast<int>(base * sizeRate);
    text->set_fontSize(size);
    text->resizeTextMaxSize = size;
}

void TextMutil::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rootPosition = rect->anchoredPosition();
    if (setOnAwake) {
        setNewPosition(UIExtention::OffsetNewFont.x, UIExtention::OffsetNewFont.y);
        setText();
    }
}

void TextMutil::Start() {
    GetFontSize();
    changeFont();
    if (setOnStart) {
        setNewPosition(UIExtention::OffsetNewFont.x, UIExtention::OffsetNewFont.y);
        setText();
    }
    MutilLanguage::Instance().listTxt.emplace_back(this);
}

void TextMutil::OnEnable() { isView = true; }

void TextMutil::OnDisable() { isView = false; }

void TextMutil::OnDestroy() {
    auto& list = MutilLanguage::Instance().listTxt;
    // Emptied references are dropped in the same pass.
    std::erase_if(list, [this](const engine::Ref<TextMutil>& ref) { return !ref || ref.get() == this; });
}

} // namespace zentrik::sdk
