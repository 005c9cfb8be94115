#pragma once
// A collection card pack: how many cards it gives.

#include "core/ItemObjectSO.h"

namespace Vornic {

class ItemCardPackSO : public ItemObjectSO {
public:
    // Cards in the pack, and how many of the draws go to cards not owned yet.
    int numCard = 0;
    int numNewCard = 0;

    void ReadJson(const nlohmann::json& data) override;
};

} // namespace Vornic
