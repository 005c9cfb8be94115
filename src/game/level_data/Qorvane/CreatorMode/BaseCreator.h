#pragma once
// Base of the components that build a level in the level creator.

#include "engine/core/Component.h"

namespace Qorvane::CreatorMode {

class BaseCreator : public engine::Component {
    COMPONENT(Qorvane::CreatorMode, BaseCreator)
public:
    ~BaseCreator() override = 0;
};

inline BaseCreator::~BaseCreator() = default;

} // namespace Qorvane::CreatorMode
