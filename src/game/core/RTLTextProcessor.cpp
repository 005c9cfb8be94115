#include "core/RTLTextProcessor.h"
#include "core/IcuPattern.h"

#include "engine/core/Log.h"

#include <fribidi.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

bool IsRtlLetter(UChar32 c) {
    const bool inRange = (c >= 0x0590 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
                         (c >= 0x08A0 && c <= 0x08FF);
    return inRange && u_charType(c) == U_OTHER_LETTER;
}

std::u32string ToUtf32(std::string_view utf8) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::u32string out;
    out.reserve(static_cast<std::size_t>(unicode.length()));
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1))
        out.push_back(static_cast<char32_t>(unicode.char32At(i)));
    return out;
}

std::string ToUtf8(const std::u32string& utf32) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32*>(utf32.data()), static_cast<int32_t>(utf32.size()));
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

// One line (no paragraph separators) of a right-to-left text, shaped and in
// visual order. The line is laid out as part of a right-to-left paragraph:
// Latin words and Western digits keep their own order inside it, marks stay
// after the letter they sit on, brackets are mirrored.
std::u32string ShapeLine(const std::u32string& logical) {
    const auto len = static_cast<FriBidiStrIndex>(logical.size());
    if (len == 0) return logical;

    std::vector<FriBidiChar> chars(logical.begin(), logical.end());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());

    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    FriBidiParType baseDir = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &baseDir,
                                            levels.data()) == 0)
        return logical; // only on allocation failure inside the library

    fribidi_get_joining_types(chars.data(), len, joining.data());
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());

    constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(kFlags, levels.data(), len, joining.data(), chars.data());

    // A lam-alef ligature leaves a filler in place of the alef; drop those
    // fillers (but keep any that were in the text already).
    std::vector<bool> dropped(chars.size(), false);
    for (std::size_t i = 0; i < chars.size(); ++i)
        dropped[i] = chars[i] == FRIBIDI_CHAR_FILL && logical[i] != FRIBIDI_CHAR_FILL;

    std::vector<FriBidiStrIndex> visualToLogical(chars.size());
    for (FriBidiStrIndex i = 0; i < len; ++i) visualToLogical[static_cast<std::size_t>(i)] = i;
    if (fribidi_reorder_line(kFlags, types.data(), len, 0, baseDir, levels.data(), chars.data(),
                             visualToLogical.data()) == 0)
        return logical;

    std::u32string visual;
    visual.reserve(chars.size());
    for (std::size_t v = 0; v < chars.size(); ++v)
        if (!dropped[static_cast<std::size_t>(visualToLogical[v])])
            visual.push_back(static_cast<char32_t>(chars[v]));
    return visual;
}

// A piece of text between tags: each line is shaped on its own, the line
// breaks stay where they are.
std::string ShapePiece(std::string_view piece) {
    const std::u32string text = ToUtf32(piece);
    std::u32string out;
    out.reserve(text.size());
    std::u32string line;
    for (char32_t c : text) {
        if (fribidi_get_bidi_type(c) == FRIBIDI_TYPE_BS) {
            out += ShapeLine(line);
            out.push_back(c);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    out += ShapeLine(line);
    return ToUtf8(out);
}

// A markup tag: "<" up to the nearest ">" on the same line.
const icu::RegexPattern* TagPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = IcuPattern::Compile("(<.*?>)", "RTLTextProcessor");
    return pattern.get();
}

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

} // namespace

bool RTLTextProcessor::IsRTL(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0 && IsRtlLetter(c)) return true;
    }
    return false;
}

std::string RTLTextProcessor::FixRTLText(const std::string& text) {
    if (!IsRTL(text)) return text;

    const std::string_view whole(text);
    std::string result;
    result.reserve(text.size() * 2);
    std::size_t pieceStart = 0;

    // The tag search runs over the UTF-8 bytes themselves, so match positions
    // are byte offsets and tags are copied exactly as written.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, UTextCloser> input(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    const icu::RegexPattern* pattern = TagPattern();
    std::unique_ptr<icu::RegexMatcher> matcher;
    if (U_SUCCESS(status) && pattern != nullptr) matcher.reset(pattern->matcher(status));
    if (matcher && U_SUCCESS(status)) {
        matcher->reset(input.get());
        while (matcher->find(status) && U_SUCCESS(status)) {
            const auto tagStart = static_cast<std::size_t>(matcher->start64(status));
            const auto tagEnd = static_cast<std::size_t>(matcher->end64(status));
            result += ShapePiece(whole.substr(pieceStart, tagStart - pieceStart));
            result += whole.substr(tagStart, tagEnd - tagStart);
            pieceStart = tagEnd;
        }
    }
    result += ShapePiece(whole.substr(pieceStart));
    return result;
}
