// The game's own drawings: every sprite name the game uses has a drawing in
// the sprite table (none falls back to a plain colour made from its name),
// and the software renderer's atlas packs every drawing at the window's and
// the phone's scale.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DB_SpriteResourceSO.h"
#include "core/DataManager.h"
#include "core/ItemObjectSO.h"
#include "economy/CollectionItemContainerSO.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/render/DrawingAtlas.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/Image.h"
#include "tests/support/app_world.h"

namespace {

// Sprite names written out in the game's sources: images built with a
// sprite, and sprites kept in fields to be swapped in.
std::set<std::string> NamesInSources() {
    const std::filesystem::path sources = std::filesystem::path(engine::Application::dataPath()) / ".." / "src" / "game";
    const std::regex named(R"re((?:\.Image\(|Sprite[({]\s*\(?)"([a-z][a-z0-9_]*)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), named), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

void AddNamesUnder(engine::GameObject* root, std::set<std::string>& names) {
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
        if (!image->sprite().IsEmpty()) names.insert(image->sprite().name);
        if (!image->activeSprite().IsEmpty()) names.insert(image->activeSprite().name);
    }
    for (engine::SkeletonGraphic* skeleton : root->GetComponentsInChildren<engine::SkeletonGraphic>(true))
        if (!skeleton->skeletonDataName.empty()) names.insert(skeleton->skeletonDataName);
}

class SpriteDrawingsTest : public AppWorld {};

TEST_F(SpriteDrawingsTest, EverySpriteNameTheGameUsesHasADrawing) {
    ReturningPlayer(6);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);

    std::set<std::string> names = NamesInSources();
    ASSERT_GT(names.size(), 100u) << "the sources were read";
    // What the loaded scenes show, and what every screen and popup template
    // builds (made under an inactive holder, so nothing of theirs runs).
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>(true))
        if (!image->activeSprite().IsEmpty()) names.insert(image->activeSprite().name);
    // The animated pictures of the loaded scenes (the tutorial hand, the
    // chests and clocks), drawn by their skeletons' names.
    for (engine::SkeletonGraphic* skeleton : engine::FindObjectsOfType<engine::SkeletonGraphic>(true))
        if (!skeleton->skeletonDataName.empty()) names.insert(skeleton->skeletonDataName);
    // The pictures the game's tables name: every skin, avatar and booster
    // of the item tables, every topic and card of the collection.
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    ASSERT_NE(data, nullptr);
    std::size_t tableNames = 0;
    for (const auto& items : {data->itemObjectContainer, data->avatarContainer, data->pinObjectContainer,
                              data->ropeMaterialContainer, data->backGroundContainer})
        if (items)
            for (const auto& item : items->container)
                if (item && !item->icon.IsEmpty()) {
                    names.insert(item->icon.name);
                    ++tableNames;
                }
    ASSERT_NE(data->collectionItemContainer, nullptr);
    for (const CollectionTopicData& topic : data->collectionItemContainer->collectionTopicDatas) {
        names.insert(topic.collectionTopicSprite.name);
        ++tableNames;
    }
    for (const CollectionCardData& card : data->collectionItemContainer->collectionCardDatas) {
        names.insert(card.cardSprite.name);
        ++tableNames;
    }
    EXPECT_GT(tableNames, 100u) << "the item and collection tables were read";
    engine::GameObject* holder = engine::GameObject::Create("TemplateHolder");
    holder->SetActive(false);
    for (const std::string& name : engine::Prefabs::Names())
        if (const engine::Prefab* prefab = engine::Prefabs::Find(name)) engine::Instantiate(*prefab, holder->transform());
    AddNamesUnder(holder, names);
    engine::Object::Destroy(holder);
    // The resource table's icons and backgrounds.
    const std::shared_ptr<DB_SpriteResourceSO> table =
        DB_SpriteResourceSO::Load("DB_SpriteResourceSO");
    ASSERT_NE(table, nullptr);
    for (const engine::Sprite& sprite : table->icon) names.insert(sprite.name);
    for (const engine::Sprite& sprite : table->bg) names.insert(sprite.name);

    // SPRITE_NAMES_OUT names a file to write every name found to (the list
    // tools/art/make_drawings.py draws from).
    if (const char* out = std::getenv("SPRITE_NAMES_OUT")) {
        std::ofstream file(out);
        for (const std::string& name : names)
            if (!name.empty()) file << name << "\n";
    }
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (!name.empty() && !engine::LookOfSprite(name).drawn) missing.push_back(name);
    std::string list;
    for (const std::string& name : missing) list += name + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " sprite names without a drawing:\n" << list;
}

// An icon is a picture drawn whole: one drawn as a stretchable plate shows
// a blank tile wherever the game puts it.
TEST(SpriteDrawingsTable, EveryIconIsDrawnWhole) {
    const std::filesystem::path table = std::filesystem::path(engine::Application::dataPath()) / "DB_SpriteResourceSO.json";
    std::ifstream in(table);
    ASSERT_TRUE(in) << table;
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(document.contains("drawing"));
    std::string plates;
    for (const nlohmann::json& row : document["drawing"]) {
        const std::string name = row.value("sprite", "");
        if (name.rfind("icon_", 0) == 0 && row.contains("border")) plates += name + "\n";
    }
    EXPECT_TRUE(plates.empty()) << "icons drawn as plates:\n" << plates;
}

} // namespace
