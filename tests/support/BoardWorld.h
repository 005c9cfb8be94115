/*
 * Builds a PoolManager with a PoolPinPoint pool below it before each test, and a separate
 * transform that tests can use as the parent of their holes. The pool's prefab is a function that
 * assembles a hole in code, so no asset has to be loaded. The members are plain pointers to
 * objects in the scene and own nothing.
 */
#pragma once
// A scene with the hole pool the layouts take their holes from: each hole
// carries its lock icon as a child named "Lock".

#include <vector>

#include "board/building/PinPoint.h"
#include "board/building/PoolManager.h"
#include "board/building/PoolPinPoint.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "tests/support/Sandbox.h"

class BoardWorld : public SandboxTest {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        engine::GameObject* pools = engine::GameObject::Create("PoolManager");
        manager_ = pools->AddComponent<Vornic::PoolManager>();
        pool_ = engine::GameObject::Create("PoolPinPoint", pools->transform())->AddComponent<Vornic::PoolPinPoint>();
        pool_->maxPoolSize = 200;
        pool_->prefab = engine::Prefab{"PinPoint", [](engine::Transform* parent) {
                                           engine::GameObject* go = engine::GameObject::Create("PinPoint", parent);
                                           auto* hole = go->AddComponent<Vornic::PinPoint>();
                                           // The icon is both a child of the hole and its lockObj,
                                           // so it can be reached by either way.
                                           hole->lockObj = engine::GameObject::Create("Lock", go->transform());
                                           return go;
                                       }};
        manager_->poolPinPoint = pool_;
        holder_ = engine::GameObject::Create("HolderPin")->transform();
    }

    // Gives one pointer per hole in the same order, so two lists of holes can be compared
    // directly.
    static std::vector<Vornic::PinPoint*> Raw(const std::vector<engine::Ref<Vornic::PinPoint>>& holes) {
        std::vector<Vornic::PinPoint*> out;
        for (const auto& hole : holes) out.push_back(hole.get());
        return out;
    }

    Vornic::PoolManager* manager_ = nullptr;
    Vornic::PoolPinPoint* pool_ = nullptr;
    engine::Transform* holder_ = nullptr;
};
