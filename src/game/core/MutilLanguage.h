#pragma once
// The string table of the player's language: every visible text of the game
// is looked up here by key.
//
// The table is read from the built-in language files "Langs/" + language code
// (a JSON object of key to text). The language is the one chosen in the
// settings (preference "mem_set_lang"), else the device language, else
// "default". Keys a language leaves out fall back to their text in
// "Langs/default". A language file that is missing, shorter than ten
// characters or not a JSON object of texts is passed over for the default
// file (a bad file says so in one log line).
//
// The device language reaches the table through setDeviceLanguageCode, which
// the SDK device component calls before it loads the table with initRes.
//
// One instance, created on first use; main thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/text/Format.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"

namespace engine {
class Text;
}

namespace zentrik::sdk {
class TextMutil;
}

class MutilLanguage {
public:
    static constexpr const char* langDefault = "default";
    static constexpr bool isConvertCountryCode2Lang = false;

    static constexpr const char* kKeySetLang = "mem_set_lang";
    static constexpr const char* kLangFolder = "Langs/";
    // A language file with fewer characters (UTF-16 units) holds nothing usable.
    static constexpr std::size_t kMinFileLength = 10;

    using Table = std::unordered_map<std::string, std::string>;

    // The current table: key to text.
    Table dicStringCurr;
    // Languages drawn with the replacement font (none so far).
    std::vector<std::string> listCountryChangeFont;
    // The language whose file was asked for, or "default".
    std::string languageCode4mutil = langDefault;
    // Text components showing texts of this table, in registration order.
    std::vector<engine::Ref<zentrik::sdk::TextMutil>> listTxt;
    // Whether the current language uses the replacement font.
    bool isChangeFont = false;

    MutilLanguage(const MutilLanguage&) = delete;
    MutilLanguage& operator=(const MutilLanguage&) = delete;

    static MutilLanguage& Instance();
    // Forgets the table of the run; the next Instance() starts a new one, as
    // a fresh launch does.
    static void ResetInstance();

    // The device's language code ("default" until the device reports one).
    void setDeviceLanguageCode(std::string code);
    const std::string& deviceLanguageCode() const { return deviceLanguageCode_; }

    // Loads the table of the chosen language (entries of the file replace
    // those held), merged over the default file.
    void initRes();
    // When no language was chosen and the table is the default or English
    // one, reads the device language's file over the table and re-texts the
    // registered components.
    void reInitRes();
    // Chooses a language (kept in "mem_set_lang"), reloads the table and
    // re-texts the registered components in order.
    void setLang(std::string_view lang);

    // The text of key, formatted with the argument unless stateFormat is
    // None, then capitalised; a key the table lacks gives defaultText as is
    // (still capitalised).
    static std::string getStringWithKey(std::string_view key, zentrik::sdk::StateCapText stateCap,
                                        zentrik::sdk::FormatText stateFormat, const engine::FormatArg& objectFormat,
                                        std::string_view defaultText);
    // The same with several arguments and "" as the default.
    static std::string getStringWithKey2(std::string_view key, zentrik::sdk::StateCapText stateCap,
                                         zentrik::sdk::FormatText stateFormat,
                                         std::span<const engine::FormatArg> objectFormats);
    // The text of key as written, or defaultText.
    static std::string getStringWithKeyNormal(std::string_view key, std::string_view defaultText);

    // A default text that leaves the label as it is.
    static constexpr std::string_view kKeepTextMarker = "0d0o";

    // Fills a label from the table through the TextMutil on its object; when
    // that cannot be done (no table, no such component, an empty key or a
    // failed look-up) the label shows defaultText instead, unless defaultText
    // is the marker "0d0o", which leaves the label unchanged. A null label is
    // left alone.
    static void setText(engine::Text* text, std::string_view defaultText);
    // The same after giving the label's TextMutil the key.
    static void setTextWithKey(engine::Text* text, std::string_view key, std::string_view defaultText);

    // The text with a capitalisation applied (Unicode case rules).
    static std::string ApplyCap(std::string_view text, zentrik::sdk::StateCapText stateCap);

private:
    MutilLanguage() = default;

    // A language file read and checked; nullopt when it is missing, too short
    // or bad (bad set, with one log line).
    static std::optional<Table> ReadLanguageFile(const std::string& path, std::size_t minLength, bool& bad);
    void LoadTable(const std::string& lang);
    void PutDefaultFile(bool onlyMissingKeys);
    void ReTextAll();
    static std::string Lookup(std::string_view key, zentrik::sdk::FormatText stateFormat,
                              std::span<const engine::FormatArg> args, std::string_view defaultText);

    std::string deviceLanguageCode_ = langDefault;

    static std::unique_ptr<MutilLanguage> instance_;
};
