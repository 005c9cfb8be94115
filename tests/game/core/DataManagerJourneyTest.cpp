// The journey background images the data manager loads for the main menu, and
// its reaction to the login on the game server.

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/DataManagerFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "events/JourneyManager.h"
#include "online/SocketHub.h"

namespace {

using EventJourney::DataBGJourneySO;
using EventJourney::DataBGJourneyVisual;
using EventJourney::JourneyManager;

// Gives each test a store of three background files and checks at the end that no Addressables
// handle has leaked. Tests load through Data() and may leave handles in the manager's table, since
// TearDown releases them.
class DataManagerJourneyTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        store_ = sandbox.root() / "store";
        std::filesystem::create_directories(store_ / "journey");
        // The files hold only the text png. The tests look at sprite names and handle states,
        // never at pixels. Table keys leave out the extension: journey/bg_0 stands for
        // journey/bg_0.png.
        for (const char* file : {"bg_0.png", "bg_1.png", "bg_2.png"}) std::ofstream(store_ / "journey" / file) << "png";
        engine::Addressables::SetRemotePath(store_.string());
        // The count is a baseline, not assumed to be zero, so handles already open elsewhere do
        // not upset the comparison.
        baseHandles_ = engine::Addressables::LiveHandleCount();
    }
    void TearDown() override {
        // The release has to come before the count, and both before the base TearDown. A test that
        // never called Data() has no manager here, hence the null check.
        if (data_) data_->ReleaseAllBGJourneyHandles();
        EXPECT_EQ(engine::Addressables::LiveHandleCount(), baseHandles_);
        DataManagerTest::TearDown();
    }

    // A journey manager in the scene whose table names the given keys.
    void Table(std::initializer_list<const char*> keys) {
        auto table = std::make_shared<DataBGJourneySO>();
        // The position in this list becomes the key in handlesBGJourney, so the order of the
        // arguments matters.
        for (const char* key : keys) table->SpritesBG.push_back({"place", engine::AssetReference(key), "des"});
        JourneyManager::Instance()->_dataBGJourneySO = table;
    }

    std::filesystem::path store_;
    std::size_t baseHandles_ = 0;
};

} // namespace

TEST_F(DataManagerJourneyTest, LoadsEveryBackgroundByPositionThenTellsTheJourneyOnce) {
    Table({"journey/bg_0", "journey/bg_1", "journey/bg_2"});
    int done = 0;
    bool allLoadedWhenTold = false;
    // The callback looks at the handles at the moment it is told. Checking them after the steps
    // would not show whether the event was raised too early.
    const engine::EventToken token = JourneyManager::OnLoadDoneAddress.Subscribe([&] {
        ++done;
        allLoadedWhenTold = true;
        for (const auto& [index, handle] : Data().handlesBGJourney) allLoadedWhenTold &= handle.IsDone();
    });
    Data().StartCoroutine(Data().LoadAllBackGroudJourneyAsync());
    // The handles are in the table as soon as the loads start.
    ASSERT_EQ(Data().handlesBGJourney.size(), 3u);
    EXPECT_EQ(done, 0);
    // The engine steps carry the coroutine on. Five leave room to finish and also show that the
    // event does not fire a second time in later frames.
    for (int i = 0; i < 5; ++i) engine_.Step();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(allLoadedWhenTold);
    for (int k = 0; k < 3; ++k) {
        const engine::Sprite* sprite = Data().handlesBGJourney.at(k).Asset<engine::Sprite>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, "bg_" + std::to_string(k));
    }
    // The event is static and outlives the test, while the callback refers to local variables, so
    // it must be unsubscribed before they go.
    JourneyManager::OnLoadDoneAddress.Unsubscribe(token);
}

