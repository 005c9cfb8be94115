/*
 * Checks how a sprite table turns a resource kind or an id into an icon, a background and a name,
 * and how DataResource lines draw through that table. The fixture fills a small table, prepares it
 * with Initialize and installs it in the static instance pointer, which is where the lines find
 * it. Sprites here are told apart by name alone, so an expected index is simply a name such as
 * icon3. The last two tests leave the fixture aside: one gets the table through a GameManager, the
 * other loads the built-in table.
 */
#include "core/DB_SpriteResourceSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::RES_type;

namespace {

// Builds a container whose items all carry the one given type. Ids are taken as they come, with no
// check for repeats, which lets a test set up two items with the same id.
std::shared_ptr<Vornic::ItemObjectContainerSO> Container(ItemType type, std::vector<std::pair<int, std::string>> items) {
    auto container = std::make_shared<Vornic::ItemObjectContainerSO>();
    for (auto& [id, name] : items) {
        auto item = std::make_shared<Vornic::ItemRopeObjectSO>();
        item->ID = id;
        item->itemType = type;
        item->itemName = name;
        container->container.push_back(item);
    }
    return container;
}

// A table of ten icons and five backgrounds, installed as the table in use.
class SpriteTableTest : public SandboxTest {
protected:
    // The rows and both containers are filled before Initialize runs. A row pushed later counts
    // only after another Initialize, as the duplicate-kind test does.
    void SetUp() override {
        for (int i = 0; i < 10; ++i) table.icon.emplace_back("icon" + std::to_string(i));
        for (int i = 0; i < 5; ++i) table.bg.emplace_back("bg" + std::to_string(i));
        // The columns are name, kind, icon id and background id. The Scissor ids, 40 and -1, lie
        // outside the ten icons and five backgrounds on purpose, to show that ids coming from rows
        // are clamped too.
        table.matchTypeId = {{"Gold", RES_type::GOLD, 1, 2},
                             {"Rope", RES_type::ROPE, 5, 3},
                             {"Scissor", RES_type::BOOSTER_Scissor, 40, -1}};
        // Id 5 appears twice so that a name lookup for ROPE_5 is ambiguous, while id 7 is unique.
        // The pin container has no 7, which keeps the two containers distinguishable.
        table.ropeContainer = Container(ItemType::Rope, {{7, "Rope Seven"}, {5, "Twin A"}, {5, "Twin B"}});
        table.pinContainer = Container(ItemType::Pin, {{2, "Pin Two"}});
        table.Initialize();
        // DataResource lines are never handed a table; they reach it through this pointer.
        DB_SpriteResourceSO::instance = &table;
    }

    static engine::Sprite Icon(int i) { return engine::Sprite("icon" + std::to_string(i)); }
    static engine::Sprite Bg(int i) { return engine::Sprite("bg" + std::to_string(i)); }

    DB_SpriteResourceSO table;
};

} // namespace

TEST_F(SpriteTableTest, ALineDrawsItsOwnSpriteThenTheTableIdThenItsKind) {
    struct Case {
        const char* what;
        engine::Sprite own;
        std::int16_t idIcon;
        engine::Sprite expected;
    };
    // An id counts only when it is above 0. GOLD with id 0 or -4 therefore falls back to its row,
    // whose icon id is 1, while id 500 is cut to the last index, 9.
    const std::vector<Case> cases = {
        {"id 0: the kind's icon", {}, 0, Icon(1)},
        {"negative id: the kind's icon", {}, -4, Icon(1)},
        {"id 3: icon 3", {}, 3, Icon(3)},
        {"id past the end: the last icon", {}, 500, Icon(9)},
        {"own sprite wins", engine::Sprite("mine"), 3, engine::Sprite("mine")},
    };
    for (const Case& c : cases) {
        DataResource line(RES_type::GOLD, 100);
        line._idIcon = c.idIcon;
        line.icon(c.own);
        EXPECT_EQ(line.icon(), c.expected) << c.what;
    }

    // Backgrounds follow the same order: the GOLD row gives 2, a line id of 4 replaces it, and the
    // line's own sprite beats both.
    DataResource bgLine(RES_type::GOLD, 1);
    EXPECT_EQ(bgLine.bg(), Bg(2));
    bgLine._idBg = 4;
    EXPECT_EQ(bgLine.bg(), Bg(4));
    bgLine.bg(engine::Sprite("own bg"));
    EXPECT_EQ(bgLine.bg(), engine::Sprite("own bg"));

    // A kind without a row draws nothing.
    EXPECT_FALSE(DataResource(RES_type::CRYSTAL, 1).icon());
}

