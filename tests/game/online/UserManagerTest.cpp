/*
 * Tests the manager that supplies stored and generated rival players, run against a sandbox's
 * storage. Tests that need a manager of their own create it and then ask it for lists, so whatever
 * it should find on disk has to be saved before that. The checks go from single generated players
 * and the name and flag tables, through the mix of stored and generated rivals, to an event's
 * list, which is written to a file, read again after a relaunch and dropped when the event closes.
 * The last test reaches the manager through the built game scene instead.
 */
#include "online/UserManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/ItemObjectContainerSO.h"
#include "core/PlayerData.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "modes/DataUserRankingPvP.h"
#include "online/DataUser.h"
#include "online/Name.h"
#include "tests/support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

// No manager is created up front, because some tests must first put a stored list or an avatar
// container in place.
class UserManagerTest : public SandboxTest {
protected:
    // The game scene's profile reads the game clock, which asks the device.
    UserManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // The stored-player test counts listDataUser straight after this call, so its file has to
    // exist before the manager is made.
    UserManager* MakeManager() {
        return engine::GameObject::Create("UserManager")->AddComponent<UserManager>();
    }
    bool Known(const std::string& country) {
        return std::find(Name::countries.begin(), Name::countries.end(), country) != Name::countries.end();
    }
    fs::path File(const std::string& name) { return sandbox.persistentPath() / name; }
};

// A generated player as the generator makes it: a "xyz_" id with a GUID and
// a digit, the platform, a country of the flag list, a name, an avatar of
// the container and the mark of a generated player.
void ExpectGenerated(const DataUser& user, bool withAvatarKey, int avatars) {
    // The GUID part is lower-case hex in groups of 8, 4, 4, 4 and 12, and exactly one digit
    // follows the last underscore. regex_match must cover the whole id, so extra text at either
    // end fails.
    static const std::regex id("xyz_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}_[0-9]");
    EXPECT_TRUE(std::regex_match(user.player_uuid, id)) << user.player_uuid;
    EXPECT_EQ(user.platform, "ANDROID");
    EXPECT_FALSE(user.name.empty());
    EXPECT_TRUE(std::find(Name::countries.begin(), Name::countries.end(), user.country) != Name::countries.end())
        << user.country;
    EXPECT_TRUE(user.password.empty());
    EXPECT_EQ(user.Get<std::int32_t>("type_player"), 1);
    const int avatar = user.Get<PlayerData>("playerData").avatarID;
    EXPECT_GE(avatar, 0);
    EXPECT_LT(avatar, avatars);
    // Checked in both directions: event rivals must carry the key, and a PvP ranking player must
    // not.
    EXPECT_EQ(user.game_info.contains("avatar_id"), withAvatarKey);
    if (withAvatarKey) {
        EXPECT_EQ(user.Get<std::int32_t>("avatar_id"), avatar);
    }
}

TEST_F(UserManagerTest, TenAndElevenRivalsFromAnEmptyStoreAreAllGenerated) {
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->avatarContainer = Vornic::ItemObjectContainerSO::Load("Items/AvatarContainer");
    // Stops the test here if the container did not load, since the next line dereferences it. Its
    // size is the exclusive upper bound for avatar ids: with 8 avatars, ids 0 to 7 pass.
    ASSERT_TRUE(data->avatarContainer);
    const int avatars = static_cast<int>(data->avatarContainer->container.size());
    UserManager* users = MakeManager();
    EXPECT_TRUE(users->listDataUser.empty());
    // The counts lie on both sides of the step at eleven, where the share of stored players
    // changes. With nothing stored, both must be filled by generation alone.
    for (int count : {10, 11}) {
        const UserManager::UserList rivals = users->GenUserInEventRace(count);
        ASSERT_EQ(rivals.size(), static_cast<std::size_t>(count));
        std::set<std::string> ids;
        for (const auto& rival : rivals) {
            ExpectGenerated(*rival, true, avatars);
            ids.insert(rival->player_uuid);
        }
        // The set drops duplicates, so equal sizes mean that no two rivals in this list share an
        // id. A new set is made for each count, so the two lists are not compared with each other.
        EXPECT_EQ(ids.size(), rivals.size());
    }
    EXPECT_EQ(users->GetListDataUserRandom(0).size(), 0u);
    ExpectGenerated(*users->GenUserRankingPvP(), false, avatars);
    // Nothing writes the stored list.
    EXPECT_FALSE(fs::exists(File(UserManager::FILE_LIST_DATA_USER)));
}

