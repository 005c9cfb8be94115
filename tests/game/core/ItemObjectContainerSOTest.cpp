/*
 * Covers looking up items by id and kind and loading item containers from paths. The first test
 * builds a container in memory, the second loads the built-in ones, and the third, through a
 * fixture, loads test data with broken entries. Loading fills a list of shared pointers to the
 * base class, and both forms of GetItemObject search that list. The fixture switches the
 * application's data path for its test and puts it back afterwards.
 */
#include "core/ItemObjectContainerSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/BackGroundObjectSO.h"
#include "core/ItemAvatarObjectSO.h"
#include "core/ItemBoosterSO.h"
#include "core/ItemCardPackSO.h"
#include "core/ItemPinObjectSO.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "test_paths.h"

using namespace Vornic;

namespace {

// Builds an entry of class T but returns it as the base pointer, so class and itemType can
// disagree, which the lookup test uses for "plain rope 3".
template <typename T>
std::shared_ptr<ItemObjectSO> Item(int id, ItemType type, std::string name) {
    auto item = std::make_shared<T>();
    item->ID = id;
    item->itemType = type;
    item->itemName = std::move(name);
    return item;
}

} // namespace

TEST(ItemObjectContainerSOTest, LookUpTakesTheFirstEntryOfThatKindAndId) {
    ItemObjectContainerSO items;
    // Id 3 occurs once as a pin and twice as a rope: ids are told apart by kind, and the order of
    // the two ropes decides which one answers.
    items.container = {Item<ItemPinObjectSO>(3, ItemType::Pin, "pin 3"),
                       Item<ItemObjectSO>(3, ItemType::Rope, "plain rope 3"),
                       Item<ItemRopeObjectSO>(3, ItemType::Rope, "rope 3"),
                       Item<ItemRopeObjectSO>(4, ItemType::Rope, "rope 4")};

    ASSERT_NE(items.GetItemObject(3, ItemType::Rope), nullptr);
    EXPECT_EQ(items.GetItemObject(3, ItemType::Rope)->itemName, "plain rope 3");
    EXPECT_EQ(items.GetItemObject(3, ItemType::Pin)->itemName, "pin 3");
    EXPECT_EQ(items.GetItemObject(5, ItemType::Rope), nullptr);
    EXPECT_EQ(items.GetItemObject(4, ItemType::Pin), nullptr);

    // The typed form does not look past a first match of another class.
    EXPECT_EQ(items.GetItemObject<ItemRopeObjectSO>(3, ItemType::Rope), nullptr);
    ASSERT_NE(items.GetItemObject<ItemRopeObjectSO>(4, ItemType::Rope), nullptr);
    EXPECT_EQ(items.GetItemObject<ItemRopeObjectSO>(4, ItemType::Rope)->itemName, "rope 4");
    EXPECT_EQ(items.GetItemObject<ItemRopeObjectSO>(9, ItemType::Rope), nullptr);
}

TEST(ItemObjectContainerSOTest, BuiltInContainersLoadTheirDefinitions) {
    auto ropes = ItemObjectContainerSO::Load("Items/RopeContainer");
    ASSERT_NE(ropes, nullptr);
    EXPECT_EQ(ropes->container.size(), 10u);
    auto rope7 = ropes->GetItemObject<ItemRopeObjectSO>(7, ItemType::Rope);
    ASSERT_NE(rope7, nullptr);
    EXPECT_FALSE(rope7->itemName.empty());
    EXPECT_TRUE(rope7->materialReference.RuntimeKeyIsValid());
    EXPECT_FALSE(rope7->defaultColors.empty());

    auto boosters = ItemObjectContainerSO::Load("Items/BoosterContainer");
    ASSERT_NE(boosters, nullptr);
    // The index is both the booster's id and the number behind its boosterType, so prices[0] = 300
    // belongs to id 0.
    const int prices[] = {300, 200, 200, 200};
    for (int kind = 0; kind < 4; ++kind) {
        auto booster = boosters->GetItemObject<ItemBoosterSO>(kind, ItemType::Booster);
        ASSERT_NE(booster, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(booster->boosterType), kind);
        EXPECT_EQ(booster->price, prices[kind]);
        EXPECT_FALSE(booster->Name.empty());
    }

    struct Expect {
        const char* path;
        ItemType type;
        std::size_t count;
    };
    for (const Expect& e : {Expect{"Items/PinContainer", ItemType::Pin, 10},
                            Expect{"Items/BackGroundContainer", ItemType::BackGround, 5},
                            Expect{"Items/AvatarContainer", ItemType::Avatar, 10},
                            Expect{"Items/CardPackContainer", ItemType::CardPack, 5}}) {
        auto container = ItemObjectContainerSO::Load(e.path);
        ASSERT_NE(container, nullptr) << e.path;
        EXPECT_EQ(container->container.size(), e.count) << e.path;
        // Ids must run from 0 to count - 1 without gaps; a matching size alone would let a
        // duplicate id hide a missing one.
        for (std::size_t id = 0; id < e.count; ++id)
            EXPECT_NE(container->GetItemObject(static_cast<int>(id), e.type), nullptr) << e.path << " " << id;
    }
    EXPECT_NE((ItemObjectContainerSO::Load("Items/BackGroundContainer")
                   ->GetItemObject<BackGroundObjectSO>(0, ItemType::BackGround)),
              nullptr);
    EXPECT_GT((ItemObjectContainerSO::Load("Items/CardPackContainer")
                   ->GetItemObject<ItemCardPackSO>(4, ItemType::CardPack)
                   ->numCard),
              0);
}

class ItemContainerFixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is reached through static calls and outlasts this object, so it is saved here;
        // left on the fixtures, it would misdirect later loads of the built-in containers.
        previous_ = engine::Application::dataPath();
        engine::Application::SetDataPath(TEST_FIXTURES_DIR);
    }
    // GoogleTest calls this even when an ASSERT ended the test body early.
    void TearDown() override { engine::Application::SetDataPath(previous_); }

private:
    std::string previous_;
};

TEST_F(ItemContainerFixtureTest, MalformedEntriesAreSkippedWithOneLineEach) {
    engine::LogCapture log;
    auto items = ItemObjectContainerSO::Load("items/MixedContainer");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->container.size(), 2u);
    // One bad entry does not cost the whole file: two entries survive and four errors are logged,
    // three of them matched by text below.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains("unknown class MissingClass"));
    EXPECT_TRUE(log.Contains("\"itemType\" names no member: \"Unknown\""));
    EXPECT_TRUE(log.Contains("\"price\" has the wrong type"));

    auto rope = items->GetItemObject<ItemRopeObjectSO>(1, ItemType::Rope);
    ASSERT_NE(rope, nullptr);
    ASSERT_EQ(rope->defaultColors.size(), 2u);
    EXPECT_EQ(rope->defaultColors[0].a, 1.0f); // alpha defaults to opaque
    EXPECT_EQ(rope->defaultColors[1].a, 0.5f);
    auto plain = items->GetItemObject(4, ItemType::Avatar);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->payment, (Payment{PaymentType::ADS, 3}));

    // Cleared so that the count below holds just the line for the absent container; with the four
    // earlier ones it would be 5.
    log.Clear();
    EXPECT_EQ(ItemObjectContainerSO::Load("items/NoSuchContainer"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
