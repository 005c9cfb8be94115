#pragma once
// A key and its value as saved in event and battle-pass records: a JSON
// object with the members "Value" then "Key".

#include <nlohmann/json_fwd.hpp>

template <typename TKey, typename TValue>
class KeyValue {
public:
    TValue Value{};
    TKey Key{};
};

template <typename BasicJsonType, typename TKey, typename TValue>
void to_json(BasicJsonType& j, const KeyValue<TKey, TValue>& pair) {
    j = BasicJsonType::object();
    j["Value"] = pair.Value;
    j["Key"] = pair.Key;
}

// A member missing from the text keeps its default.
template <typename BasicJsonType, typename TKey, typename TValue>
void from_json(const BasicJsonType& j, KeyValue<TKey, TValue>& pair) {
    if (auto value = j.find("Value"); value != j.end()) value->get_to(pair.Value);
    if (auto key = j.find("Key"); key != j.end()) key->get_to(pair.Key);
}
