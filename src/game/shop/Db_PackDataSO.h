#pragma once
// The authored pack definitions the scheduler holds: at most one per kind,
// with the popup templates they may name. Shipped as the built-in resource
// kResourcePath.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shop/DB_Pack.h"
#include "shop/PopupPackRef.h"

class Db_PackDataSO {
public:
    static constexpr const char* kResourcePath = "Packs/Db_PackDataSO";

    std::vector<DB_Pack> allPackData;
    // The loadable pack popups ("popupRefs" of the resource).
    std::vector<PopupPackRef> popupRefs;

    // The definitions of the resource, or null (one line) when it is missing
    // or no table. An entry that does not read or shares its kind with
    // another is left out with one line (every entry of a shared kind).
    static std::shared_ptr<Db_PackDataSO> Load(std::string_view path = kResourcePath);
    // The same from a document already read; source names it in log lines.
    static std::shared_ptr<Db_PackDataSO> Parse(const nlohmann::json& document, std::string_view source);
};
