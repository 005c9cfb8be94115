// The skin and background sprites the data manager keeps loaded, as the item
// icons and the resource sprite table read them.

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/DataManagerFixture.h"
#include "core/DB_SpriteResourceSO.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemObjectSO.h"
#include "engine/assets/Addressables.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Find.h"

using zentrik::sdk::RES_type;

namespace {

// Sets up a small sprite store inside the sandbox and balances the handles a test opens: those put
// into the three sprite tables are released at the end, and the number of live handles must then
// be back where it started.
class DataManagerSkinSpritesTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        store_ = sandbox.root() / "store";
        std::filesystem::create_directories(store_ / "skins");
        // The temporary stream closes at the end of its statement, so the file is complete before
        // anything loads it. The tests look at sprite names, not at pixels, so the content can be
        // a dummy. Keys such as "skins/rope_7" leave out the extension.
        for (const char* file : {"rope_7.png", "pin_2.png", "bg_4.png"}) std::ofstream(store_ / "skins" / file) << "png";
        engine::Addressables::SetRemotePath(store_.string());
        // Taken before the test loads anything, so that TearDown can compare against it.
        baseHandles_ = engine::Addressables::LiveHandleCount();
    }
    // Does its work before the base tear-down because it still needs the manager. A handle kept
    // outside the three tables is not released here and would fail the count.
    void TearDown() override {
        if (data_)
            for (auto* table : {&data_->handlesSpriteRope, &data_->handlesSpritePin, &data_->handlesSpriteBackground}) {
                for (auto& [id, handle] : *table) engine::Addressables::Release(handle);
                // Emptied right away so that no released handle stays in a table the manager still
                // owns.
                table->clear();
            }
        EXPECT_EQ(engine::Addressables::LiveHandleCount(), baseHandles_);
        DataManagerTest::TearDown();
    }

    // Returns with the load still pending; the sprite can be read after some frames have run.
    static engine::AddressablesHandle Load(const char* key) {
        return engine::Addressables::LoadAssetAsync<engine::Sprite>(engine::AssetReference(key));
    }

    static Vornic::ItemObjectSO Item(ItemType type, int id) {
        Vornic::ItemObjectSO item;
        item.itemType = type;
        item.ID = id;
        return item;
    }

    std::filesystem::path store_;
    std::size_t baseHandles_ = 0;
};

} // namespace

// The tables are keyed by item id, and rope, pin and background have one each, so the same id can
// stand for different pictures.
TEST_F(DataManagerSkinSpritesTest, ItemIconsComeFromTheTableOfTheirKind) {
    DataManager& data = Data();
    EXPECT_TRUE(data.handlesSpriteRope.empty());
    EXPECT_TRUE(data.handlesSpritePin.empty());
    EXPECT_TRUE(data.handlesSpriteBackground.empty());

    data.handlesSpriteRope[7] = Load("skins/rope_7");
    data.handlesSpritePin[2] = Load("skins/pin_2");
    data.handlesSpriteBackground[4] = Load("skins/bg_4");
    // Still loading: no icon yet.
    EXPECT_TRUE(data.GetIcon(Item(ItemType::Rope, 7)).IsEmpty());
    engine_.RunFrames(3);

    EXPECT_EQ(data.GetIcon(Item(ItemType::Rope, 7)).name, "rope_7");
    EXPECT_EQ(data.GetIcon(Item(ItemType::BackGround, 4)).name, "bg_4");
    EXPECT_EQ(data.GetIcon(Item(ItemType::Pin, 2)).name, "pin_2");
    // Any other kind reads the pin table.
    EXPECT_EQ(data.GetIcon(Item(ItemType::Avatar, 2)).name, "pin_2");
    // The kind decides the table: rope 2 and pin 7 are not loaded.
    EXPECT_TRUE(data.GetIcon(Item(ItemType::Rope, 2)).IsEmpty());
    EXPECT_TRUE(data.GetIcon(Item(ItemType::Pin, 7)).IsEmpty());
    // An item with an icon of its own shows it until its picture is loaded.
    Vornic::ItemObjectSO withIcon = Item(ItemType::Pin, 7);
    withIcon.icon = engine::Sprite("icon_pin_7");
    EXPECT_EQ(data.GetIcon(withIcon).name, "icon_pin_7");
    // The same item now carries the id of a loaded picture, which wins over the item's own icon.
    withIcon.ID = 2;
    EXPECT_EQ(data.GetIcon(withIcon).name, "pin_2");
}

