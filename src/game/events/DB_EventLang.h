#pragma once
// A scheduled event's texts in one language: the language code (or
// "default") and a JSON object of key → text, read into a key map by Init.

#include <map>
#include <string>

#include "core/JsonFields.h"

class DB_EventLang {
public:
    std::string languageCode;
    std::string eventlanguage;

    // Set by Init, never read from a file.
    std::map<std::string, std::string> dicLanguage;

    // Copies every member of the language text into the key map; a text that
    // is not a JSON object of texts logs one line and keeps what was copied.
    void Init();
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_EventLang& l) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "languageCode", l.languageCode);
    JsonFields::Write(j, "eventlanguage", l.eventlanguage);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_EventLang& l) {
    JsonFields::ExpectObject(j, "DB_EventLang");
    JsonFields::Read(j, "languageCode", l.languageCode);
    JsonFields::Read(j, "eventlanguage", l.eventlanguage);
}
