#pragma once
// A table of pack configurations a test writes by hand, answering the pack
// scheduler and the popups in place of the authored catalogue.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/EnumNames.h"
#include "shop/DB_PackConfig.h"
#include "shop/IConfigIAPController.h"
#include "shop/PackType.h"

namespace pack_configs {

class Table : public IConfigIAPController {
public:
    std::vector<master::DB_PackConfig> list;

    const master::DB_PackConfig* GetPackConfig(master::PackType type) override {
        for (const auto& c : list)
            if (c.type == type) return &c;
        return nullptr;
    }
    // The configuration of a type the test wrote (a failure when there is none).
    master::DB_PackConfig& Of(master::PackType type) {
        for (auto& c : list)
            if (c.type == type) return c;
        ADD_FAILURE() << "no configuration of " << engine::EnumToString(type);
        return list.front();
    }
};

} // namespace pack_configs
