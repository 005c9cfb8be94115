#pragma once
// The hole layouts by class name, one instance of each. The board builder
// walks them in this order and lets the first that serves the map id build
// the holes.

#include <map>
#include <memory>
#include <string>

#include "board/building/IGenerateMap.h"
#include "core/FactoryBase.h"

namespace Vornic {

class FactoryGenerateMap : public master::FactoryBase<std::string, IGenerateMap> {
public:
    FactoryGenerateMap();

    std::map<std::string, std::unique_ptr<IGenerateMap>>& DictionaryGenerateMap() { return dic; }
};

} // namespace Vornic
