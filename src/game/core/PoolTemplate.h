#pragma once
// A pool of scene objects made from a template, over the engine's object
// pool: board holes, scroll rows and tooltip items are taken from it and
// given back instead of being created and destroyed each time.

#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

template <typename T>
class PoolTemplate : public engine::Component {
    COMPONENT(, PoolTemplate)
public:
    enum class PoolType { Stack = 0, LinkedList = 1 };

    // Idle slots the stack pool reserves up front.
    static constexpr int kStackInitialCapacity = 10;

    // Set by the scene.
    engine::Prefab prefab;                  // the template; its root carries a T
    engine::Ref<engine::Transform> holder;  // where taken items are placed
    PoolType poolType = PoolType::Stack;
    bool collectionChecks = true;           // giving back an idle item is an error
    int maxPoolSize = 10;                   // idle items kept; more are destroyed

    const engine::Prefab& Template() const { return prefab; }
    void SetHolder(engine::Transform* newHolder) { holder = newHolder; }

    // The pool, built on first use: take items with Get, give them back with Release.
    engine::ObjectPool<T*>& Pool() {
        if (!m_Pool) {
            const auto storage = poolType == PoolType::Stack ? engine::PoolStorage::Stack : engine::PoolStorage::LinkedList;
            m_Pool = std::make_unique<engine::ObjectPool<T*>>(
                storage, [this] { return CreateItem(); }, [this](T* item) { OnTake(item); },
                [this](T* item) { OnReturn(item); }, [](T* item) { OnDestroyItem(item); }, collectionChecks,
                kStackInitialCapacity, maxPoolSize);
        }
        return *m_Pool;
    }

private:
    T* CreateItem() { return engine::Instantiate<T>(prefab, transform()); }

    void OnTake(T* item) {
        if (!item) return;
        item->gameObject()->SetActive(true);
        if (holder) item->transform()->SetParent(holder.get());
    }

    void OnReturn(T* item) {
        if (!item) return;
        item->gameObject()->SetActive(false);
        item->transform()->SetParent(transform());
    }

    static void OnDestroyItem(T* item) {
        if (item) engine::Object::Destroy(item->gameObject());
    }

    std::unique_ptr<engine::ObjectPool<T*>> m_Pool;
};
