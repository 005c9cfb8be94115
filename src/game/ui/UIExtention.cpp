/*
 * Writes localised strings, raw values and countdowns onto UI texts, and measures, fades and
 * recolours them. The keyed and value setters share one path: inside Guarded, PrepareTextMutil
 * finds or adds the localisation component, size and shift are applied where the overload has
 * them, and the string is assigned last. The clock-based countdowns get the remaining time from
 * TimeLeft, turn it into a string, and either hand it to those setters or assign it directly. The
 * fade outlives its call, so its callbacks hold references and check them before each use.
 */
#include "ui/UIExtention.h"

#include "level_data/LevelVectors.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/MutilLanguage.h"
#include "core/RTLTextProcessor.h"
#include "core/ZkTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "level_data/DB_Level.pb.h"
#include "sdk/TextMutil.h"
#include "ui/CountdownText.h"

using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;
using zentrik::sdk::TextMutil;

namespace {

// Runs a text change; a failure is logged and leaves the text as it was.
template <typename F>
void Guarded(F&& change) {
    // Only the step that throws and those after it are lost: a size or shift applied earlier in
    // the same change stays. Exceptions not derived from std::exception pass through to the
    // caller.
    try {
        change();
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("travok: ex=") + e.what());
    }
}

// Throws for a missing text, so that it is reported like any other failure.
engine::Text& Require(engine::Text* txt) {
    if (!txt) throw std::invalid_argument("no text component");
    return *txt;
}

// Length in bytes of the UTF-8 character that starts at s[i].
std::size_t CharLength(const std::string& s, std::size_t i) {
    // Counts the lead byte plus the continuation bytes (10xxxxxx) behind it, so "é" (C3 A9) gives
    // 2. The result is at least 1 even on malformed input, which keeps the caller's loop moving,
    // and it never reaches past the end of s.
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

} // namespace

std::string UIExtention::ConvertRTL(const std::string& text) {
    if (RTLTextProcessor::IsRTL(text)) return RTLTextProcessor::FixRTLText(text);
    return text;
}

// Throws on a null text, so callers run it inside Guarded. The component is looked up before it is
// added, so repeated calls, such as a countdown's every frame, reuse the one already there.
TextMutil* UIExtention::PrepareTextMutil(engine::Text* txt) {
    engine::GameObject* object = Require(txt).gameObject();
    TextMutil* mutil = object->GetComponent<TextMutil>();
    if (!mutil) mutil = object->AddComponent<TextMutil>();
    mutil->Initialized(false, false);
    return mutil;
}

void UIExtention::Shift(TextMutil* mutil) { mutil->setNewPosition(OffsetNewFont.x, OffsetNewFont.y); }

void UIExtention::SetText(engine::Text* txt, std::string_view key, StateCapText stateCap, FormatText formatText,
                          const engine::FormatArg& objectFormat) {
    // Returns before Guarded, so with an empty key no component is added, nothing is resized or
    // shifted, and a null text goes unreported.
    if (key.empty()) return;
    Guarded([&] {
        TextMutil* mutil = PrepareTextMutil(txt);
        Shift(mutil);
        // The lookup finishes before the assignment, so if it throws the old string stays on
        // screen.
        txt->set_text(MutilLanguage::getStringWithKey(key, stateCap, formatText, objectFormat, ""));
    });
}

void UIExtention::SetText(engine::Text* txt, std::string_view key, float sizeRate, StateCapText stateCap,
                          FormatText formatText, const engine::FormatArg& objectFormat) {
    if (key.empty()) return;
    Guarded([&] {
        TextMutil* mutil = PrepareTextMutil(txt);
        mutil->Resize(sizeRate);
        Shift(mutil);
        txt->set_text(MutilLanguage::getStringWithKey(key, stateCap, formatText, objectFormat, ""));
    });
}

void UIExtention::SetText(engine::Text* txt, std::string_view key, float sizeRate, StateCapText stateCap,
                          FormatText formatText, std::span<const engine::FormatArg> objectFormats) {
    if (key.empty()) return;
    Guarded([&] {
        TextMutil* mutil = PrepareTextMutil(txt);
        mutil->Resize(sizeRate);
        txt->set_text(MutilLanguage::getStringWithKey2(key, stateCap, formatText, objectFormats));
    });
}

void UIExtention::SetValue(engine::Text* txt, const std::string& value) {
    Guarded([&] {
        Shift(PrepareTextMutil(txt));
        txt->set_text(value);
    });
}

