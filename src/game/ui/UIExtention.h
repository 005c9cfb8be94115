#pragma once
// Text helpers shared by every screen: localised texts and raw values put on
// a UI text through its localisation component (so a replacement font and
// its offset apply), the countdown texts of offers, events and the battle
// pass, fitting a name on one line with "...", fading a text together with
// its shadows, and a few small conversions.
//
// Countdowns read now from the game clock (ZkTime) and are called every
// frame by the screens that show them; their time-up action runs on every
// call made once the time is up, so a caller stops calling or hides the
// countdown in it.
//
// Main thread only; no state.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/time/DateTime.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenId.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace zentrik::sdk {
class TextMutil;
}

class DB_Vector3float;

class UIExtention {
public:
    UIExtention() = delete;

    // Shift, in UI units, of a text's anchored position while the active
    // language draws with its replacement font.
    static inline const glm::vec2 OffsetNewFont{0.0f, 3.0f};

    // The captions the countdowns of TimeRemain and CountTimeLeft fill ("{0}"
    // takes the time).
    static constexpr const char* kKeyTimeRemain = "time_remain_x";
    static constexpr const char* kKeyTimeLeft = "time_left_x";
    // What the one-line fit appends to a cut text.
    static constexpr const char* kEllipsis = "...";
    // Shadows follow the text's alpha at this share while it fades.
    static constexpr float kShadowAlphaShare = 0.45f;

    // The text fixed for right-to-left display when it holds Hebrew or
    // Arabic letters; otherwise the text as it is.
    static std::string ConvertRTL(const std::string& text);

    // --- texts by key (an empty key sets nothing) and by value

    // The localised text of key with one format argument.
    static void SetText(engine::Text* txt, std::string_view key,
                        zentrik::sdk::StateCapText stateCap = zentrik::sdk::StateCapText::None,
                        zentrik::sdk::FormatText formatText = zentrik::sdk::FormatText::None,
                        const engine::FormatArg& objectFormat = engine::FormatArg(""));
    // The same at sizeRate times the text's design size.
    static void SetText(engine::Text* txt, std::string_view key, float sizeRate,
                        zentrik::sdk::StateCapText stateCap = zentrik::sdk::StateCapText::None,
                        zentrik::sdk::FormatText formatText = zentrik::sdk::FormatText::None,
                        const engine::FormatArg& objectFormat = engine::FormatArg(""));
    // Several format arguments, at sizeRate times the design size; the text is
    // not shifted for the replacement font.
    static void SetText(engine::Text* txt, std::string_view key, float sizeRate, zentrik::sdk::StateCapText stateCap,
                        zentrik::sdk::FormatText formatText, std::span<const engine::FormatArg> objectFormats);

    static void SetValue(engine::Text* txt, const std::string& value);
    static void SetValue(engine::Text* txt, const std::string& value, float sizeRate);
    static void SetValue(engine::Text* txt, const char* value) { SetValue(txt, std::string(value ? value : "")); }
    static void SetValue(engine::Text* txt, const char* value, float sizeRate) {
        SetValue(txt, std::string(value ? value : ""), sizeRate);
    }
    // Any other value in its plain text form (12, 1.5, True).
    template <typename T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void SetValue(engine::Text* txt, const T& value) {
        SetValue(txt, engine::Format("{0}", value));
    }
    template <typename T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void SetValue(engine::Text* txt, const T& value, float sizeRate) {
        SetValue(txt, engine::Format("{0}", value), sizeRate);
    }
    // Resizes (and shifts) the text without changing what it says.
    static void SetSize(engine::Text* txt, float sizeRate);

    // --- countdowns: startTime and timeSpan in Unix ms, left = start + span - now

    // "05H 09M" or "01D 02H" in the caption "time_remain_x".
    static void TimeRemain(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                           const std::function<void()>& onTimeUp = {});
    // "05H 09M" or "1D 02H".
    static void CountTime(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                          const std::function<void()>& onTimeUp = {});
    // The same for the time from startDate to endDate, written straight into
    // the text.
    static void CountTime(engine::Text* txt, const engine::DateTime& startDate, const engine::DateTime& endDate,
                          const std::function<void()>& onTimeUp = {});
    // "1D 02H 05M 09S", written also once the time is up.
    static void CountTime2(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                           const std::function<void()>& onTimeUp = {});
    // "02:05:09" (hours within the day).
    static void CountTime3(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                           const std::function<void()>& onTimeUp = {});
    // "01:02:05:09" in the caption "time_left_x", written also once the time
    // is up.
    static void CountTimeLeft(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                              const std::function<void()>& onTimeUp = {});
    // "01:02:05" from whole seconds.
    static void SetTextTime2(engine::Text* txt, std::int64_t seconds);

    // --- fitting and fading

    // Writes content, cut to the longest prefix that fits maxWidth together
    // with "..." and followed by it, or whole when it fits with room for "...".
    static void AdjustContentTextInLine(engine::Text* txt, float maxWidth, const std::string& content,
                                        bool useTextMutil);
    // Width of content on one line with the text's settings, in UI units.
    static float GetTextWidth(engine::Text* txt, std::string_view content);
    // Fades the text to alpha; its shadows and outlines follow at 45 % of the
    // text's alpha and get their own colours back at the end, before
    // onComplete runs.
    static engine::Tweener DOFadeAllShadow(engine::Text* txt, float alpha, float duration, float delay = 0.0f,
                                           engine::Ease ease = engine::Ease::Linear, engine::TweenId id = {},
                                           std::function<void()> onComplete = {});

    // Sets the button's interactable flag and paints every maskable graphic
    // under it, itself included, with its normal or disabled colour.
    static void SetInteractable(engine::Button* button, bool on);

    // --- conversions

    // Sum of list[first..last], stopping at the end of the list; 0 when
    // first > last.
    static int SumRange(const std::vector<std::int32_t>& list, int first, int last);
    static glm::vec3 ToVector3(const DB_Vector3float& v);
    // Index of the first element that passes the test; -1 when none does.
    template <typename Sequence, typename Test>
    static int IndexOf(const Sequence& sequence, Test&& test) {
        int index = 0;
        for (const auto& element : sequence) {
            if (test(element)) return index;
            ++index;
        }
        return -1;
    }

private:
    // The text's localisation component, added when missing and initialised
    // with both start-up flags off.
    static zentrik::sdk::TextMutil* PrepareTextMutil(engine::Text* txt);
    static void Shift(zentrik::sdk::TextMutil* mutil);
    // Time left of a countdown that started at startTime and runs timeSpan ms.
    static engine::TimeSpan TimeLeft(std::int64_t startTime, std::int64_t timeSpan);
};
