#include "board/building/FactoryGenerateMap.h"

#include "board/building/GenMapCircle.h"
#include "board/building/GenMapCircleDouble.h"
#include "board/building/GenMapSquare.h"
#include "board/building/GenMapStage.h"

namespace Vornic {

namespace {

template <typename T>
void Register(std::map<std::string, std::unique_ptr<IGenerateMap>>& dic, const std::string& name) {
    if (!dic.contains(name)) dic.emplace(name, std::make_unique<T>());
}

} // namespace

// Every layout class of the game is listed here; the dictionary's order (by
// class name) is the order in which the builder asks them.
FactoryGenerateMap::FactoryGenerateMap() {
    Register<GenMapCircle>(dic, "GenMapCircle");
    Register<GenMapCircleDouble>(dic, "GenMapCircleDouble");
    Register<GenMapSquare>(dic, "GenMapSquare");
    Register<GenMapStage>(dic, "GenMapStage");
}

} // namespace Vornic
