/*
 * Checks two component pools that reuse copies of a prefab. PoolT keeps idle copies in listPool
 * and hands out the oldest first; PoolTemplate reaches its pool through Pool(), hands out the last
 * returned first and caps how many may lie idle. Both deactivate an item on return and activate it
 * when it is taken again, and the tests follow its parent along the way. Items are watched through
 * Ref, which turns false once an object is destroyed, and the engine is stepped before survival is
 * checked.
 */
#include "core/PoolListT.h"
#include "core/PoolT.h"
#include "core/PoolTemplate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kDt = 0.25f;

class PoolItem : public engine::Component {
    COMPONENT(, PoolItem)
};

// The prefab is a factory: each instantiation runs this function and gets a new object with a
// PoolItem, placed under the given parent.
const engine::Prefab kItemPrefab{"PoolItem", [](engine::Transform* parent) {
                                     GameObject* go = GameObject::Create("PoolItem", parent);
                                     go->AddComponent<PoolItem>();
                                     return go;
                                 }};

class PoolTTest : public SandboxTest {
protected:
    master::PoolT<PoolItem>* pool = GameObject::Create("pool")->AddComponent<master::PoolT<PoolItem>>();

    PoolTTest() {
        // limit and numOfInit differ on purpose, so a test can tell which one ResetPool used: it
        // grows to 5 but shrinks to 3.
        pool->prefab = kItemPrefab;
        pool->limit = 5;
        pool->numOfInit = 3;
    }

    // Puts `count` idle items in the pool and answers them oldest first.
    std::vector<Ref<PoolItem>> FillIdle(int count) {
        std::vector<Ref<PoolItem>> made;
        // All copies are made before any is given back. They are instantiated directly and enter
        // the pool only through Remove, whose order puts made[0] at the front of listPool.
        for (int i = 0; i < count; ++i) made.emplace_back(engine::Instantiate<PoolItem>(kItemPrefab, pool->transform()));
        for (auto& item : made) pool->Remove(item.get());
        return made;
    }
};

TEST_F(PoolTTest, ResetPoolGrowsToTheLimitWithDeactivatedCopiesUnderThePool) {
    // Two idle copies are below the limit of 5, so ResetPool has to add three.
    FillIdle(2);
    pool->ResetPool();
    ASSERT_EQ(pool->listPool.size(), 5u);
    for (auto& item : pool->listPool) {
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->transform()->parent(), pool->transform());
    }
}

TEST_F(PoolTTest, ResetPoolShrinksToTheDefaultSizeOnlyWhenAsked) {
    std::vector<Ref<PoolItem>> made = FillIdle(8);
    // Eight idle copies are over the limit of 5, yet with false nothing is removed.
    pool->ResetPool(false);
    engine_.Step(kDt);
    EXPECT_EQ(pool->listPool.size(), 8u);
    for (auto& item : made) EXPECT_TRUE(item);

    pool->ResetPool();
    engine_.Step(kDt);
    ASSERT_EQ(pool->listPool.size(), 3u);
    // Shrinking goes down to numOfInit, 3, and not to the limit. The five oldest, made[0] to
    // made[4], are destroyed, and made[5] to made[7] move to positions 0 to 2 in the same order.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(made[static_cast<std::size_t>(i)]) << i;
    for (int i = 5; i < 8; ++i) {
        EXPECT_TRUE(made[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(pool->listPool[static_cast<std::size_t>(i - 5)], made[static_cast<std::size_t>(i)]);
    }
}

TEST_F(PoolTTest, GetPoolObjectHandsOutTheOldestIdleOrMakesANewOne) {
    GameObject* row = GameObject::Create("row");
    PoolItem* fresh = pool->GetPoolObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform()->parent(), pool->transform());
    EXPECT_TRUE(pool->listPool.empty()) << "a new copy joins the pool only when it is given back";

    PoolItem* other = pool->GetPoolObject(row->transform());
    EXPECT_EQ(other->transform()->parent(), row->transform());

    pool->Remove(fresh);
    // The optional second argument decides where the idle item is parked: other stays under row,
    // while fresh is returned without one.
    pool->Remove(other, row->transform());
    EXPECT_FALSE(other->gameObject()->activeSelf());
    EXPECT_EQ(other->transform()->parent(), row->transform());

    PoolItem* again = pool->GetPoolObject(row->transform());
    // fresh was given back before other, so it is handed out first; the next call gets other.
    EXPECT_EQ(again, fresh);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform()->parent(), row->transform());
    EXPECT_EQ(pool->GetPoolObject(), other) << "no live parent: it stays where it is";
    EXPECT_EQ(other->transform()->parent(), row->transform());
}