// A sprite kind names both the table and the id: ROPE_7 reads id 7 of the rope table, PIN_2 reads
// id 2 of the pin table. Crossed pairs such as ROPE_2 stay empty although id 2 is loaded for pins.
TEST_F(DataManagerSkinSpritesTest, SkinKindsOfTheSpriteTableShowTheLoadedSprite) {
    DB_SpriteResourceSO table;
    table.icon = {engine::Sprite("icon0")};
    table.bg = {engine::Sprite("bg0")};
    table.matchTypeId = {{"Rope", RES_type::ROPE, 0, 0}};
    table.Initialize();

    // No player record in the scene: nothing, and none is made for it.
    EXPECT_TRUE(table.GetIcon(RES_type::ROPE_7).IsEmpty());
    // Has to come before Data(), which puts a manager into the scene.
    EXPECT_EQ(engine::FindObjectOfType<DataManager>(), nullptr);

    DataManager& data = Data();
    data.handlesSpriteRope[7] = Load("skins/rope_7");
    data.handlesSpritePin[2] = Load("skins/pin_2");
    engine_.RunFrames(3);
    EXPECT_EQ(table.GetIcon(RES_type::ROPE_7).name, "rope_7");
    EXPECT_EQ(table.GetIcon(RES_type::PIN_2).name, "pin_2");
    EXPECT_TRUE(table.GetIcon(RES_type::ROPE_2).IsEmpty());
    EXPECT_TRUE(table.GetIcon(RES_type::PIN_7).IsEmpty());
    // The generic rope kind keeps its row; skins have no background.
    EXPECT_EQ(table.GetIcon(RES_type::ROPE).name, "icon0");
    EXPECT_TRUE(table.GetBg(RES_type::ROPE_7).IsEmpty());
}

// Order of choice for a skin kind: the loaded sprite, then the icon of the single item with that
// id in the table's rope or pin container, then nothing.
TEST_F(DataManagerSkinSpritesTest, ASkinNotLoadedYetShowsItsItemsIconFromTheTablesContainers) {
    DB_SpriteResourceSO table;
    table.icon = {engine::Sprite("icon0")};
    table.matchTypeId = {{"Rope", RES_type::ROPE, 0, 0}};
    table.ropeContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
    table.pinContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
    auto item = [](ItemType type, int id, const char* icon) {
        auto made = std::make_shared<Vornic::ItemObjectSO>(Item(type, id));
        made->icon = engine::Sprite(icon);
        return made;
    };
    // Id 3 appears twice: an ambiguous id gives no icon rather than the first match.
    table.ropeContainer->container = {item(ItemType::Rope, 7, "icon_rope_7"), item(ItemType::Rope, 3, "icon_rope_3"),
                                      item(ItemType::Rope, 3, "icon_rope_3b")};
    table.pinContainer->container = {item(ItemType::Pin, 2, "icon_pin_2")};
    table.Initialize();
    // The manager now exists with empty sprite tables, so the lookups below find no loaded picture
    // and go on to the containers.
    Data();

    const struct {
        RES_type kind;
        const char* icon;
    } beforeLoading[] = {{RES_type::ROPE_7, "icon_rope_7"},
                         {RES_type::PIN_2, "icon_pin_2"},
                         // No item, or two with one id: nothing to show.
                         {RES_type::ROPE_2, ""},
                         {RES_type::ROPE_3, ""}};
    // An empty sprite has an empty name, so one comparison covers both outcomes; the kind in the
    // message tells which row failed.
    for (const auto& c : beforeLoading) EXPECT_EQ(table.GetIcon(c.kind).name, c.icon) << engine::EnumToString(c.kind);

    // Once loaded, the skin's own picture.
    data_->handlesSpriteRope[7] = Load("skins/rope_7");
    engine_.RunFrames(3);
    EXPECT_EQ(table.GetIcon(RES_type::ROPE_7).name, "rope_7");
    // Loading one skin leaves the other on its item's icon.
    EXPECT_EQ(table.GetIcon(RES_type::PIN_2).name, "icon_pin_2");
}

// A new manager starts without a collection container, a lock pin builder or valid references and
// handles for the bomb and freeze templates, so code that uses them has to test for them first.
TEST_F(DataManagerSkinSpritesTest, TemplatesAndCollectionsStartUnset) {
    DataManager& data = Data();
    EXPECT_EQ(data.collectionItemContainer, nullptr);
    EXPECT_FALSE(data.PinLock.build);
    for (const engine::AssetReference* ref : {&data.PinBomb, &data.PinFreeze, &data.RopeFreeze})
        EXPECT_FALSE(ref->RuntimeKeyIsValid());
    for (const engine::AddressablesHandle* handle : {&data.HandlePinBomb, &data.HandlePinFreeze, &data.HandleRopeFreeze})
        EXPECT_FALSE(handle->IsValid());
}
