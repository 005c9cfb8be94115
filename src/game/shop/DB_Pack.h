#pragma once
// The definition of one offered pack kind: its kind, the popup template that
// shows it, and the configuration the scheduler fills in at every look-up.

#include <cstdint>
#include <string>
#include <vector>

#include "shop/DB_PackConfig.h"
#include "shop/GroupPackData.h"
#include "shop/PackType.h"

class DB_Pack {
public:
    master::PackType type = master::PackType::StarterPack;
    // Name of the popup template (a PopupPackRef's Name) and of the shown popup.
    std::string prefabDir;

    const master::DB_PackConfig& Config() const { return config; }
    void SetConfig(const master::DB_PackConfig& cf) { config = cf; }

    const std::vector<GroupPackData>& groupData() const { return config.groupData; }
    const std::vector<std::string>& des() const { return config.des; }
    const std::string& name() const { return config.name; }
    std::int64_t timeActive() const { return config.timeActive; }
    std::int32_t maxNumOfPurchases() const { return config.maxNumOfPurchases; }

private:
    master::DB_PackConfig config;
};