TEST_F(UserManagerTest, StoredPlayersOpenTheListAllOfThemBelowElevenAFifthFromEleven) {
    std::vector<DataUser> stored(20);
    // The "real_" prefix cannot occur on a generated id, which starts with "xyz_", so it tells the
    // two kinds apart later.
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i].player_uuid = "real_" + std::to_string(i);
    ASSERT_TRUE(master::SaveLoadUtil::SaveData(stored, UserManager::FILE_LIST_DATA_USER, false,
                                               master::TypeSave::Encryption));
    UserManager* users = MakeManager();
    ASSERT_EQ(users->listDataUser.size(), 20u);
    auto realCount = [](const UserManager::UserList& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& u) { return u->player_uuid.starts_with("real_"); });
    };
    // Five is below eleven and the 20 stored players are enough, so no rival needs to be
    // generated.
    const UserManager::UserList five = users->genUserEvent(5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(realCount(five), 5);
    // 30 rivals: 30 × 0.2 = 6 stored players first, 24 generated after them.
    const UserManager::UserList thirty = users->genUserEvent(30);
    ASSERT_EQ(thirty.size(), 30u);
    EXPECT_EQ(realCount(thirty), 6);
    // Six stored players in total and stored ones in the first six places together prove that
    // places 6 to 29 are all generated.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(thirty[i]->player_uuid.starts_with("real_"));
}

TEST_F(UserManagerTest, GeneratedNamesTakeTheirThreeForms) {
    // A fixed seed makes the 2000 names the same on each run, so the check that all forms turn up
    // cannot fail by chance.
    engine::Random::InitState(7);
    static const std::regex numbered("User#[0-9]{4,5}");
    std::set<int> forms;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = UserManager::getNewUserName();
        if (std::regex_match(name, numbered)) {
            forms.insert(0);
            continue;
        }
        // Takes the first listed name that the generated one starts with, which need not be the
        // longest match. For "Eli42" found through "Eli", the rest is "42", which counts as form
        // 2.
        auto given = std::find_if(Name::namesUser.begin(), Name::namesUser.end(),
                                  [&name](std::string_view n) { return name.starts_with(n); });
        ASSERT_NE(given, Name::namesUser.end()) << name;
        const std::string rest = name.substr(given->size());
        if (rest.empty()) {
            forms.insert(1);
        } else {
            // Some given names start with another one ("Eli", "Elias"): the
            // rest is then letters, else a number below 100.
            if (rest.find_first_not_of("0123456789") != std::string::npos) continue;
            EXPECT_LE(rest.size(), 2u) << name;
            forms.insert(2);
        }
    }
    EXPECT_EQ(forms, (std::set<int>{0, 1, 2}));
}

TEST_F(UserManagerTest, TheFlagListHoldsTheShownCodesInOrder) {
    const auto& c = Name::countries;
    EXPECT_EQ(c.size(), 251u);
    // Same size as the list, so no code appears twice.
    EXPECT_EQ(std::set<std::string_view>(c.begin(), c.end()).size(), 251u);
    for (std::string_view missing : {"al", "ar", "ax", "bt", "ss"})
        EXPECT_EQ(std::find(c.begin(), c.end(), missing), c.end()) << missing;
    // Gives a code's index, or the list's size, 251, when the code is absent. The neighbour checks
    // below therefore also fail if one of their two codes is missing.
    auto at = [&c](std::string_view code) { return std::find(c.begin(), c.end(), code) - c.begin(); };
    EXPECT_EQ(c.front(), "ad");
    EXPECT_EQ(c.back(), "zw");
    EXPECT_EQ(at("es-ct"), at("es") + 1);
    EXPECT_EQ(at("frech_flag"), at("fr") + 1);
    EXPECT_EQ(at("gb-eng"), at("gb") + 1);
    EXPECT_EQ(at("gb-wls"), at("gb") + 4);
    // With gb-eng at +1 and gb-wls at +4, this leaves exactly four entries between "gb" and "gd".
    EXPECT_EQ(at("gd"), at("gb") + 5);
    EXPECT_EQ(at("un"), at("um") + 1);
    EXPECT_EQ(at("us"), at("un") + 1);
    // Apart from the added entries the codes are in alphabetical order.
    std::vector<std::string_view> plain;
    for (std::string_view code : c)
        if (code.size() == 2 && code != "un") plain.push_back(code);
    EXPECT_TRUE(std::is_sorted(plain.begin(), plain.end()));
    // 251 entries less 244 leaves seven filtered out: "un" and six whose length is not two.
    EXPECT_EQ(plain.size(), 244u);
    EXPECT_EQ(std::set<std::string_view>(Name::namesUser.begin(), Name::namesUser.end()).size(), 200u);
    EXPECT_EQ(Name::namesChapter.size(), 124u);
}

