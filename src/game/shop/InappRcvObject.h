#pragma once
// What a store product carries besides a pack's own contents: remove-ads
// flags, VIP points, and money, item and equipment lines ("key:amount"
// pairs joined by ","; an equipment line's amounts are numbers joined by
// "#"). The lines are parsed on their first lookup.

#include <cstdint>
#include <map>
#include <string>

#include "shop/InappRcvItemsObject.h"

class InappRcvObject {
public:
    std::int32_t vipPoint = 0;
    std::int32_t removeads = 0;
    std::string money;
    std::string items;
    std::string equipments;

    std::map<std::string, std::int32_t> dicMoneys;
    std::map<std::string, std::int32_t> dicItems;
    std::map<std::string, InappRcvItemsObject> dicEquipments;

    const std::map<std::string, std::int32_t>& getMoneys();
    const std::map<std::string, std::int32_t>& getItems();
    const std::map<std::string, InappRcvItemsObject>& getEquipments();
    // The amount under the key; 0 for an empty or missing key.
    std::int32_t getMoney(const std::string& key);
    std::int32_t getItem(const std::string& key);
    // The line under the key; null for an empty or missing key.
    const InappRcvItemsObject* getEquipment(const std::string& key);
    // Money pairs plus item pairs, each list counted when its text has at
    // least 3 characters.
    int countAllItemRcv();
};
