#pragma once
// The pooling rule of the reward presentation's repeated pieces (flying
// icons, text pops, reward pops): the first pooled piece that is not active
// in the hierarchy is taken again; when every piece is busy a new one is made
// from the template under the owner and kept.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <typename T>
T* TakeFirstInactive(std::vector<engine::Ref<T>>& pool, const engine::Prefab& prefab, engine::Transform* owner) {
    for (const auto& piece : pool)
        if (piece && !piece->gameObject()->activeInHierarchy()) return piece.get();
    T* made = engine::Instantiate<T>(prefab, owner);
    if (made) pool.emplace_back(made);
    return made;
}
