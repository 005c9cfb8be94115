#pragma once
// A scene component that answers no configuration for every pack kind;
// nothing uses it as a source.

#include "engine/core/Component.h"
#include "shop/IConfigIAPController.h"

class PackConfigController : public engine::Component, public IConfigIAPController {
    COMPONENT(, PackConfigController)
public:
    const master::DB_PackConfig* GetPackConfig(master::PackType) override { return nullptr; }
};
