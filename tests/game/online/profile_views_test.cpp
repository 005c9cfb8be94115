// The avatar and name views: binding to a player uuid in their registries,
// looks pushed to every view of a player, the frame and the name style
// shown (plain text for style 0), avatar 9999 as the picture at the
// player's address, and the registries emptied when a level starts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "core/ItemObjectContainerSO.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/UiBuilder.h"
#include "online/UserAvatarUI.h"
#include "online/UserAvatarUIManager.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "online/UserNameUI.h"
#include "online/UserNameUIManager.h"
#include "tests/game/ui/UiGameFixture.h"
#include "tests/support/PngFile.h"
#include "tests/support/RecordingHttpsServer.h"

namespace {

namespace ui = engine::ui;

// The avatar and name registries and the map of remembered looks are static and would carry over
// from one test to the next, so SetUp empties them before it builds the profile manager.
class ProfileViewsTest : public UiGameTest {
protected:
    void SetUp() override {
        UserAvatarUIManager::ClearAllUserAvatar();
        UserNameUIManager::ClearAllUserName();
        UserDataManager::loadedUserAvatarByUUID.clear();
        avatars = Vornic::ItemObjectContainerSO::Load("Items/AvatarContainer");
        engine::GameObject* holder = engine::GameObject::Create("UserDataManager");
        // The holder stays inactive until the manager has its tables, so the manager is never
        // active without them.
        holder->SetActive(false);
        profile = holder->AddComponent<UserDataManager>();
        profile->UseBuiltInTables(avatars.get());
        holder->SetActive(true);
    }
    // Makes a view on a node of its own, which serves as the picture and as the frame holder. No
    // uuid is bound until the test calls Register or Initialize.
    UserAvatarUI* Avatar(const char* name) {
        ui::Node node = ui::Node(canvas, name).Rect({0.5f, 0.5f}, {120.0f, 120.0f}).Image();
        auto* view = node.go()->AddComponent<UserAvatarUI>();
        view->imgAvatar = node.image();
        view->frameHolder = node.go()->transform();
        return view;
    }
    // The plain text sits on a child node, so it can be switched off while the view itself stays
    // active. Its size, 28, is what a styled text is later compared with.
    UserNameUI* Name(const char* name) {
        ui::Node node = ui::Node(canvas, name).Rect({0.5f, 0.5f}, {300.0f, 60.0f});
        auto* view = node.go()->AddComponent<UserNameUI>();
        view->defaultNameText = ui::Node(node, "Plain").Stretch().Text("", 28).text();
        return view;
    }
    // Gives 0 for a uuid without a list, because the registry returns null there. Tests that must
    // tell a missing list from an empty one ask the registry directly.
    static std::size_t Views(const std::string& uuid) {
        const auto* list = UserAvatarUIManager::GetUserAvatarList(uuid);
        return list ? list->size() : 0;
    }