TEST_F(DataManagerJourneyTest, AMissingImageStillEndsTheLoadAndWithoutListenersNothingIsRaised) {
    Table({"journey/bg_0", "journey/none"});
    int done = 0;
    const engine::EventToken token = JourneyManager::OnLoadDoneAddress.Subscribe([&] { ++done; });
    engine::LogCapture log;
    Data().StartCoroutine(Data().LoadAllBackGroudJourneyAsync());
    for (int i = 0; i < 5; ++i) engine_.Step();
    EXPECT_EQ(done, 1);
    EXPECT_NE(Data().handlesBGJourney.at(0).Asset<engine::Sprite>(), nullptr);
    // A failed load keeps its handle at its own index, so the positions of the other backgrounds
    // do not shift.
    EXPECT_EQ(Data().handlesBGJourney.at(1).Status(), engine::AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains("journey/none"));
    JourneyManager::OnLoadDoneAddress.Unsubscribe(token);

    // No listener: the routine still runs to its end.
    Data().StartCoroutine(Data().LoadAllBackGroudJourneyAsync());
    for (int i = 0; i < 5; ++i) engine_.Step();
    EXPECT_EQ(done, 1);
}

TEST_F(DataManagerJourneyTest, NoTableLogsAndLoadsNothing) {
    // The journey manager exists but has no table, which must end in a log line and an empty
    // handle map.
    JourneyManager::Instance()->_dataBGJourneySO.reset();
    engine::LogCapture log;
    Data().StartCoroutine(Data().LoadAllBackGroudJourneyAsync());
    for (int i = 0; i < 3; ++i) engine_.Step();
    EXPECT_TRUE(Data().handlesBGJourney.empty());
    EXPECT_TRUE(log.Contains("no background table"));
}

TEST_F(DataManagerJourneyTest, AReloadGivesTheEarlierImagesBackAndReleaseEmptiesTheTable) {
    Table({"journey/bg_0", "journey/bg_1"});
    Data().StartCoroutine(Data().LoadAllBackGroudJourneyAsync());
    for (int i = 0; i < 3; ++i) engine_.Step();
    // This copy of the handle outlives the map entry that the reload replaces, so its validity
    // shows whether the first load was released.
    const engine::AddressablesHandle first = Data().handlesBGJourney.at(0);
    Data().StartCoroutine(Data().LoadAllBackGroudJourneyAsync());
    for (int i = 0; i < 3; ++i) engine_.Step();
    EXPECT_FALSE(first.IsValid());
    // Two loads of two images leave two live handles above the baseline; four would mean that the
    // reload dropped the old ones without releasing them.
    EXPECT_EQ(engine::Addressables::LiveHandleCount(), baseHandles_ + 2);

    // A handle released elsewhere is skipped without a line.
    engine::Addressables::Release(Data().handlesBGJourney.at(1));
    engine::LogCapture log;
    Data().ReleaseAllBGJourneyHandles();
    EXPECT_TRUE(Data().handlesBGJourney.empty());
    EXPECT_EQ(engine::Addressables::LiveHandleCount(), baseHandles_);
    EXPECT_TRUE(log.Contains("Realse rope: 0"));
    EXPECT_FALSE(log.Contains("Realse rope: 1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DataManagerJourneyTest, TheFirstLoginOnTheGameServerIsActedOnOnce) {
    // The manager has to exist before the login changes, because its subscription is what turns
    // the flag on.
    Data();
    EXPECT_FALSE(DataManager::PushNewDataOnStart);
    SocketHub::IsLoggedGame.Set(true);
    EXPECT_TRUE(DataManager::PushNewDataOnStart);
    // Later logins do nothing more; the flag only ever turns on.
    SocketHub::IsLoggedGame.Set(false);
    EXPECT_TRUE(DataManager::PushNewDataOnStart);
    DataManager::PushNewDataOnStart = false;
    SocketHub::IsLoggedGame.Set(true);  // a later login acts again only when the flag was cleared
    EXPECT_TRUE(DataManager::PushNewDataOnStart);

    // Relaunch drops the manager, and the count falls by exactly one: its own subscription goes
    // and the other listeners stay.
    const std::size_t listeners = SocketHub::IsLoggedGame.SubscriberCount();
    Relaunch();
    EXPECT_EQ(SocketHub::IsLoggedGame.SubscriberCount(), listeners - 1);
}

TEST_F(DataManagerJourneyTest, ALoginBeforeCreationIsActedOnAtCreation) {
    // The login is already true before the manager exists, so no later change will announce it.
    // The manager has to read the current value when it is created, not only wait for the event.
    SocketHub::IsLoggedGame.SetSilently(true);
    Data();
    EXPECT_TRUE(DataManager::PushNewDataOnStart);
}
