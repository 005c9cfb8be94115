/*
 * Cleans the text each time the input field reports a change and writes it back only if something
 * was removed. Cleaning splits letters into base and accent, drops the accents, joins what is left
 * and then trims the front.
 */
#include "ui/InputFieldNoDiacritics.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"

std::string InputFieldNoDiacritics::RemoveDiacritics(const std::string& text) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // ICU calls do nothing once status holds a failure, so one check covers both lookups. On
    // failure the text is returned as typed.
    if (U_FAILURE(status)) {
        engine::Log::Error(std::string("InputFieldNoDiacritics: no Unicode normaliser: ") + u_errorName(status));
        return text;
    }
    const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(text), status);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decomposed.length(); ++i) {
        const char16_t unit = decomposed.charAt(i);
        // "ò" has become "o" plus a combining grave accent, and only the accent is a non-spacing
        // mark, so "o" stays.
        if (u_charType(unit) == U_NON_SPACING_MARK) continue;
        if (inputWithoutSpaces && unit == u' ') continue;
        kept.append(unit);
    }
    // Decomposing also splits characters that carry no accent, such as Hangul syllables; composing
    // puts those back together.
    icu::UnicodeString composed = nfc->normalize(kept, status);
    if (U_FAILURE(status)) {
        engine::Log::Error(std::string("InputFieldNoDiacritics: normalising failed: ") + u_errorName(status));
        return text;
    }
    if (removeLeadingSpaces) {
        int32_t start = 0;
        while (start < composed.length() && u_isUWhiteSpace(composed.charAt(start))) ++start;
        composed.remove(0, start);
    }
    std::string out;
    composed.toUTF8String(out);
    return out;
}

void InputFieldNoDiacritics::OnValueChanged(const std::string& text) {
    const std::string cleaned = RemoveDiacritics(text);
    // Ends the loop if set_text raises the change event again: the second pass finds nothing to
    // remove and returns here.
    if (cleaned == text) return;
    if (engine::InputField* field = inputField.get()) field->set_text(cleaned);
}

void InputFieldNoDiacritics::Start() {
    engine::InputField* field = inputField.get();
    if (!field) return;
    engine::Ref<InputFieldNoDiacritics> self(this);
    subscription_ = field->onValueChanged.AddListener([self](const std::string& text) {
        if (InputFieldNoDiacritics* filter = self.get()) filter->OnValueChanged(text);
    });
}

void InputFieldNoDiacritics::OnDestroy() {
    if (engine::InputField* field = inputField.get(); field && subscription_ != engine::kNoEventToken)
        field->onValueChanged.RemoveListener(subscription_);
}
