#pragma once
// The colour themes of the shop's pack cards: for each theme the card's
// background and, where the theme has them, its content and glow pictures.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"

enum class ETypeColorPackage : std::int32_t { Yellow = 0, Blue = 1, Purple = 2 };

struct DataPackageShopUI {
    ETypeColorPackage Type = ETypeColorPackage::Yellow;
    engine::Sprite SpriteBackground;
    std::optional<engine::Sprite> SpriteContent;
    std::optional<engine::Sprite> SpriteFXContent;
};

class DataPackageShopUISO {
public:
    std::vector<DataPackageShopUI> _listDatas;

    const std::vector<DataPackageShopUI>& ListDatas() const { return _listDatas; }
    // The first theme of that type, or null.
    const DataPackageShopUI* GetDataPackage(ETypeColorPackage type) const {
        for (const DataPackageShopUI& data : _listDatas)
            if (data.Type == type) return &data;
        return nullptr;
    }
};
