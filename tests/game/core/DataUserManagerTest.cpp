/*
 * Checks the identity record that DataUserManager keeps in memory and saves encrypted: what the
 * first run creates, which setters save at once, which values stay out of the file or the log, and
 * how server data and a profile from the same file are handled. The manager is reached through
 * DataManager, so asking for it builds both, and UserFile() then shows what reached the disk.
 * Listening for server data begins at the component's start, so those tests step the engine first.
 * The last tests run a coroutine self-test, which needs frames and a real thread to finish.
 */
#include "core/DataUserManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/DataManagerFixture.h"
#include "core/GameEvent.h"
#include "core/SaveFileMigration.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "engine/core/Log.h"
#include "online/DataUser.h"
#include "online/UserData.h"

using master::DataUserManager;
using master::SaveFileMigration;
using master::SaveFiles;
using master::SaveLoadUtil;
using master::TypeSave;

namespace {

// What the file holds right now, read past the cached stream.
std::shared_ptr<DataUser> UserFile() {
    return SaveLoadUtil::LoadData<DataUser>(SaveFiles::kDataUser, false, TypeSave::Encryption);
}

} // namespace

class DataUserManagerTest : public DataManagerTest {
protected:
    // Builds the manager when there is none. The reference is stale after Relaunch(), so tests
    // that relaunch call this again instead of keeping it.
    DataUserManager& Users() { return *Data().DataUserManager; }
};

TEST_F(DataUserManagerTest, FirstRunCreatesTheRecordWithThePlayerRecordInside) {
    Data();
    const auto file = UserFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->player_uuid.starts_with("android_"));
    // A UUID in its usual text form has 36 characters, 32 hex digits and 4 hyphens, which follow
    // the prefix.
    EXPECT_EQ(file->player_uuid.size(), std::string("android_").size() + 36);
    EXPECT_EQ(file->platform, "ANDROID");
    EXPECT_TRUE(file->name.starts_with("User#"));
    ASSERT_TRUE(file->game_info.contains("playerData"));
    // The player record is nested in game_info, so saving the identity also has to pick up the
    // current inventory.
    EXPECT_EQ(file->game_info["playerData"]["avatarID"], Data().userData->avatarID);

    // Later saves carry the record's current content.
    Data().ModifyItemData(ItemData(ItemType::Rope, 5));
    Users().SaveDataUser();
    EXPECT_EQ(UserFile()->game_info["playerData"]["inventory"].size(), 1u);
}

// The level, install-day and login setters touch memory alone. SetRankingGlobal saves, and because
// the whole record is written, it takes their pending changes along.
TEST_F(DataUserManagerTest, CountersChangeMemoryUntilTheNextSave) {
    Data();
    // Gives the file a known state, so the checks below show that the setters have not written to
    // it.
    Users().SaveDataUser();
    Users().SetLevel(12);
    Users().SetDayInstall(3);
    Users().AddDayLogin(1);
    Users().AddSectionLogin(2);
    EXPECT_EQ(UserFile()->level, 1);
    EXPECT_EQ(UserFile()->day_login, 0);
    EXPECT_EQ(Users().DayInstall(), 3);

    Users().SetRankingGlobal(40);
    const auto file = UserFile();
    EXPECT_EQ(file->rank, 40);
    EXPECT_EQ(file->level, 12);
    EXPECT_EQ(file->day_install, 3);
    EXPECT_EQ(file->section_login, 2);

    Relaunch();
    EXPECT_EQ(Users().SectionLogin(), 2);
    // The 12 was set on this record alone. After loading, the level is that of DataManager, still
    // 1, whatever the file says.
    EXPECT_EQ(Users().dataUser->level, 1); // the player's level again
}

