/*
 * Passes text through unchanged unless RTLTextProcessor detects right-to-left content, then
 * returns its fixed version.
 */
#include "ui/UIExtention.h"

#include "core/RTLTextProcessor.h"

std::string UIExtention::ConvertRTL(const std::string& text) {
    if (RTLTextProcessor::IsRTL(text)) return RTLTextProcessor::FixRTLText(text);
    return text;
}
