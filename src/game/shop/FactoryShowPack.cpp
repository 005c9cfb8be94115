/*
 * Files each show rule under the kind it reports itself, read before the pointer is moved away.
 */
#include "shop/FactoryShowPack.h"

#include <memory>

#include "shop/ShowPackBase.h"

FactoryShowPack::FactoryShowPack() {
    std::unique_ptr<IShowPack> rules[] = {std::make_unique<ShowPackNormal>()};
    for (std::unique_ptr<IShowPack>& rule : rules) {
        const EShowPack kind = rule->GetTypeControl();
        dic.try_emplace(kind, std::move(rule));
    }
}
