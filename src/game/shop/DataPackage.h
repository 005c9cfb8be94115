#pragma once
// The device state of one pack kind (file "data_package_{0}.pa" with the
// kind's number): when it was activated, when its current sale started (Unix
// ms, 0 = never) and its purchases by catalogue id in order of first purchase.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/JsonFields.h"
#include "shop/DataSku.h"

class DataPackage {
public:
    std::int64_t time_active = 0;
    std::int64_t start_time_sale = 0;
    std::optional<std::vector<DataSku>> data_sku = std::vector<DataSku>{};

    // Purchases over every catalogue id; 0 without a list.
    std::int32_t GetTotalPurchase() const;
    // Purchases of one catalogue id; 0 when it is not listed.
    std::int32_t GetTotalPurchase(std::string_view sku) const;
    // Adds v to (isAdd) or sets v as the id's count; an id not listed yet is
    // appended with v either way. Creates the list when it is missing.
    void SetPurchase(std::string_view sku, std::int32_t v, bool isAdd);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPackage& p) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "time_active", p.time_active);
    JsonFields::Write(j, "start_time_sale", p.start_time_sale);
    JsonFields::Write(j, "data_sku", p.data_sku);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPackage& p) {
    JsonFields::ExpectObject(j, "DataPackage");
    JsonFields::Read(j, "time_active", p.time_active);
    JsonFields::Read(j, "start_time_sale", p.start_time_sale);
    JsonFields::Read(j, "data_sku", p.data_sku);
}
