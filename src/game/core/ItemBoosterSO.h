#pragma once
// A booster: which one it is, its gold price and its shown name.

#include <string>

#include "core/EBoosterType.h"
#include "core/ItemObjectSO.h"

namespace Vornic {

class ItemBoosterSO : public ItemObjectSO {
public:
    EBoosterType boosterType = EBoosterType::Scissor;
    int price = 0;
    std::string Name;

    void ReadJson(const nlohmann::json& data) override;
};

} // namespace Vornic
