/*
 * Turns the catalogue text into per-country product tables. parserDataSkus walks countries, then
 * lists, then entries, and builds each product completely before it enters the country's tables.
 * ToInt and ToText absorb the loose typing of the values, so a number may also arrive as text. The
 * first fault ends the whole walk: the helpers only report that a value did not convert, and
 * parserDataSkus words the log line through Fail.
 */
#include "shop/InappUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"

namespace {

using Json = nlohmann::ordered_json;

// Accepts an integer, a float or a numeric string, and gives nothing for other kinds, null and
// booleans included.
std::optional<std::int32_t> ToInt(const Json& value) {
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_float()) {
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        const double v = std::round(value.get<double>());
        // The range test is written as a negation so that NaN, which fails every comparison, is
        // rejected too; casting it would be undefined.
        if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int32_t v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole string has to be the number: "12" gives 12, while "12x" stops early and is
        // refused, as are "+12" and " 12", because from_chars takes no plus sign or leading space.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// Numbers and booleans become their JSON text, so a bare 5 reads as "5"; null, arrays and objects
// give nothing.
std::optional<std::string> ToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// Returns false so that a caller can log and leave in one statement.
bool Fail(const std::string& why) {
    engine::Log::Error("travok: IAP parserDataSkus ex=" + why);
    return false;
}

} // namespace

bool InappUtil::getReceiver(const Json& data, PkgObject& ob) {
    if (!data.is_object()) return false;
    for (const auto& [key, value] : data.items()) {
        if (key == "vipPoint" || key == "removeads") {
            const std::optional<std::int32_t> number = ToInt(value);
            if (!number) return false;
            (key == "vipPoint" ? ob.rcv.vipPoint : ob.rcv.removeads) = *number;
        } else if (key == "money" || key == "items" || key == "equipments") {
            const std::optional<std::string> text = ToText(value);
            if (!text) return false;
            (key == "money" ? ob.rcv.money : key == "items" ? ob.rcv.items : ob.rcv.equipments) = *text;
        }
    }
    return true;
}

bool InappUtil::parserDataSkus(const std::string& str, std::map<std::string, InappCountryOb>& listCountry) {
    listCountry.clear();
    std::string reason;
    const Json root = engine::ParseJson<Json>(str, &reason);
    if (root.is_discarded()) return Fail("the catalogue is not JSON: " + reason);
    if (!root.is_object()) return Fail("the catalogue is not an object");
    for (const auto& [code, country] : root.items()) {
        // The country is created before its value is checked, so a country that fails still stays
        // in the map under its code.
        InappCountryOb& ob = listCountry[code];
        ob.countryCode = code;
        if (!country.is_object()) return Fail("country " + code + " is not an object");
        for (const auto& [listName, list] : country.items()) {
            int type = 0;
            // The list's name alone decides typeInapp. Other names are skipped before their shape
            // is checked, so they may hold anything.
            if (listName == "sub") type = 2;
            else if (listName == "consum") type = 0;
            else if (listName == "non_consum") type = 1;
            else continue;
            if (!list.is_array()) return Fail(code + "." + listName + " is not an array");
            for (const Json& element : list) {
                if (!element.is_object()) return Fail(code + "." + listName + " holds a non-object");
                auto entry = std::make_shared<PkgObject>();
                const auto text = [&](const char* key, std::string& into) {
                    const auto it = element.find(key);
                    if (it == element.end() || !it->is_string()) return false;
                    into = it->get<std::string>();
                    return true;
                };
                if (!text("id", entry->id) || !text("pkg", entry->sku) || !text("price", entry->price))
                    return Fail(code + "." + listName + " has an entry without a text id, pkg or price");
                entry->typeInapp = type;
                // A missing member keeps the field's default, but one that is present with null
                // fails the catalogue.
                if (const auto it = element.find("vip"); it != element.end()) {
                    const std::optional<std::int32_t> vip = ToInt(*it);
                    if (!vip) return Fail("entry " + entry->id + " has an unreadable vip");
                    entry->vip = *vip;
                }
                if (const auto it = element.find("mem_price"); it != element.end()) {
                    const std::optional<std::int32_t> mem = ToInt(*it);
                    if (!mem) return Fail("entry " + entry->id + " has an unreadable mem_price");
                    entry->memPrice = *mem;
                    // Needs the sku and price read above: the first is the key of the remembered
                    // price, the second the fallback.
                    if (entry->memPrice == 1) entry->price = engine::PlayerPrefs::GetString(entry->sku, entry->price);
                }
                if (const auto it = element.find("receiver"); it != element.end() && !getReceiver(*it, *entry))
                    return Fail("entry " + entry->id + " has an unreadable receiver");
                // The check spans the country's three lists, so one id may not be in both "sub"
                // and "consum"; another country may reuse it.
                if (ob.listWithId.count(entry->id) || ob.listWithSku.count(entry->sku))
                    return Fail("country " + code + " repeats the product " + entry->id + " / " + entry->sku);
                // Both indexes and the ordered list hold the same object, so a change made through
                // one shows in the others.
                ob.listWithId[entry->id] = entry;
                ob.listWithSku[entry->sku] = entry;
                ob.entries.push_back(entry);
            }
        }
    }
    return true;
}
