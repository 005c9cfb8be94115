/*
 * Keeps one table of key to text for the current language and gives out its texts, formatted and
 * re-cased on request. initRes picks the language from the saved choice or the device code and
 * fills the table through LoadTable; reInitRes can later lay the device language over the default
 * texts. Both setLang and a successful reInitRes end in ReTextAll, which has the components in
 * listTxt show the new texts. The lookups read the table of an existing instance without creating
 * one, and fall back to the caller's default text.
 */
#include "core/MutilLanguage.h"

#include <algorithm>
#include <utility>

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "sdk/TextMutil.h"

using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;

std::unique_ptr<MutilLanguage> MutilLanguage::instance_;

namespace {

constexpr const char* kDefaultFile = "Langs/default";
// A second look at the device language accepts only files longer than this.
constexpr std::size_t kReInitMinFileLength = MutilLanguage::kMinFileLength + 1;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Upper-cases the first character and keeps the rest.
icu::UnicodeString UpperFirst(const icu::UnicodeString& text) {
    if (text.isEmpty()) return text;
    // A character outside the basic plane takes two UTF-16 units, so the cut follows its real
    // length.
    const int32_t firstLength = U16_LENGTH(text.char32At(0));
    icu::UnicodeString first = text.tempSubString(0, firstLength);
    // The root locale keeps the result independent of the device's language; upper-casing may
    // lengthen the text, as ß becomes SS.
    first.toUpper(icu::Locale::getRoot());
    return first + text.tempSubString(firstLength);
}

bool FormatsArguments(FormatText stateFormat) {
    return stateFormat == FormatText::F_String || stateFormat == FormatText::F_Int ||
           stateFormat == FormatText::F_Float;
}

} // namespace

MutilLanguage& MutilLanguage::Instance() {
    if (!instance_) instance_.reset(new MutilLanguage());
    return *instance_;
}

void MutilLanguage::ResetInstance() { instance_.reset(); }

// Only stored here: initRes or reInitRes must run afterwards for it to take effect.
void MutilLanguage::setDeviceLanguageCode(std::string code) { deviceLanguageCode_ = std::move(code); }

// Gives a table only when the whole file is usable. An absent or too short file returns nothing,
// with bad false and no log line; unusable content sets bad and is logged here, so callers need
// not report it again.
std::optional<MutilLanguage::Table> MutilLanguage::ReadLanguageFile(const std::string& path, std::size_t minLength,
                                                                    bool& bad) {
    bad = false;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text || engine::Utf16Length(*text) < minLength) return std::nullopt;

    std::string reason;
    nlohmann::json json = engine::ParseJson(*text, &reason);
    std::string problem;
    if (json.is_discarded()) problem = "it is not read: " + reason;
    else if (!json.is_object()) problem = "it is not a JSON object of key to text";
    else if (std::any_of(json.begin(), json.end(), [](const nlohmann::json& v) { return !v.is_string(); }))
        problem = "a value is not a text";
    if (!problem.empty()) {
        bad = true;
        engine::Log::Error("travok: mutil lang file \"" + path + "\" is left out: " + problem);
        return std::nullopt;
    }

    Table table;
    table.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it) table.insert_or_assign(it.key(), it.value().get<std::string>());
    return table;
}

void MutilLanguage::PutDefaultFile(bool onlyMissingKeys) {
    bool bad = false;
    std::optional<Table> table = ReadLanguageFile(kDefaultFile, kMinFileLength, bad);
    if (!table) {
        // Reached for an absent or too short file too; unusable content has already been logged.
        if (!bad) engine::Log::Error(std::string("travok: mutil lang file \"") + kDefaultFile + "\" is missing");
        return;
    }
    for (auto& [key, text] : *table) {
        // try_emplace leaves a present key alone, so the language's own wording wins over the
        // default.
        if (onlyMissingKeys) dicStringCurr.try_emplace(key, std::move(text));
        else dicStringCurr.insert_or_assign(key, std::move(text));
    }
}

void MutilLanguage::LoadTable(const std::string& lang) {
    std::optional<Table> table;
    if (lang != langDefault) {
        bool bad = false;
        table = ReadLanguageFile(kLangFolder + lang, kMinFileLength, bad);
    }
    if (!table) {
        // The default language itself, or a language without a usable file.
        isChangeFont = false;
        PutDefaultFile(/*onlyMissingKeys=*/false);
        return;
    }
    isChangeFont = std::find(listCountryChangeFont.begin(), listCountryChangeFont.end(), lang) !=
                   listCountryChangeFont.end();
    // The language's texts go in first and the default file then fills the gaps: from an empty
    // table, a language file with keys a and a default file with a and b give the language's a and
    // the default's b.
    for (auto& [key, text] : *table) dicStringCurr.insert_or_assign(key, std::move(text));
    PutDefaultFile(/*onlyMissingKeys=*/true);
}

