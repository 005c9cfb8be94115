#pragma once
// Right-to-left display fix for localised texts: Arabic letters are joined
// into their contextual forms and Hebrew/Arabic runs are put into the order
// a left-to-right text renderer has to draw them in. Markup tags of the text
// ("<color=#fff>", "</b>", ...) pass through untouched.

#include <string>
#include <string_view>

class RTLTextProcessor {
public:
    RTLTextProcessor() = delete;

    // True when the text holds a Hebrew or Arabic letter (a letter of category
    // Lo in U+0590..U+06FF, U+0750..U+077F or U+08A0..U+08FF). Digits and
    // marks alone do not count.
    static bool IsRTL(std::string_view text);

    // The text ready for left-to-right display: every piece between markup
    // tags is shaped and visually reordered; the tags stay byte for byte.
    // Text without right-to-left letters comes back unchanged.
    static std::string FixRTLText(const std::string& text);
};