TEST_F(UserManagerTest, TheGeneratedTopHundredIsRankedByLevelHighestFirst) {
    UserManager* users = MakeManager();
    const std::shared_ptr<DataRankingGlobal> ranking = users->GetFakeRankingGlobal();
    ASSERT_EQ(ranking->top_100.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        const DataUser& user = *ranking->top_100[i];
        // Ranks count from 1, so index 0 has rank 1 and index 99 has rank 100.
        EXPECT_EQ(user.rank, static_cast<int>(i + 1));
        EXPECT_GE(user.level, 6000);
        EXPECT_LE(user.level, 6999);
        if (i > 0) {
            // Equal levels may stand next to each other; only a rise from one place to the next
            // fails.
            EXPECT_GE(ranking->top_100[i - 1]->level, user.level);
        }
    }
}

TEST_F(UserManagerTest, AnEventsRivalsAreKeptInItsFileUntilTheEventCloses) {
    UserManager* users = MakeManager();
    UserManager::UserList first;
    // The list is read right after the call, so the callback has to run before GetUserInEvent
    // returns.
    users->GetUserInEvent("race_7", 12, [&first](const UserManager::UserList& list) { first = list; });
    ASSERT_EQ(first.size(), 12u);
    ASSERT_TRUE(fs::exists(File("event_user_race_7")));

    // The next launch reads the same rivals from the file.
    sandbox.Relaunch();
    // The pointer is replaced by the new launch's manager before it is used again, while the first
    // list stays in a local for the comparison.
    users = MakeManager();
    UserManager::UserList again;
    users->GetUserInEvent("race_7", 12, [&again](const UserManager::UserList& list) { again = list; });
    ASSERT_EQ(again.size(), 12u);
    // Compared place by place, so the order of the rivals must survive the file as well as their
    // ids.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(again[i]->player_uuid, first[i]->player_uuid);

    // A close of another event changes nothing; the close of this one
    // forgets its rivals and deletes the file.
    GameEvent::OnCloseEvent.Raise("race_8", 0, EEventName{}, EEventPosition{});
    EXPECT_TRUE(fs::exists(File("event_user_race_7")));
    EXPECT_EQ(users->dicDataUserEvent.size(), 1u);
    GameEvent::OnCloseEvent.Raise("race_7", 0, EEventName{}, EEventPosition{});
    EXPECT_FALSE(fs::exists(File("event_user_race_7")));
    EXPECT_TRUE(users->dicDataUserEvent.empty());

    UserManager::UserList saved{first[0]};
    // A null list must leave no file behind; the same id with a real list then writes one, so the
    // id itself was not the obstacle.
    users->SaveUserInEvent("race_9", nullptr);
    EXPECT_FALSE(fs::exists(File("event_user_race_9")));
    users->SaveUserInEvent("race_9", &saved);
    EXPECT_TRUE(fs::exists(File("event_user_race_9")));

    // A destroyed manager no longer hears closes.
    engine::Object::DestroyImmediate(users->gameObject());
    GameEvent::OnCloseEvent.Raise("race_9", 0, EEventName{}, EEventPosition{});
    EXPECT_TRUE(fs::exists(File("event_user_race_9")));
}

TEST_F(UserManagerTest, AnEventIdThatIsNoSafeFileNameIsKeptInMemoryOnly) {
    UserManager* users = MakeManager();
    const fs::path outside = sandbox.root() / "escaped";
    // A parent path, a separator, an embedded zero byte and an empty id. The length 3 is needed
    // because a string built from the bare literal would end at the zero byte and be just "x".
    for (const std::string& id : std::vector<std::string>{"../escaped", "a/b", std::string("x\0y", 3), ""}) {
        EXPECT_TRUE(UserManager::EventFileName(id).empty()) << id;
        std::size_t served = 0;
        // A refused file name must not cost the player the event: three rivals are still served.
        users->GetUserInEvent(id, 3, [&served](const UserManager::UserList& list) { served = list.size(); });
        EXPECT_EQ(served, 3u);
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(sandbox.root() / "event_user_.."));
    for (const auto& entry : fs::directory_iterator(sandbox.persistentPath()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("event_user_")) << entry.path();
    // Letters, digits, dash, dot and underscore pass unchanged behind the "event_user_" prefix.
    EXPECT_EQ(UserManager::EventFileName("race-1.v2_X"), "event_user_race-1.v2_X");
}

// Checks the wiring: the manager sits on a child of the game manager's object, is found through
// it, and can generate a player there.
TEST_F(UserManagerTest, TheGameManagerFindsItInTheGameScene) {
    GameScene::Game game = GameScene::BuildGame();
    UserManager* users = game.game->GetManagerComponent<UserManager>();
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->GetName(), "UserManager");
    EXPECT_EQ(users->gameObject()->parent(), game.game->gameObject());
    EXPECT_EQ(users->GenUserInPvP()->Get<PlayerData>("playerData").avatarID >= 0, true);
}

} // namespace