TEST_F(SpriteTableTest, IdsAreClampedAsSixteenBitValues) {
    // The id is narrowed to 16 bits first and clamped second. 65539 - 65536 is 3, a valid index,
    // whereas 40000 - 65536 is -25536, which clamps to 0 and not to 9.
    const std::vector<std::pair<int, int>> cases = {{-5, 0}, {0, 0}, {3, 3}, {9, 9}, {500, 9},
                                                    {65539, 3}, // wraps to 3
                                                    {40000, 0}}; // wraps below 0
    for (auto [id, index] : cases) EXPECT_EQ(table.GetIcon(id), Icon(index)) << id;
    EXPECT_EQ(table.GetBg(7), Bg(4));
    EXPECT_EQ(table.GetBg(RES_type::BOOSTER_Scissor), Bg(0)); // row id -1
    EXPECT_EQ(table.GetIcon(RES_type::BOOSTER_Scissor), Icon(9)); // row id 40

    // Both sprites start out filled, so the empty background afterwards shows that the call by
    // kind clears it instead of leaving the old value.
    engine::Sprite icon("x"), bg("y");
    table.GetSprite(RES_type::GOLD, icon, bg);
    EXPECT_EQ(icon, Icon(1));
    EXPECT_FALSE(bg); // callers read the icon only
    table.GetSprite(2, 3, icon, bg);
    EXPECT_EQ(icon, Icon(2));
    EXPECT_EQ(bg, Bg(3));
}

TEST_F(SpriteTableTest, TheGenericRopeKindUsesItsRowAndSkinsUseLoadedSprites) {
    // The plain ROPE kind is served from its row (icon 5, background 3) and never looks at the
    // rope container.
    EXPECT_EQ(table.GetIcon(RES_type::ROPE), Icon(5));
    EXPECT_EQ(table.GetBg(RES_type::ROPE), Bg(3));
    // No skin sprite is loaded, so skins have no icon; skins have no row either.
    EXPECT_FALSE(table.GetIcon(RES_type::ROPE_7));
    EXPECT_FALSE(table.GetIcon(RES_type::PIN_2));
    EXPECT_FALSE(table.GetBg(RES_type::ROPE_7));
}

TEST_F(SpriteTableTest, NamesComeFromRowsAndSkinItems) {
    EXPECT_EQ(table.GetNameResource(RES_type::GOLD), "Gold");
    EXPECT_EQ(table.GetNameResource(RES_type::ROPE), "Rope");
    // Skin kinds have no row; their name comes from the item whose id matches the number in the
    // kind.
    EXPECT_EQ(table.GetNameResource(RES_type::ROPE_7), "Rope Seven");
    EXPECT_EQ(table.GetNameResource(RES_type::PIN_2), "Pin Two");
    EXPECT_EQ(table.GetNameResource(RES_type::CRYSTAL), ""); // no row

    engine::LogCapture log;
    struct Case {
        const char* what;
        RES_type type;
    };
    // A skin name needs exactly one matching item. Rope 12 has none, rope 5 has two, and pin 7 has
    // none even though a rope 7 exists.
    for (const Case& c : {Case{"no rope 12", RES_type::ROPE_12}, Case{"two ropes 5", RES_type::ROPE_5},
                          Case{"no pin 7", RES_type::PIN_7}}) {
        // Clearing inside the loop makes the warning count belong to one case. The lines of the
        // last case, PIN_7, stay for the check after the loop.
        log.Clear();
        EXPECT_EQ(table.GetNameResource(c.type), "NULL") << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.what;
    }
    EXPECT_TRUE(log.Contains("0 items with id 7 in the pin container for PIN_7"));

    // A container that is not set ends like an id that is not found: the text NULL and one
    // warning, no crash.
    table.pinContainer.reset();
    log.Clear();
    EXPECT_EQ(table.GetNameResource(RES_type::PIN_2), "NULL");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SpriteTableTest, ADuplicateKindKeepsItsFirstRowAndIsLogged) {
    table.matchTypeId.push_back({"Second Gold", RES_type::GOLD, 7, 0});
    engine::LogCapture log;
    // This is the second Initialize on the same table, yet only the added row at index 3 is
    // reported. The lookup is thus rebuilt from nothing; if old entries stayed, the first three
    // rows would be reported as well.
    table.Initialize();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Check Error : Has key GOLD in DB_SpriteResourceSO index 3");
    EXPECT_EQ(table.GetNameResource(RES_type::GOLD), "Gold");
    EXPECT_EQ(table.GetIcon(RES_type::GOLD), Icon(1));
}

