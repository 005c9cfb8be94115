#pragma once
// How often one catalogue id of a pack was bought (the sale id when bought
// on sale).

#include <cstdint>
#include <string>

#include "core/JsonFields.h"

class DataSku {
public:
    std::string sku;
    std::int32_t total_purchase = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataSku& s) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "sku", s.sku);
    JsonFields::Write(j, "total_purchase", s.total_purchase);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataSku& s) {
    JsonFields::ExpectObject(j, "DataSku");
    JsonFields::Read(j, "sku", s.sku);
    JsonFields::Read(j, "total_purchase", s.total_purchase);
}
