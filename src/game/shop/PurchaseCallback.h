#pragma once
// The outcome of a purchase, handed to the caller that asked for it.

#include <cstdint>
#include <string>

class PurchaseCallback {
public:
    // 1 bought, 0 failed.
    std::int32_t status = 0;
    // The store product id of the order; empty when a failed order named none.
    std::string skuid;
    // A test purchase (false on failure).
    bool isSandbox = false;
};
