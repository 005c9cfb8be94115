#pragma once
// Keeps a name box free of accents: Hòa bình becomes Hoabinh. Letters
// without a decomposition (such as đ) stay as typed. By default it also
// drops spaces and trims white space at the front.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/InputField.h"

class InputFieldNoDiacritics : public engine::Component {
    COMPONENT(, InputFieldNoDiacritics)
public:
    engine::Ref<engine::InputField> inputField;
    bool inputWithoutSpaces = true;
    bool removeLeadingSpaces = true;

    // The text without combining accents (and spaces, as the flags say).
    std::string RemoveDiacritics(const std::string& text) const;
    // Writes the cleaned text back when cleaning changed it.
    void OnValueChanged(const std::string& text);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken subscription_ = engine::kNoEventToken;
};