void UIExtention::SetValue(engine::Text* txt, const std::string& value, float sizeRate) {
    Guarded([&] {
        TextMutil* mutil = PrepareTextMutil(txt);
        mutil->Resize(sizeRate);
        Shift(mutil);
        txt->set_text(value);
    });
}

void UIExtention::SetSize(engine::Text* txt, float sizeRate) {
    Guarded([&] {
        TextMutil* mutil = PrepareTextMutil(txt);
        mutil->Resize(sizeRate);
        Shift(mutil);
    });
}

engine::TimeSpan UIExtention::TimeLeft(std::int64_t startTime, std::int64_t timeSpan) {
    // For example, start 1,000,000 with span 60,000 at now = 1,045,000 leaves 15,000 ms. Past the
    // end the result is negative, not clamped to zero.
    const std::int64_t now = gametime::ZkTime::UtcNow();
    return gametime::ZkTime::MillisecondsToTimeSpan(startTime + timeSpan - now);
}

void UIExtention::TimeRemain(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                             const std::function<void()>& onTimeUp) {
    const engine::TimeSpan left = TimeLeft(startTime, timeSpan);
    // Once the time is up the text is not written again: the last caption stays unless onTimeUp
    // changes it.
    if (HasTimeLeft(left)) {
        const std::string time = TimeRemainText(left);
        SetText(txt, kKeyTimeRemain, StateCapText::None, FormatText::F_String, engine::FormatArg(time));
    } else if (onTimeUp) {
        onTimeUp();
    }
}

void UIExtention::CountTime(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                            const std::function<void()>& onTimeUp) {
    const engine::TimeSpan left = TimeLeft(startTime, timeSpan);
    if (HasTimeLeft(left)) SetValue(txt, CountTimeText(left));
    else if (onTimeUp) onTimeUp();
}

void UIExtention::CountTime(engine::Text* txt, const engine::DateTime& startDate, const engine::DateTime& endDate,
                            const std::function<void()>& onTimeUp) {
    // Uses no clock: the same two dates give the same text on every call, so a caller that wants
    // it to count down must pass a new startDate.
    const engine::TimeSpan left = endDate - startDate;
    if (HasTimeLeft(left)) {
        if (txt) txt->set_text(CountTimeText(left));
    } else if (onTimeUp) {
        onTimeUp();
    }
}

void UIExtention::CountTime2(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                             const std::function<void()>& onTimeUp) {
    const engine::TimeSpan left = TimeLeft(startTime, timeSpan);
    // The text is written before onTimeUp runs, so whatever the callback puts on the same text is
    // what remains.
    if (txt) txt->set_text(CountTime2Text(left));
    if (!HasTimeLeft(left) && onTimeUp) onTimeUp();
}

void UIExtention::CountTime3(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                             const std::function<void()>& onTimeUp) {
    const engine::TimeSpan left = TimeLeft(startTime, timeSpan);
    if (HasTimeLeft(left)) SetValue(txt, CountTime3Text(left));
    else if (onTimeUp) onTimeUp();
}

void UIExtention::CountTimeLeft(engine::Text* txt, std::int64_t startTime, std::int64_t timeSpan,
                                const std::function<void()>& onTimeUp) {
    const engine::TimeSpan left = TimeLeft(startTime, timeSpan);
    const std::string time = CountTimeLeftText(left);
    // The explicit 1.0f picks the overload that also calls Resize, unlike the caption in
    // TimeRemain, which leaves the size alone.
    SetText(txt, kKeyTimeLeft, 1.0f, StateCapText::None, FormatText::F_String, engine::FormatArg(time));
    if (!HasTimeLeft(left) && onTimeUp) onTimeUp();
}

void UIExtention::SetTextTime2(engine::Text* txt, std::int64_t seconds) {
    if (txt) txt->set_text(TimeText2(seconds));
}

float UIExtention::GetTextWidth(engine::Text* txt, std::string_view content) {
    // Measured as drawn on the screen, then brought back to canvas units.
    return txt ? txt->GetPreferredPixelWidth(content) / txt->pixelsPerUnit() : 0.0f;
}

