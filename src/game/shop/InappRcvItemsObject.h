#pragma once
// The numbers of one equipment line of a store product's receiver.

#include <cstdint>
#include <vector>

class InappRcvItemsObject {
public:
    std::vector<std::int32_t> listValue;
};
