#pragma once
// A simple pool of scene objects made from a template: idle copies wait
// deactivated in a list and are handed out oldest first.

#include <cstddef>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace master {

template <typename T>
class PoolT : public engine::Component {
    COMPONENT(master, PoolT)
public:
    // Set by the scene.
    engine::Prefab prefab; // the template; its root carries a T
    int limit = 0;         // how many idle copies ResetPool fills up to
    int numOfInit = 0;     // how many idle copies a default reset keeps
    // The idle copies, oldest first.
    std::vector<engine::Ref<T>> listPool;

    const engine::Prefab& Template() const { return prefab; }

    // Forgets the idle copies without destroying them.
    void Setup() { listPool.clear(); }

    // Fills the pool up to `limit` idle copies; a pool already that full is
    // cut back to `numOfInit` (oldest destroyed first) when isResetDefault.
    void ResetPool(bool isResetDefault = true) {
        const int count = static_cast<int>(listPool.size());
        if (count < limit) {
            for (int i = count; i < limit; ++i) {
                T* made = engine::Instantiate<T>(prefab, nullptr);
                if (!made) return; // the template is broken; the error is logged
                made->transform()->SetParent(transform());
                Remove(made);
            }
        } else if (isResetDefault && count > numOfInit) {
            for (int i = numOfInit; i < count; ++i) {
                engine::Ref<T> oldest = listPool.front();
                listPool.erase(listPool.begin());
                if (T* item = oldest.get()) engine::Object::Destroy(item->gameObject());
            }
        }
    }

    // The oldest idle copy, moved under a live `parent` and activated; when
    // none is idle, a new copy under `parent` (or under the pool) as the
    // template made it.
    T* GetPoolObject(engine::Ref<engine::Transform> parent = {}) {
        while (!listPool.empty()) {
            engine::Ref<T> oldest = listPool.front();
            listPool.erase(listPool.begin());
            T* item = oldest.get();
            if (!item) continue; // destroyed while idle
            if (parent) item->transform()->SetParent(parent.get());
            item->gameObject()->SetActive(true);
            return item;
        }
        return engine::Instantiate<T>(prefab, parent ? parent.get() : transform());
    }

    // Takes a copy back: deactivated and last in line.
    void Remove(T* _t) {
        if (!_t) {
            engine::Log::Warning("PoolT: nothing to take back");
            return;
        }
        _t->gameObject()->SetActive(false);
        listPool.emplace_back(_t);
    }

    // Takes a copy back and keeps it under `tf`.
    void Remove(T* _t, engine::Transform* tf) {
        if (!_t) {
            engine::Log::Warning("PoolT: nothing to take back");
            return;
        }
        _t->gameObject()->SetActive(false);
        _t->transform()->SetParent(tf);
        listPool.emplace_back(_t);
    }
};

} // namespace master