    // UseBuiltInTables is given a raw pointer, so the fixture holds the container for the whole
    // test.
    std::shared_ptr<Vornic::ItemObjectContainerSO> avatars;
    UserDataManager* profile = nullptr;
};

TEST_F(ProfileViewsTest, ARegistryKeepsOneEntryPerViewAndDropsAnEmptyUuid) {
    UserAvatarUI* view = Avatar("A");
    view->Register("p1");
    view->Register("p1");
    EXPECT_EQ(Views("p1"), 1u);
    // Binding to p2 also takes the view out of p1. It was the only view there, so the whole list
    // goes and the registry returns null.
    view->Register("p2");
    EXPECT_EQ(Views("p1"), 0u);
    EXPECT_EQ(UserAvatarUIManager::GetUserAvatarList("p1"), nullptr);
    EXPECT_EQ(Views("p2"), 1u);
    view->Remove();
    EXPECT_EQ(UserAvatarUIManager::GetUserAvatarList("p2"), nullptr);

    UserNameUI* name = Name("N");
    name->Register("p3");
    name->Register("p3");
    ASSERT_NE(UserNameUIManager::GetUserNameList("p3"), nullptr);
    EXPECT_EQ(UserNameUIManager::GetUserNameList("p3")->size(), 1u);
    name->Remove();
    EXPECT_EQ(UserNameUIManager::GetUserNameList("p3"), nullptr);
}

TEST_F(ProfileViewsTest, TheFrameIsMadeOnceForAnIdAndTheLookReachesEveryViewOfThePlayer) {
    UserAvatarUI* first = Avatar("First");
    UserAvatarUI* second = Avatar("Second");
    UserData player;
    player.playerUUID = "p1";
    player.avatarId = 1;
    player.frameId = 2;
    // SetUp cleared the remembered looks, so both views take avatar 1 and frame 2 from the record
    // itself.
    first->Initialize(player, false, false);
    second->Initialize(player, false, false);
    ASSERT_NE(first->currentFrame.get(), nullptr);
    engine::GameObject* frame = first->currentFrame.get();
    first->InitFrame(2);
    EXPECT_EQ(first->currentFrame.get(), frame) << "the same frame keeps its visual";
    EXPECT_EQ(first->imgAvatar->sprite().name, profile->GetAvatar(1).name);

    // A new look of p1, pushed with the update flag, reaches both views and is remembered.
    player.avatarId = 2;
    player.frameId = 1;
    // The change comes in through a third view, so the first two can get it only by way of the
    // registry under p1.
    UserAvatarUI* changer = Avatar("Changer");
    changer->Initialize(player, false, true);
    Frames(1);
    for (UserAvatarUI* view : {first, second}) {
        EXPECT_EQ(view->frameId, 1);
        EXPECT_EQ(view->imgAvatar->sprite().name, profile->GetAvatar(2).name);
    }
    ASSERT_EQ(UserDataManager::loadedUserAvatarByUUID.count("p1"), 1u);
    EXPECT_EQ(UserDataManager::loadedUserAvatarByUUID["p1"].avatarId, 2);
    // A later view of p1 shows the remembered look.
    UserData stale = player;
    // Avatar 0 differs from the remembered 2, so showing 2 proves that the remembered look wins
    // over the record passed in.
    stale.avatarId = 0;
    UserAvatarUI* later = Avatar("Later");
    later->Initialize(stale, false, false);
    EXPECT_EQ(later->imgAvatar->sprite().name, profile->GetAvatar(2).name);

    // A level start empties the registries and the remembered looks.
    GameEvent::OnStartLevel.Raise(1, 0, EGameMode::Classic);
    // None of the four views of p1 has called Remove, so the missing list is the event's doing.
    EXPECT_EQ(UserAvatarUIManager::GetUserAvatarList("p1"), nullptr);
    EXPECT_TRUE(UserDataManager::loadedUserAvatarByUUID.empty());
}

TEST_F(ProfileViewsTest, NameStylesReplaceEachOtherAndStyleZeroIsThePlainText) {
    UserNameUI* view = Name("Name");
    view->InitName(2, "<b>Ann</b>");
    engine::Text* two = view->currentText.get();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->text(), "<b>Ann</b>");
    EXPECT_FALSE(two->supportRichText()) << "names are shown as typed";
    EXPECT_FALSE(view->defaultNameText->gameObject()->activeSelf());
    EXPECT_EQ(two->fontSize(), 28) << "the styled text takes the plain text's settings";

    view->InitName(3, "Ann");
    Frames(1);
    engine::Text* three = view->currentText.get();
    ASSERT_NE(three, nullptr);
    // The replaced text may be gone once a frame has passed, so two serves here as an address only
    // and must not be read.
    EXPECT_NE(three, two);
    EXPECT_EQ(view->currentNameId, 3);
    EXPECT_EQ(three->gameObject()->name(), "NameStyle3");

    // Style 0 makes no text of its own and leaves currentText null. Code that needs the text on
    // show has to ask CurrentText(), which falls back to the plain one.
    view->InitName(0, "Ann");
    Frames(1);
    EXPECT_EQ(view->currentText.get(), nullptr);
    EXPECT_EQ(view->currentNameId, 0);
    EXPECT_TRUE(view->defaultNameText->gameObject()->activeSelf());
    EXPECT_EQ(view->CurrentText(), view->defaultNameText.get());
    EXPECT_EQ(view->defaultNameText->text(), "Ann");
}

TEST_F(ProfileViewsTest, Avatar9999IsThePictureAtThePlayersAddress) {
    testnet::RecordingHttpsServer server;
    server.AnswerText("GET", "/face.png", testnet::PngFile(16, 16));
    server.Start();
    // The default client settings are shared, so the old ones are kept for the last step. The
    // change has to come before a view asks for its picture.
    const engine::HttpClientSettings previous = testnet::TrustByDefault(server);
    UserAvatarUI* view = Avatar("Other");
    // The download ends in some later frame, so the engine is stepped until a texture appears.
    view->Initialize(UserDataManager::kAvatarUrlId, 0, server.Url("/face.png"), "friend", false);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return view->imgAvatar->sprite().texture != nullptr; }));
    // The sprite carries its address as its name, while the manager caches it under the player's
    // uuid.
    EXPECT_EQ(view->GetAvatarSprite().name, server.Url("/face.png"));
    EXPECT_TRUE(profile->GetCacheAvatar("friend").has_value());

    // A picture that cannot be had shows the default picture.
    UserAvatarUI* missing = Avatar("Missing");
    // Blanking the picture first means the wait below can end only when a new sprite has been set.
    // The server has no answer for /gone.png, so that sprite is the default one.
    missing->imgAvatar->set_sprite(engine::Sprite{});
    missing->Initialize(UserDataManager::kAvatarUrlId, 0, server.Url("/gone.png"), "nobody", false);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return !missing->imgAvatar->sprite().IsEmpty(); }));
    EXPECT_EQ(missing->GetAvatarSprite().name, profile->avatarSO.defaultAvatar.name);
    server.Stop();
    engine::HttpClient::SetDefaultSettings(previous);
}

} // namespace