// The password is present in the live record once a request is prepared, but saving leaves it out
// and loading clears it.
TEST_F(DataUserManagerTest, ServerPasswordIsHandedOverButNeverSaved) {
    Data();
    const auto request = Users().GetDataUserToRequestServer();
    EXPECT_EQ(request->password, DataUserManager::PASSWORD);
    Users().ChangeUserName("Knotter");

    const auto file = UserFile();
    EXPECT_EQ(file->name, "Knotter");
    EXPECT_TRUE(file->password.empty());
    EXPECT_EQ(Users().dataUser->password, DataUserManager::PASSWORD); // the live record keeps it

    // A file of an earlier build that holds a password loses it on load.
    DataUser old = *file;
    old.password = "written-by-an-old-build";
    // Overwrites the file before the relaunch, so the next Users() call has to load the record
    // with the old password in it.
    ASSERT_TRUE(SaveLoadUtil::SaveData(old, SaveFiles::kDataUser, true, TypeSave::Encryption));
    Relaunch();
    EXPECT_TRUE(Users().dataUser->password.empty());
    EXPECT_EQ(Users().dataUser->name, "Knotter");
}

TEST_F(DataUserManagerTest, AccessTokenIsSavedButNeverLogged) {
    // Starts before the manager is built, so lines from creation, saving, reloading and the
    // request are captured as well.
    engine::LogCapture log;
    Data();
    Users().SetAccessToken("secret-token-8812", true);
    Relaunch();
    EXPECT_EQ(Users().dataUser->access_token, "secret-token-8812");
    Users().GetDataUserToRequestServer();
    EXPECT_FALSE(log.Contains("secret-token-8812"));
    EXPECT_FALSE(log.Contains(DataUserManager::PASSWORD));
}

TEST_F(DataUserManagerTest, ServerDataReplacesTheIdentityAndResetsTheRest) {
    Data();
    engine_.Step(); // listens from its start on
    Users().SetRankingGlobal(9);
    auto server = std::make_shared<DataUser>();
    server->player_uuid = "android_server";
    server->name = "FromServer";
    server->rank = 77;
    server->section_login = 5;
    GameEvent::OnReceivedDataToServer.Raise(server);
    EXPECT_EQ(Users().dataUser->player_uuid, "android_server");
    EXPECT_EQ(Users().dataUser->section_login, 5);
    // Neither the local 9 nor the server's 77: the rank is not taken over and goes back to its
    // default.
    EXPECT_EQ(Users().dataUser->rank, 0);
    EXPECT_EQ(UserFile()->name, "FromServer");

    Relaunch();
    GameEvent::OnReceivedDataToServer.Raise(server); // nobody listens any more
    EXPECT_EQ(UserFile()->name, "FromServer");
}

TEST_F(DataUserManagerTest, SocialIdsAndThePvPBoostersAreSavedAtOnce) {
    Data();
    Users().SetSocialInfor("social-81");
    auto file = UserFile();
    EXPECT_EQ(file->socialId, "social-81");
    EXPECT_EQ(file->googleId, "social-81") << "the social login is the Google one";
    EXPECT_EQ(file->social_id, "") << "the server's own social id is another member";

    // Changes googleId alone, whereas the social login above sets both ids.
    Users().SetGoogleId("google-9");
    file = UserFile();
    EXPECT_EQ(file->googleId, "google-9");
    EXPECT_EQ(file->socialId, "social-81");

    Users().SetBoosterUseInPvP({2, 0, 3});
    file = UserFile();
    // The braces build a JSON array, so the amounts are compared as a list, in order.
    EXPECT_EQ(file->game_info[DataUserManager::kKeyBoosterUsePvP], nlohmann::ordered_json({2, 0, 3}));
    ASSERT_TRUE(file->game_info.contains(DataUserManager::kKeyPlayerData)) << "the player record stays beside it";
    // An empty list is saved as an empty array: the key stays and the old amounts are gone.
    Users().SetBoosterUseInPvP({});
    EXPECT_EQ(UserFile()->game_info[DataUserManager::kKeyBoosterUsePvP], nlohmann::ordered_json::array());

    Relaunch();
    EXPECT_EQ(Users().dataUser->googleId, "google-9");
    EXPECT_EQ(Users().dataUser->socialId, "social-81");
}

