#pragma once
// A fixed label of a screen template that shows the text of a string-table
// key: the label gets a TextMutil carrying the key, so it is re-texted when
// the language changes, and is filled at once (the default text when the
// table has no entry to give).

#include <string_view>

namespace engine {
class Text;
}

// Returns the label.
engine::Text* LocalisedLabel(engine::Text* label, std::string_view key, std::string_view defaultText);
