#pragma once
// A source of pack configurations, asked by pack kind.

#include "shop/DB_PackConfig.h"
#include "shop/PackType.h"

class IConfigIAPController {
public:
    virtual ~IConfigIAPController() = default;

    // The configuration of the kind; null when the source has none.
    virtual const master::DB_PackConfig* GetPackConfig(master::PackType type) = 0;
};