TEST_F(DataUserManagerTest, ServerDataIsHeardOnlyWhileRegisteredAndOnlyOnce) {
    Data();
    engine_.Step(); // registered at its start
    ASSERT_TRUE(Users().hasRegisterEvent);
    Users().RegisterEvent(); // a second registration adds no second listener
    auto server = std::make_shared<DataUser>();
    server->name = "Heard";
    // Taken after the repeated registration. The later counts are relative to it, so other
    // listeners of the same event do not matter.
    const std::size_t listeners = GameEvent::OnReceivedDataToServer.SubscriberCount();
    Users().RegisterEvent();
    EXPECT_EQ(GameEvent::OnReceivedDataToServer.SubscriberCount(), listeners);
    GameEvent::OnReceivedDataToServer.Raise(server);
    EXPECT_EQ(UserFile()->name, "Heard");

    Users().RemoveEvent();
    EXPECT_FALSE(Users().hasRegisterEvent);
    // Exactly one listener is gone, which also shows that the repeated registrations above had
    // added none.
    EXPECT_EQ(GameEvent::OnReceivedDataToServer.SubscriberCount(), listeners - 1);
    Users().RemoveEvent(); // nothing more to remove
    EXPECT_EQ(GameEvent::OnReceivedDataToServer.SubscriberCount(), listeners - 1);
    // The shared object gets a new name before it is raised again, so a handler that still
    // listened would show up as a changed file.
    server->name = "Unheard";
    GameEvent::OnReceivedDataToServer.Raise(server);
    EXPECT_EQ(UserFile()->name, "Heard");

    // Registering again after a removal works: the same raise now reaches the file.
    Users().RegisterEvent();
    GameEvent::OnReceivedDataToServer.Raise(server);
    EXPECT_EQ(UserFile()->name, "Unheard");
}

// The profile record used to share "data_user.ssv"; it now has a file of its
// own, filled once from the shared file, so neither save destroys the other's
// members.
TEST_F(DataUserManagerTest, ProfileMovesToItsOwnFileAndTheTwoSavesStayApart) {
    // Recreates the old state, a profile stored in the file that the identity record also uses.
    UserData oldProfile;
    oldProfile.player_uuid = "android_profile";
    oldProfile.name = "Profiled";
    oldProfile.frameId = 6;
    oldProfile.countryCode = "FR";
    ASSERT_TRUE(SaveLoadUtil::SaveData(oldProfile, SaveFiles::kDataUser, true, TypeSave::Encryption));

    // There is no profile file yet, so the shared file is read and the result is saved under the
    // profile's own name.
    auto profile = SaveFileMigration::LoadOrMigrate<UserData>(SaveFiles::kUserProfile, SaveFiles::kDataUser, true,
                                                              TypeSave::Encryption);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->frameId, 6);
    EXPECT_TRUE(std::filesystem::exists(SaveLoadUtil::GetWritablePath(SaveFiles::kUserProfile)));

    // The identity record reads the shared members of the old file and saves
    // over it without touching the profile's file.
    Data();
    EXPECT_EQ(Users().dataUser->player_uuid, "android_profile");
    Users().ChangeUserName("Renamed");

    // The profile saves its own file; the identity file keeps its name.
    profile->nameId = 3;
    ASSERT_TRUE(SaveLoadUtil::SaveData(profile, SaveFiles::kUserProfile, true, TypeSave::Encryption));
    EXPECT_EQ(UserFile()->name, "Renamed");

    // The profile file exists now and takes precedence; reading the shared one would give
    // "Renamed".
    auto again = SaveFileMigration::LoadOrMigrate<UserData>(SaveFiles::kUserProfile, SaveFiles::kDataUser, false,
                                                            TypeSave::Encryption);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "Profiled"); // not read again from the shared file
    EXPECT_EQ(again->frameId, 6);
    EXPECT_EQ(again->nameId, 3);
    EXPECT_EQ(again->countryCode, "FR");
}

// Data() is not called here, because building the manager creates the shared file and would give
// the migration something to read. With neither file present the result is null.
TEST_F(DataUserManagerTest, NoFilesGiveNoProfile) {
    EXPECT_FALSE(SaveFileMigration::LoadOrMigrate<UserData>(SaveFiles::kUserProfile, SaveFiles::kDataUser, true,
                                                            TypeSave::Encryption));
}

