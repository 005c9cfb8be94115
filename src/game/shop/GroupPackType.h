#pragma once
// The entries of the shop's card lists: the pack kind of each card, with the
// colour theme of a pack card, or the authored size of a gold card (unused).

#include "shop/DataPackageShopUISO.h"
#include "shop/PackType.h"

struct GroupPackType2 {
    master::PackType type = master::PackType::StarterPack;
    ETypeColorPackage TypeDataPackageUI = ETypeColorPackage::Yellow;
};

struct GroupPackType {
    master::PackType type = master::PackType::GoldPack1;
    float size = 0.0f;
};
