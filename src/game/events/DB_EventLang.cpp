/*
 * Turns the stored language text into a key map, rebuilt from scratch on each Init.
 */
#include "events/DB_EventLang.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"

void DB_EventLang::Init() {
    dicLanguage.clear();
    if (eventlanguage.empty()) return;
    const nlohmann::json parsed = engine::ParseJson(eventlanguage);
    if (!parsed.is_object()) {
        engine::Log::Debug("CheckErr: Parse Event Lang Err!");
        return;
    }
    // Members come in key order, so {"a":"x","b":1,"c":"y"} leaves just a in the map.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (!it.value().is_string()) {
            engine::Log::Debug("CheckErr: Parse Event Lang Err!");
            return;
        }
        dicLanguage[it.key()] = it.value().get<std::string>();
    }
}
