/*
 * Ties a label to a string-table key, adding the TextMutil only if it is missing, so repeated
 * calls are fine; a null label gives null.
 */
#include "ui/LocalisedLabel.h"

#include "core/MutilLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "sdk/TextMutil.h"

engine::Text* LocalisedLabel(engine::Text* label, std::string_view key, std::string_view defaultText) {
    if (!label) return nullptr;
    if (!label->gameObject()->GetComponent<zentrik::sdk::TextMutil>())
        label->gameObject()->AddComponent<zentrik::sdk::TextMutil>();
    MutilLanguage::setTextWithKey(label, key, defaultText);
    return label;
}
