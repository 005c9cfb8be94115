#pragma once
// The authored pack configurations the configuration manager holds: exactly
// one per pack kind that has a definition. Shipped as the built-in resource
// kResourcePath.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shop/DB_PackConfig.h"

class DB_PackConfigSO {
public:
    static constexpr const char* kResourcePath = "Packs/DB_PackConfigSO";
    // The longest sale window a configuration may give, in seconds: its
    // length in milliseconds is taken in 32-bit arithmetic.
    static constexpr std::int32_t kMaxSaleTime = 2'147'483;

    std::vector<master::DB_PackConfig> data;

    // The table of the resource, or null (one line) when it is missing or no
    // table. An entry that does not read, gives a sale window above
    // kMaxSaleTime or shares its kind with another entry is left out with
    // one line (every entry of a shared kind).
    static std::shared_ptr<DB_PackConfigSO> Load(std::string_view path = kResourcePath);
    // The same from a document already read; source names it in log lines.
    static std::shared_ptr<DB_PackConfigSO> Parse(const nlohmann::json& document, std::string_view source);
};