TEST_F(SpriteTableTest, CopiesOfALine) {
    DataResource from(RES_type::GOLD, 250);
    from.description = "pile";
    from._idIcon = 3;
    from._idBg = 4;

    // The copy form takes kind, amount, the icon as drawn and the icon id.
    DataResource copy = DataResource::CopyOf(from);
    EXPECT_EQ(copy.resType, RES_type::GOLD);
    EXPECT_EQ(copy.GetAmount(), 250);
    // The source has no sprite of its own, only id 3, so the copy stores the sprite that id
    // resolves to.
    EXPECT_EQ(copy._icon, Icon(3));
    EXPECT_EQ(copy.GetIdIcon(), 3);
    EXPECT_EQ(copy.GetIdBg(), 0);
    EXPECT_EQ(copy.description, "");

    // CopyData takes description, sprites as drawn, kind and amount, not ids.
    DataResource target(RES_type::Ticket, 1);
    // Id 8 must survive CopyData. The line would still draw icon 3 afterwards, because a sprite of
    // its own goes before an id.
    target._idIcon = 8;
    target.CopyData(from);
    EXPECT_EQ(target.description, "pile");
    EXPECT_EQ(target.resType, RES_type::GOLD);
    EXPECT_EQ(target.amount, 250);
    EXPECT_EQ(target._icon, Icon(3));
    EXPECT_EQ(target._bg, Bg(4));
    EXPECT_EQ(target.GetIdIcon(), 8);
}

TEST(SpriteTableInstanceTest, TheTableInUseComesFromTheGameManager) {
    Sandbox sandbox;
    {
        engine::LogCapture log;
        // Two failed lookups give one error in total, so the missing table is reported once and
        // not on each draw.
        EXPECT_EQ(DB_SpriteResourceSO::Instance(), nullptr);
        EXPECT_EQ(DB_SpriteResourceSO::Instance(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        // Without a table a line simply draws nothing.
        EXPECT_FALSE(DataResource(RES_type::GOLD, 1).icon());
    }

    DB_SpriteResourceSO table;
    table.icon = {engine::Sprite("gold")};
    table.matchTypeId = {{"Gold", RES_type::GOLD, 0, 0}};
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->SpriteResourceSO = &table;

    // This lookup comes before the name check because it is what prepares the table; the test
    // never calls Initialize itself.
    ASSERT_EQ(DB_SpriteResourceSO::Instance(), &table);
    EXPECT_EQ(table.GetNameResource(RES_type::GOLD), "Gold"); // prepared on first use
    EXPECT_EQ(DataResource(RES_type::GOLD, 1).icon(), engine::Sprite("gold"));
}

TEST(SpriteTableDataTest, TheBuiltInTableNamesEveryKind) {
    auto table = DB_SpriteResourceSO::Load("DB_SpriteResourceSO");
    ASSERT_NE(table, nullptr);
    engine::LogCapture log;
    table->Initialize();
    EXPECT_TRUE(log.Lines().empty());
    // The loop casts the plain values 0 to 14, so a kind numbered beyond them is not checked until
    // the bound is raised.
    for (int value = 0; value < 15; ++value) {
        auto type = static_cast<RES_type>(value);
        EXPECT_FALSE(table->GetNameResource(type).empty()) << engine::EnumName(type);
        EXPECT_TRUE(table->GetIcon(type)) << engine::EnumName(type);
    }
    ASSERT_NE(table->ropeContainer, nullptr);
    // The expected name is read from the loaded container, so renaming an item in the data does
    // not break the test.
    EXPECT_EQ(table->GetNameResource(RES_type::ROPE_7),
              table->ropeContainer->GetItemObject(7, ItemType::Rope)->itemName);
    EXPECT_EQ(table->GetNameResource(RES_type::PIN_0),
              table->pinContainer->GetItemObject(0, ItemType::Pin)->itemName);
    EXPECT_TRUE(log.Lines().empty());
}
