#pragma once
// The localised-text component: carries a string-table key and fills its
// object's text from the table of the player's language, at creation
// (setOnAwake) or at start-up (setOnStart). Every component registers with
// the table at start-up so that a language change re-texts it.
//
// The texts are fixed for right-to-left display before they are shown.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"
#include "sdk/TypeText.h"

namespace zentrik::sdk {

class TextMutil : public engine::Component {
    COMPONENT(zentrik::sdk, TextMutil)
public:
    // Marks rootPosition as not recorded yet.
    static constexpr float kUnsetPosition = 50000.0f;

    std::string key;
    TypeText typeText = TypeText::Text_UI;
    StateCapText stateCap = StateCapText::None;
    // True while the component is enabled.
    bool isView = false;
    bool setOnStart = true;
    bool setOnAwake = false;
    FormatText stateFormat = FormatText::None;
    // The format argument of the text.
    std::string objectFormat;
    // Extra size factor under the replacement font.
    float sizeRate = 1.0f;
    // The text's design font size; 0 until read.
    float fontSize = 0.0f;
    // This component may still swap its font (cleared after the first try).
    bool isChangeFont = true;
    // The size was fixed by a resize; a font swap then keeps it.
    bool fixedSize = false;
    // The anchored position recorded as the text's home.
    glm::vec2 rootPosition{kUnsetPosition, kUnsetPosition};

    // Fills the text from the table: false when the key is empty or the look
    // up failed (logged as "travok: ex=..."), else true. Only plain UI texts
    // are written.
    bool setText();
    // Stores the key, then fills the text.
    bool setText(std::string newKey);

    // What the text shows for the current key and options: the table's text
    // ("" for a missing key), fixed for right-to-left display.
    std::string localisedText() const;

    // Stores both flags, reads the design font size if not yet read, records
    // rootPosition when it still holds the marker and swaps the font when the
    // language needs it.
    void Initialized(bool setOnStart, bool setOnAwake);
    // While the language draws with the replacement font, places the text at
    // rootPosition + (x, y); otherwise leaves it where it is.
    void setNewPosition(float x, float y);
    // Sets the font size (and the best-fit maximum) to the design size times
    // rate, truncated, and keeps it through a font swap.
    void Resize(float rate);
    // Reads the design font size from the text when not yet read.
    void GetFontSize();
    // Puts the replacement font on a plain UI text, once, when the language
    // uses it.
    void changeFont();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The best-fit maximum the text was designed with, read with the design
    // size: a resize starts from it, so resizing again does not compound.
    int designBestFitMax_ = 0;
};

} // namespace zentrik::sdk