namespace {

// The log lines in the order written, from any thread; read under the same lock.
class LockedLog {
public:
    // Members are built in declaration order and sink_ comes last, so the mutex and the list exist
    // before the callback can run, even on another thread. The callback holds `this`, so a copy
    // would share a sink that writes to the first object; copying is deleted for that reason.
    LockedLog()
        : sink_(engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
              std::lock_guard<std::mutex> lock(mutex_);
              // Copies the text, since a view does not keep the characters alive after the
              // callback.
              lines_.emplace_back(text);
          })) {}
    // The sink points at this object and has to be gone before the members are destroyed.
    ~LockedLog() { engine::Log::RemoveSink(sink_); }
    LockedLog(const LockedLog&) = delete;
    LockedLog& operator=(const LockedLog&) = delete;

    // Where a fragment first appears; -1 when it does not.
    int LineOf(const std::string& fragment) const {
        // A worker thread may still append while the test searches.
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int sink_;
};

} // namespace

// check() starts the routines in `test` and logs its final line once the slowest has ended. Order
// is proved by positions in the log, not by clock time.
TEST_F(DataUserManagerTest, TheSelfTestWaitsForEverySubscriberBeforeItFinishes) {
    DataUserManager& users = Users();
    std::vector<std::shared_ptr<DataUser>> handed;
    users.test.push_back(&DataUserManager::processA);
    users.test.push_back(nullptr);  // an empty slot is skipped
    users.test.push_back(&DataUserManager::processB);
    // The record comes in by value, so the coroutine frame holds its own share of it. With
    // co_return and no wait, the routine ends in its first run.
    users.test.push_back([&handed](std::shared_ptr<DataUser> user) -> engine::Routine {
        handed.push_back(user);
        co_return;
    });
    LockedLog log;
    users.check();
    // Holds before any frame has run: check() carries the routines to their first wait, or to
    // their end, before it returns.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], users.dataUser) << "every subscriber gets the live record";
    EXPECT_GE(log.LineOf("EventSynchData Start processB"), 0) << "the subscribers run side by side";

    // 100 frames of 1/60 s make about 1.67 s, short of the two seconds; the 30 frames further down
    // bring it to about 2.17 s.
    engine_.RunFrames(100, 1.0f / 60.0f);
    EXPECT_EQ(log.LineOf("EventSynchData Finish processB"), -1) << "processB waits two seconds";
    EXPECT_EQ(log.LineOf("EventSynchData Finish All"), -1) << "nor does the check end before it";
    engine_.RunFrames(30, 1.0f / 60.0f);
    const int finishB = log.LineOf("EventSynchData Finish processB");
    ASSERT_GE(finishB, 0);
    // processA's worker is a real thread: the check ends once it has, at the
    // first frame after.
    engine_.RunUntil([&log] { return log.LineOf("EventSynchData Finish All") >= 0; }, 100000, 1.0f / 60.0f);
    // The wait above is bounded by a frame count, so a check that does not end gives -1 here and
    // fails the comparison instead of hanging.
    const int all = log.LineOf("EventSynchData Finish All");
    EXPECT_GT(all, finishB);
    EXPECT_GT(all, log.LineOf("EventSynchData Finish processA"));
    // A missing line gives -1, which would pass the comparison above. Lying after the start line,
    // which itself must be at 0 or later, rules that out.
    EXPECT_GT(log.LineOf("EventSynchData Finish processA"), log.LineOf("EventSynchData Start processA"));
    EXPECT_GE(log.LineOf("EventSynchData Start processA"), 0);
}

TEST_F(DataUserManagerTest, TheSelfTestWithoutSubscribersFinishesAtOnceAndStopsWithItsComponent) {
    DataUserManager& users = Users();
    {
        // Has its own scope because the second capture must start empty: it asserts that this same
        // text is absent.
        engine::LogCapture log;
        users.check();
        EXPECT_TRUE(log.Contains("EventSynchData Finish All"));
    }
    users.test.push_back(&DataUserManager::processB);
    engine::LogCapture log;
    users.check();
    // Deactivating the object stops its coroutines. The start line is already logged by then, as
    // check() writes it before returning.
    users.gameObject()->SetActive(false);
    // 150 frames make 2.5 s, past the two seconds processB waits, so a routine that survived would
    // have logged its end.
    engine_.RunFrames(150, 1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("EventSynchData Start processB"));
    EXPECT_FALSE(log.Contains("EventSynchData Finish processB")) << "its waits end with the component";
    EXPECT_FALSE(log.Contains("EventSynchData Finish All"));
}
