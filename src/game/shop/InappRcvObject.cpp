/*
 * Turns the receiver's money, item and equipment texts into maps and answers lookups by key from
 * them. Each text is parsed when its map is first asked for, and a map that has entries is served
 * as it is, so a text changed after that is not read again here. Bad input never throws: parsing
 * stops with a log line and the entries read before it stay usable.
 */
#include "shop/InappRcvObject.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace {

using engine::Split;

// A whole 32-bit integer, optionally signed, with surrounding white space.
std::optional<std::int32_t> ReadInt(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus sign but neither a plus sign nor leading white space, so these
    // are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives nothing, as does 2147483648, which overflows.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Pairs "key:amount" joined by ","; a part that is not one pair is skipped.
// An unreadable amount or a repeated key ends the lines with a log line,
// keeping the pairs read so far.
void ParsePairs(const std::string& text, std::map<std::string, std::int32_t>& into) {
    for (std::string_view part : Split(text, ',')) {
        // "gold:100,gem:5" gives gold 100 and gem 5. Only the amount is trimmed; a space beside
        // the key stays part of it.
        const std::vector<std::string_view> pieces = Split(part, ':');
        if (pieces.size() != 2) continue;
        const std::optional<std::int32_t> amount = ReadInt(pieces[1]);
        if (!amount) {
            engine::Log::Error("travok: ex=unreadable amount \"" + std::string(pieces[1]) + "\" in \"" + text + "\"");
            return;
        }
        if (!into.emplace(std::string(pieces[0]), *amount).second) {
            engine::Log::Error("travok: ex=repeated key \"" + std::string(pieces[0]) + "\" in \"" + text + "\"");
            return;
        }
    }
}

} // namespace

const std::map<std::string, std::int32_t>& InappRcvObject::getMoneys() {
    // An empty map counts as not parsed yet, so a text that yields no pairs is parsed, and may
    // log, at each call.
    if (dicMoneys.empty()) ParsePairs(money, dicMoneys);
    return dicMoneys;
}

const std::map<std::string, std::int32_t>& InappRcvObject::getItems() {
    if (dicItems.empty()) ParsePairs(items, dicItems);
    return dicItems;
}

const std::map<std::string, InappRcvItemsObject>& InappRcvObject::getEquipments() {
    if (!dicEquipments.empty()) return dicEquipments;
    for (std::string_view part : Split(equipments, ',')) {
        const std::vector<std::string_view> pieces = Split(part, ':');
        if (pieces.size() != 2) continue;
        InappRcvItemsObject line;
        // "sword:3#10" gives the key sword the values 3 and 10, in that order.
        for (std::string_view number : Split(pieces[1], '#')) {
            const std::optional<std::int32_t> value = ReadInt(number);
            if (!value) {
                engine::Log::Error("travok: ex=unreadable number \"" + std::string(number) + "\" in \"" + equipments +
                                   "\"");
                // The line is not in the map yet, so its numbers read so far are dropped with it.
                return dicEquipments;
            }
            line.listValue.push_back(*value);
        }
        if (!dicEquipments.emplace(std::string(pieces[0]), std::move(line)).second) {
            engine::Log::Error("travok: ex=repeated key \"" + std::string(pieces[0]) + "\" in \"" + equipments + "\"");
            return dicEquipments;
        }
    }
    return dicEquipments;
}

std::int32_t InappRcvObject::getMoney(const std::string& key) {
    if (key.empty()) return 0;
    const auto& lines = getMoneys();
    const auto it = lines.find(key);
    return it == lines.end() ? 0 : it->second;
}

std::int32_t InappRcvObject::getItem(const std::string& key) {
    if (key.empty()) return 0;
    const auto& lines = getItems();
    const auto it = lines.find(key);
    return it == lines.end() ? 0 : it->second;
}

// The pointer leads into the map held by this object and must not outlive it.
const InappRcvItemsObject* InappRcvObject::getEquipment(const std::string& key) {
    if (key.empty()) return nullptr;
    const auto& lines = getEquipments();
    const auto it = lines.find(key);
    return it == lines.end() ? nullptr : &it->second;
}

int InappRcvObject::countAllItemRcv() {
    int count = 0;
    // The shortest pair with a key, such as "a:1", has three characters. Keys are counted, not
    // amounts, and equipment is left out.
    if (money.size() >= 3) count += static_cast<int>(getMoneys().size());
    if (items.size() >= 3) count += static_cast<int>(getItems().size());
    return count;
}
