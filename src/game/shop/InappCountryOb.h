#pragma once
// One country's store catalogue: its products by catalogue id and by store
// product id (the same entries), and the entries in catalogue order.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shop/PkgObject.h"

class InappCountryOb {
public:
    std::string countryCode;
    std::map<std::string, std::shared_ptr<PkgObject>> listWithId;
    std::map<std::string, std::shared_ptr<PkgObject>> listWithSku;
    // The entries in the order the catalogue lists them.
    std::vector<std::shared_ptr<PkgObject>> entries;

    PkgObject* findById(const std::string& id) const {
        const auto it = listWithId.find(id);
        return it == listWithId.end() ? nullptr : it->second.get();
    }
    PkgObject* findBySku(const std::string& sku) const {
        const auto it = listWithSku.find(sku);
        return it == listWithSku.end() ? nullptr : it->second.get();
    }
};