void UIExtention::AdjustContentTextInLine(engine::Text* txt, float maxWidth, const std::string& content,
                                          bool useTextMutil) {
    if (!txt) {
        engine::Log::Error("UIExtention.AdjustContentTextInLine: no text component");
        return;
    }
    // The replacement font must be in place before anything is measured.
    if (useTextMutil) Guarded([&] { PrepareTextMutil(txt); });

    // Measured once, since the ellipsis has the same width for every prefix tried below.
    const float ellipsisWidth = GetTextWidth(txt, kEllipsis);
    std::string result = content;
    std::size_t kept = 0; // bytes of content that fit with "..." after them
    for (std::size_t i = 0; i < content.size();) {
        const std::size_t next = i + CharLength(content, i);
        // Each prefix is measured whole, from the start of content, and cuts fall only between
        // characters, never inside a UTF-8 sequence. With maxWidth 100, an ellipsis of 12 and
        // characters of 10, eight fit (92) and the ninth does not (102), so eight are kept.
        if (ellipsisWidth + GetTextWidth(txt, std::string_view(content).substr(0, next)) > maxWidth) {
            // When not even the first character fits, kept is still 0 and the ellipsis stands
            // alone. Empty content never enters the loop and is written as it is.
            result = content.substr(0, kept) + kEllipsis;
            break;
        }
        kept = next;
        i = next;
    }
    txt->set_text(std::move(result));
}

engine::Tweener UIExtention::DOFadeAllShadow(engine::Text* txt, float alpha, float duration, float delay,
                                             engine::Ease ease, engine::TweenId id,
                                             std::function<void()> onComplete) {
    // Require is called outside Guarded here, so a null text throws to the caller instead of being
    // logged.
    std::vector<engine::Shadow*> shadows = Require(txt).gameObject()->GetComponents<engine::Shadow>();
    std::vector<glm::vec4> colors;
    colors.reserve(shadows.size());
    // The colours are taken at the call, before the delay and before the first update dims the
    // shadows, because these are the values put back at the end.
    for (engine::Shadow* shadow : shadows) colors.push_back(shadow->effectColor);

    // Shadows are reached by reference: one destroyed with its text is skipped.
    auto refs = std::make_shared<std::vector<engine::Ref<engine::Shadow>>>(shadows.begin(), shadows.end());
    engine::Ref<engine::Text> text(txt);
    engine::Tweener tween = engine::DOTween::To([text] { return text ? text->color().a : 0.0f; },
                                                [text](float a) {
                                                    if (!text) return;
                                                    glm::vec4 c = text->color();
                                                    c.a = a;
                                                    text->set_color(c);
                                                },
                                                alpha, duration);
    tween.SetTarget(txt)
        .OnUpdate([refs, text] {
             if (!text) return;
             // A text alpha of 0.8 gives its shadows 0.36. Only their alpha is touched during the
             // fade; the red, green and blue parts stay.
             const float shadowAlpha = std::clamp(text->color().a * kShadowAlphaShare, 0.0f, 1.0f);
             for (const auto& shadow : *refs) {
                 if (shadow) shadow->effectColor.a = shadowAlpha;
             }
         })
        .SetDelay(delay)
        .SetId(id)
        .SetEase(ease)
        .OnComplete([refs, colors = std::move(colors), onComplete = std::move(onComplete)] {
            // refs and colors were filled from the same list in the same order, and a destroyed
            // shadow keeps its slot as an empty reference, so index i still pairs each shadow with
            // its own colour.
            for (std::size_t i = 0; i < refs->size(); ++i) {
                if ((*refs)[i]) (*refs)[i]->effectColor = colors[i];
            }
            if (onComplete) onComplete();
        });
    return tween;
}

void UIExtention::SetInteractable(engine::Button* button, bool on) {
    if (!button) {
        engine::Log::Error("UIExtention.SetInteractable: no button");
        return;
    }
    button->set_interactable(on);
    // The chosen colour replaces each graphic's whole colour, alpha included, so a tint a child
    // had of its own does not survive a call in either direction.
    const glm::vec4 color = on ? button->colors.normalColor : button->colors.disabledColor;
    for (engine::MaskableGraphic* graphic : button->gameObject()->GetComponentsInChildren<engine::MaskableGraphic>(true)) {
        graphic->set_color(color);
    }
}

int UIExtention::SumRange(const std::vector<std::int32_t>& list, int first, int last) {
    if (first < 0) {
        engine::Log::Warning("UIExtention.SumRange: first index " + std::to_string(first) + " counts from 0");
        first = 0;
    }
    int sum = 0;
    // Both ends are inclusive: for {5, 7, 9}, first 1 and last 5 gives 7 + 9 = 16. A first of -2
    // with last 1 logs the warning, starts at 0 and gives 12.
    for (int i = first; i <= last && i < static_cast<int>(list.size()); ++i) sum += list[static_cast<std::size_t>(i)];
    return sum;
}

glm::vec3 UIExtention::ToVector3(const DB_Vector3float& v) { return ToVector(v); }