void MutilLanguage::initRes() {
    engine::Log::Info("travok: mutil lang initRes 0");
    // A saved choice wins; the default value, saved or given for lack of one, means following the
    // device, and an empty device code leads back to the default.
    std::string lang = engine::PlayerPrefs::GetString(kKeySetLang, langDefault);
    if (lang == langDefault) {
        lang = deviceLanguageCode_;
        if (lang.empty()) lang = langDefault;
    }
    // Records the language asked for, also when LoadTable falls back to the default texts.
    languageCode4mutil = lang;
    LoadTable(lang);
    engine::Log::Info("travok: mutil lang initRes 1");
}

void MutilLanguage::reInitRes() {
    engine::Log::Info("travok: mutil lang reInitRes 0");
    // Goes on only while the default or English is current and no choice is saved, so a language
    // the player picked is not replaced here.
    const bool defaultTable = languageCode4mutil == langDefault || languageCode4mutil == "en";
    if (!defaultTable || !engine::PlayerPrefs::GetString(kKeySetLang, "").empty()) return;

    const std::string code = deviceLanguageCode_;
    engine::Log::Info("travok: mutil lang reInitRes languageCode4mutil=" + code);
    if (code.empty() || code == langDefault) return;
    engine::Log::Info("travok: mutil lang reInitRes 1");
    bool bad = false;
    // Read and checked whole before anything is replaced, so a bad file
    // leaves the table as it was.
    std::optional<Table> table = ReadLanguageFile(kLangFolder + code, kReInitMinFileLength, bad);
    engine::Log::Info("travok: mutil lang reInitRes 2");
    if (!table) return;
    engine::Log::Info("travok: mutil lang reInitRes lang=" + code);
    languageCode4mutil = code;
    for (auto& [key, text] : *table) dicStringCurr.insert_or_assign(key, std::move(text));
    ReTextAll();
}

void MutilLanguage::setLang(std::string_view lang) {
    // Saved first, because initRes reads the choice back from the preferences; saving the default
    // value returns to the device language when its code is known.
    engine::PlayerPrefs::SetString(kKeySetLang, lang);
    initRes();
    ReTextAll();
}

void MutilLanguage::ReTextAll() {
    // A component may be destroyed while another re-texts; walk a copy.
    std::erase_if(listTxt, [](const engine::Ref<zentrik::sdk::TextMutil>& ref) { return !ref; });
    // Taken after the dead references are dropped; the loop tests each one again, since a
    // component can go during the walk.
    const std::vector<engine::Ref<zentrik::sdk::TextMutil>> components = listTxt;
    for (const auto& component : components)
        if (component) component->setText();
}

std::string MutilLanguage::ApplyCap(std::string_view text, StateCapText stateCap) {
    if (text.empty()) return {};
    icu::UnicodeString unicode = FromUtf8(text);
    switch (stateCap) {
    case StateCapText::AllCap:
        unicode.toUpper(icu::Locale::getRoot());
        break;
    case StateCapText::AllLow:
        unicode.toLower(icu::Locale::getRoot());
        break;
    // With "hELLO wORLD" this gives "HELLO wORLD", while FirstCapOnly lower-cases first and gives
    // "Hello world".
    case StateCapText::FirstCap:
        unicode = UpperFirst(unicode);
        break;
    case StateCapText::FirstCapOnly:
        unicode.toLower(icu::Locale::getRoot());
        unicode = UpperFirst(unicode);
        break;
    default:
        return std::string(text);
    }
    return ToUtf8(unicode);
}

std::string MutilLanguage::Lookup(std::string_view key, FormatText stateFormat,
                                  std::span<const engine::FormatArg> args, std::string_view defaultText) {
    if (instance_) {
        const Table& table = instance_->dicStringCurr;
        if (auto it = table.find(std::string(key)); it != table.end()) {
            if (FormatsArguments(stateFormat)) return engine::FormatArgs(it->second, args);
            return it->second;
        }
    }
    // The default text is not formatted, even when arguments were given.
    return std::string(defaultText);
}

std::string MutilLanguage::getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                            const engine::FormatArg& objectFormat, std::string_view defaultText) {
    return ApplyCap(Lookup(key, stateFormat, std::span<const engine::FormatArg>(&objectFormat, 1), defaultText),
                    stateCap);
}

std::string MutilLanguage::getStringWithKey2(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                             std::span<const engine::FormatArg> objectFormats) {
    return ApplyCap(Lookup(key, stateFormat, objectFormats, ""), stateCap);
}

std::string MutilLanguage::getStringWithKeyNormal(std::string_view key, std::string_view defaultText) {
    return ApplyCap(Lookup(key, FormatText::None, {}, defaultText), StateCapText::None);
}

void MutilLanguage::setText(engine::Text* text, std::string_view defaultText) {
    if (!text) return;
    if (instance_) {
        auto* component = text->gameObject()->GetComponent<zentrik::sdk::TextMutil>();
        if (component && component->setText()) return;
    }
    if (defaultText != kKeepTextMarker) text->set_text(std::string(defaultText));
}

void MutilLanguage::setTextWithKey(engine::Text* text, std::string_view key, std::string_view defaultText) {
    if (!text) return;
    // Set before setText, which has the component re-text itself; a text without the component
    // ignores the key and gets the default.
    if (auto* component = text->gameObject()->GetComponent<zentrik::sdk::TextMutil>())
        component->key = std::string(key);
    setText(text, defaultText);
}