TEST_F(PoolTTest, SetupForgetsIdleCopiesWithoutDestroyingThem) {
    std::vector<Ref<PoolItem>> made = FillIdle(2);
    pool->Setup();
    engine_.Step(kDt);
    EXPECT_TRUE(pool->listPool.empty());
    // Setup empties the list only. The copies are still alive after an engine step, so from then
    // on the pool no longer tracks them.
    EXPECT_TRUE(made[0] && made[1]);
}

class PoolTemplateTest : public SandboxTest {
protected:
    PoolTemplate<PoolItem>* pool = GameObject::Create("pool")->AddComponent<PoolTemplate<PoolItem>>();
    GameObject* holder = GameObject::Create("holder");

    PoolTemplateTest() {
        pool->prefab = kItemPrefab;
        pool->SetHolder(holder->transform());
    }
};

TEST_F(PoolTemplateTest, ReturningTheEleventhIdleItemDestroysIt) {
    ASSERT_EQ(pool->maxPoolSize, 10);
    std::vector<PoolItem*> taken;
    // All eleven are taken before any is returned, so they are eleven different items. The cap of
    // 10 does not limit how many are out, only how many lie idle.
    for (int i = 0; i < 11; ++i) taken.push_back(pool->Pool().Get());
    // After the step one raw pointer in taken refers to a destroyed object, so the checks go
    // through Ref.
    std::vector<Ref<PoolItem>> refs(taken.begin(), taken.end());
    for (PoolItem* item : taken) pool->Pool().Release(item);
    engine_.Step(kDt);
    EXPECT_EQ(pool->Pool().CountInactive(), 10);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(refs[static_cast<std::size_t>(i)]) << i;
        EXPECT_FALSE(refs[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
        EXPECT_EQ(refs[static_cast<std::size_t>(i)]->transform()->parent(), pool->transform());
    }
    // Items are returned in the order taken. The first ten fill the pool, and index 10 finds it
    // full and is destroyed.
    EXPECT_FALSE(refs[10]);
}

TEST_F(PoolTemplateTest, TakenItemsAreShownUnderTheHolderAndReusedLastReturnedFirst) {
    for (auto type : {PoolTemplate<PoolItem>::PoolType::Stack, PoolTemplate<PoolItem>::PoolType::LinkedList}) {
        // A new pool for each type, so idle items from the Stack pass cannot be handed out in the
        // LinkedList pass.
        auto* typed = GameObject::Create("typed")->AddComponent<PoolTemplate<PoolItem>>();
        typed->prefab = kItemPrefab;
        typed->poolType = type;
        typed->SetHolder(holder->transform());
        PoolItem* a = typed->Pool().Get();
        PoolItem* b = typed->Pool().Get();
        EXPECT_TRUE(a->gameObject()->activeSelf());
        EXPECT_EQ(a->transform()->parent(), holder->transform());
        typed->Pool().Release(a);
        typed->Pool().Release(b);
        EXPECT_EQ(b->transform()->parent(), typed->transform());
        // a is returned first and b second, so b comes out first. Both pool types must keep this
        // order.
        EXPECT_EQ(typed->Pool().Get(), b);
        EXPECT_EQ(typed->Pool().Get(), a);
    }
}

TEST_F(PoolTemplateTest, GivingBackAnIdleItemIsAnErrorThatChangesNothing) {
    PoolItem* item = pool->Pool().Get();
    pool->Pool().Release(item);
    // Capturing starts after the valid Release, so the one error counted belongs to the repeat.
    engine::LogCapture log;
    pool->Pool().Release(item);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Had the item been stored twice, the count would be 2 and two later calls to Get could hand
    // out the same object.
    EXPECT_EQ(pool->Pool().CountInactive(), 1);
}

TEST_F(PoolTemplateTest, WithoutALiveHolderTakenItemsStayUnderThePool) {
    // The holder is destroyed and a step is run before the first Get, so the pool holds a
    // reference to an object that is gone and must use its own transform instead.
    engine::Object::Destroy(holder);
    engine_.Step(kDt);
    PoolItem* item = pool->Pool().Get();
    EXPECT_EQ(item->transform()->parent(), pool->transform());
    EXPECT_TRUE(item->gameObject()->activeSelf());
}

TEST(PoolListT, IsAPlainComponent) {
    // This test has no fixture, so it sets up its own sandbox before the first GameObject is made.
    Sandbox sandbox;
    auto* list = GameObject::Create("list")->AddComponent<PoolListT>();
    EXPECT_EQ(list->TypeName(), "PoolListT");
}

} // namespace
