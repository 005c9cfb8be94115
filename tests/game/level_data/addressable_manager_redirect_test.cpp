// Pointing the remote catalogue at the configured location at start-up, and
// refusing locations that are not https from an allowed host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/level_data/addressable_manager_world.h"

using namespace addrtest;
using engine::Addressables;
using engine::PlayerPrefs;

namespace {

// Copied from an inline constant of the included header, which is defined earlier in this
// translation unit and so is initialised first. It lives for the whole program, so a case table
// may keep its c_str().
const std::string kDefault = kAssetServer;

// The id a location of the built-in catalogue is loaded from.
std::string Mapped(const std::string& id) { return Addressables::TransformInternalId({id, "key"}); }

// Adds no members; it gives these tests a suite name of their own. The redirect is worked out when
// the manager is created, so a test sets the configured and the stored location first, calls
// MakeManager, and then looks at the mapping.
class AddressableRedirectTest : public AddressableWorld {};

} // namespace

TEST_F(AddressableRedirectTest, ConfiguredLocationReplacesTheStoredPrefix) {
    struct Case {
        const char* name;
        const char* configured;
        const char* storedBefore;  // nullptr: never stored
        const char* storedAfter;   // nullptr: still unset
        // The id of the built-in location's "/bundles/a.bundle" after start-up.
        std::string loadedFrom;
    };
    const std::string file = "/bundles/a.bundle";
    // Each row is one start of the game. A configured location that differs from the built-in one
    // is stored and redirects the ids. With nothing configured the stored value stays but has no
    // effect, and configuring the built-in location itself stores nothing.
    const Case cases[] = {
        {"first start with a new location", "https://assets.ropegame.example/v2", nullptr,
         "https://assets.ropegame.example/v2", "https://assets.ropegame.example/v2" + file},
        // Every start keeps the redirect, not only the one where it changed.
        {"a later start, location unchanged", "https://assets.ropegame.example/v2",
         "https://assets.ropegame.example/v2", "https://assets.ropegame.example/v2",
         "https://assets.ropegame.example/v2" + file},
        {"the location changes again", "https://assets.ropegame.example/v3", "https://assets.ropegame.example/v2",
         "https://assets.ropegame.example/v3", "https://assets.ropegame.example/v3" + file},
        {"no configured location", "", "https://assets.ropegame.example/v2", "https://assets.ropegame.example/v2",
         kDefault + file},
        {"nothing configured, nothing stored", "", nullptr, nullptr, kDefault + file},
        {"the built-in location itself", kDefault.c_str(), nullptr, nullptr, kDefault + file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        // The transform is global and outlives the manager that set it. Without this reset a row
        // that expects the built-in location would still see the redirect of the row before.
        Addressables::SetInternalIdTransformFunc({});
        PlayerPrefs::SetString(AddressableManager::kKeyAddressableUrl, c.configured);
        // Has to be in place before the manager is made, since this is the value that creation
        // compares and replaces.
        if (c.storedBefore) PlayerPrefs::SetString(AddressableManager::kKeyCacheAddressableUrl, c.storedBefore);
        AddressableManager* manager = MakeManager();
        EXPECT_EQ(PlayerPrefs::HasKey(AddressableManager::kKeyCacheAddressableUrl), c.storedAfter != nullptr);
        // Comparing a std::string with a null pointer is undefined, so the value is compared only
        // where one is expected; the HasKey check above covers the unset rows.
        if (c.storedAfter) {
            EXPECT_EQ(AddressableManager::cacheAddressableUrl(), c.storedAfter);
        }
        // For the first row the id ending in /catalog/bundles/a.bundle comes back ending in
        // /v2/bundles/a.bundle: the prefix is swapped and the rest is kept.
        EXPECT_EQ(Mapped(kDefault + file), c.loadedFrom);
        // Leaves one manager at a time. The reference kept in owned_ then reads as empty, and
        // TearDown skips it.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(AddressableRedirectTest, RewriteTouchesOnlyIdsUnderTheReplacedLocation) {
    // Stands for an earlier start that had redirected to v1, so ids may carry either the built-in
    // prefix or this one.
    PlayerPrefs::SetString(AddressableManager::kKeyCacheAddressableUrl, "https://assets.ropegame.example/v1");
    AddressableManager::CF_AddressableUrl("https://assets.ropegame.example/v2");
    MakeManager();
    EXPECT_EQ(Mapped(kDefault + "/x.bundle"), "https://assets.ropegame.example/v2/x.bundle");
    // An id equal to the location has no remainder and becomes the new location itself. In the
    // next line '?' ends the prefix just as '/' does, so the query is carried over.
    EXPECT_EQ(Mapped(kDefault), "https://assets.ropegame.example/v2");
    EXPECT_EQ(Mapped(kDefault + "?hash=1"), "https://assets.ropegame.example/v2?hash=1");
    // The previously redirected prefix is rewritten too.
    EXPECT_EQ(Mapped("https://assets.ropegame.example/v1/x.bundle"), "https://assets.ropegame.example/v2/x.bundle");
    // A sibling folder whose name merely begins like the location is not it.
    EXPECT_EQ(Mapped(kDefault + "_old/x.bundle"), kDefault + "_old/x.bundle");
    EXPECT_EQ(Mapped("https://other.example/catalog/x.bundle"), "https://other.example/catalog/x.bundle");
    // An id with no scheme or host doesn't begin with a replaced prefix, so it passes through
    // unchanged.
    EXPECT_EQ(Mapped("local/x.bundle"), "local/x.bundle");
}

TEST_F(AddressableRedirectTest, OnlyHttpsFromAnAllowedHostIsTaken) {
    struct Case {
        const char* url;
        bool taken;
    };
    // Scheme and host are compared without regard to case, and a port of digits is accepted. The
    // host must match as a whole, so a longer name that starts with it is refused. Text before '@'
    // is user information, which is refused even when the host after it is allowed. An empty or
    // non-numeric port, an empty host, a space, a backslash and a missing scheme are refused too.
    const Case cases[] = {
        {"https://assets.ropegame.example/v2", true},
        {"HTTPS://Assets.RopeGame.EXAMPLE:8443/v2", true},
        {"https://assets.ropegame.example", true},
        {"http://assets.ropegame.example/v2", false},
        {"ftp://assets.ropegame.example/v2", false},
        {"file:///data/catalog", false},
        {"//assets.ropegame.example/v2", false},
        {"https://evil.example/v2", false},
        {"https://assets.ropegame.example.evil.example/v2", false},
        {"https://assets.ropegame.example@evil.example/v2", false},
        {"https://user:pw@assets.ropegame.example/v2", false},
        {"https://assets.ropegame.example:/v2", false},
        {"https://assets.ropegame.example:80x/v2", false},
        {"https:///v2", false},
        {"https://", false},
        {"https://assets.ropegame.example/v 2", false},
        {"https://assets.ropegame.example\\@evil.example/", false},
        {"assets.ropegame.example/v2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The check is static and no manager is made here: the allowed host comes from the asset
        // server that SetUp put into OnlineSettings.
        EXPECT_EQ(AddressableManager::IsAllowedCatalogueUrl(c.url), c.taken);
    }
}

TEST_F(AddressableRedirectTest, RefusedLocationKeepsTheBuiltInOneWithOneWarning) {
    // One location per reason for refusal: the first has the allowed host but the wrong scheme,
    // the second has the right scheme but another host.
    for (const char* url : {"http://assets.ropegame.example/v2", "https://evil.example/catalog"}) {
        SCOPED_TRACE(url);
        PlayerPrefs::DeleteAll();
        Addressables::SetInternalIdTransformFunc({});
        // A location stored by an earlier start. A refusal must neither overwrite it nor fall back
        // to it, as the checks on the stored value and on the mapping show.
        PlayerPrefs::SetString(AddressableManager::kKeyCacheAddressableUrl, "https://assets.ropegame.example/v1");
        AddressableManager::CF_AddressableUrl(url);
        // Opened just before the manager is made, so the count covers only what its creation logs.
        engine::LogCapture log;
        AddressableManager* manager = MakeManager();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(url));
        // No transform is installed at all after a refusal, so ids reach the loader exactly as the
        // catalogue gives them.
        EXPECT_FALSE(Addressables::InternalIdTransformFunc());
        EXPECT_EQ(AddressableManager::cacheAddressableUrl(), "https://assets.ropegame.example/v1");
        EXPECT_EQ(Mapped(kDefault + "/x.bundle"), kDefault + "/x.bundle");
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(AddressableRedirectTest, AllowedHostsAreASetting) {
    // The location is given while its host is still refused. It is judged when the manager is
    // created, so allowing the host before MakeManager is early enough.
    AddressableManager::CF_AddressableUrl("https://mirror.ropegame.example/catalog");
    EXPECT_FALSE(AddressableManager::IsAllowedCatalogueUrl("https://mirror.ropegame.example/catalog"));
    AddressableManager::AllowedCatalogueHosts.push_back("mirror.ropegame.example");
    MakeManager();
    EXPECT_EQ(Mapped(kDefault + "/x.bundle"), "https://mirror.ropegame.example/catalog/x.bundle");
    EXPECT_EQ(AddressableManager::cacheAddressableUrl(), "https://mirror.ropegame.example/catalog");
}

TEST_F(AddressableRedirectTest, AssetsLoadFromTheConfiguredHost) {
    const std::filesystem::path mirror = root_ / "mirror";
    // The same asset exists on both hosts with different text, so the text that loads tells which
    // host answered. The label event_art exists on the mirror alone.
    WriteFile(remote() / "journey" / "note.txt", "built-in host");
    WriteFile(mirror / "journey" / "note.txt", "configured host");
    WriteFile(mirror / "event_art" / "a.txt", "a");
    Addressables::AddRemoteHost("https://assets.ropegame.example/v2", mirror.string());

    // Before the redirect the built-in host answers.
    engine::AddressablesHandle before = Addressables::LoadAssetAsync<engine::TextAsset>("journey/note");
    engine_.Step();
    ASSERT_NE(before.Asset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(before.Asset<engine::TextAsset>()->text(), "built-in host");
    // Given back before the redirect, so no handle to the built-in host's note is live when the
    // same key is loaded again.
    Addressables::Release(before);

    AddressableManager::CF_AddressableUrl("https://assets.ropegame.example/v2");
    MakeManager();
    // The same key as before, with no change to the catalogue: only the transform installed by the
    // manager makes the other host answer.
    engine::AddressablesHandle after = Addressables::LoadAssetAsync<engine::TextAsset>("journey/note");
    engine::AddressablesHandle label = Addressables::DownloadDependenciesAsync("event_art");
    engine_.Step();
    ASSERT_NE(after.Asset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(after.Asset<engine::TextAsset>()->text(), "configured host");
    EXPECT_EQ(label.Status(), engine::AsyncOperationStatus::Succeeded);  // only the mirror has this label
    Addressables::Release(after);
    Addressables::Release(label);
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
}

TEST_F(AddressableRedirectTest, WithoutAnAssetServerTheCatalogueHasNoLocation) {
    OnlineSettings::assetServer.clear();
    // A leftover value, so the empty path expected below proves that the manager overwrites it
    // rather than leaving it alone.
    Addressables::SetRemoteLoadPath("stale");
    // Even an https location the remote configuration gives is refused: no
    // host is allowed then.
    AddressableManager::CF_AddressableUrl("https://assets.ropegame.example/v2");
    engine::LogCapture log;
    MakeManager();
    EXPECT_EQ(Addressables::RemoteLoadPath(), "");
    EXPECT_FALSE(Addressables::InternalIdTransformFunc());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // With no load path the location is the bare key, without a leading slash.
    EXPECT_EQ(Addressables::Locate("remote_levels_1").InternalId, "remote_levels_1");
}

TEST_F(AddressableRedirectTest, TheAssetServersAddressIsTheBuiltInLocation) {
    // The trailing slash is dropped from the load path and the port is kept. Locate then adds
    // exactly one slash before the key.
    OnlineSettings::assetServer = "https://127.0.0.1:8443/";
    MakeManager();
    EXPECT_EQ(Addressables::RemoteLoadPath(), "https://127.0.0.1:8443");
    EXPECT_EQ(Addressables::Locate("remote_levels_1").InternalId, "https://127.0.0.1:8443/remote_levels_1");
    EXPECT_TRUE(AddressableManager::IsAllowedCatalogueUrl("https://127.0.0.1:8443/v2"));
    // The allowed host follows the asset server: the host accepted in the other tests is refused
    // once the server is a different one.
    EXPECT_FALSE(AddressableManager::IsAllowedCatalogueUrl("https://assets.ropegame.example/v2"));
    EXPECT_FALSE(Addressables::CachePath().empty());
}

TEST_F(AddressableRedirectTest, AConfiguredLocationEndingInASlashGivesNoDoubleSlash) {
    // The id's remainder already starts with a slash, so a plain swap of the prefix would give
    // /v2//x.bundle.
    AddressableManager::CF_AddressableUrl("https://assets.ropegame.example/v2/");
    MakeManager();
    EXPECT_EQ(Mapped(kDefault + "/x.bundle"), "https://assets.ropegame.example/v2/x.bundle");
}
