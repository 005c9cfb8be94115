#pragma once
// The player's profile: the UserData record (name, ids, picture address,
// avatar, frame, name style, counters), kept enciphered in its own file; the
// timed frames and name styles the player owns, in two plain files; the
// player's social-network picture kept as a local file; the pictures of
// other players downloaded by address; and the look tables (avatars, frames,
// name styles). At creation it repairs the record and saves it; a won level
// reports the level and first-try wins to the real-time server's user
// feature. A scene singleton found in the scene, never created on demand.
//
// A rename through the profile also renames the player's server record
// (DataUser), and the other way round, so both files keep one name.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/UserFrameData.h"
#include "core/UserNameData.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "engine/net/HttpClient.h"
#include "online/ISyncData.h"
#include "online/UserAvatarSO.h"
#include "online/UserFrameSO.h"
#include "online/UserNameSO.h"

class UserData;

// The latest look of a player, as the avatar and name views show it.
struct GroupAvatarUI {
    std::int32_t avatarId = -1;
    std::string avatarUrl;
    std::int32_t frameId = -1;
    std::int32_t nameId = 0;
    std::string name;
};

class UserDataManager : public master::Singleton<UserDataManager>, public ISyncData {
    COMPONENT(, UserDataManager)
public:
    // The image file of the player's social-network picture.
    static constexpr std::string_view kAvatarFacebookFile = "avatar_facebook.txt";
    // The avatar id of the picture at the record's avatarUrl.
    static constexpr int kAvatarUrlId = 9999;
    // The id that stands for the current frame or name style.
    static constexpr int kCurrentLook = -99;
    // Preference keys.
    static constexpr const char* kFirstTimeJoinGame = "first_time_join_game";
    static constexpr const char* kLastTimeLogin = "last_time_login";
    static constexpr const char* kIsFirstShowChangeName = "is_first_show_change_name";
    static constexpr const char* kLastNormalFrameId = "last_normal_frame_id";
    static constexpr const char* kLastNormalNameId = "last_normal_name_id";
    static constexpr const char* kPlayerUUID = "p_uuid_x";
    // Repair draws: a record without "playerData" takes an avatar under
    // kAnyAvatarLimit; one without avatar or frame one under kFirstLookLimit.
    static constexpr int kAnyAvatarLimit = 10;
    static constexpr int kFirstLookLimit = 3;
    // A drawn frame is of the timed kind in this many of 100 draws.
    static constexpr int kTimedFramePercent = 5;
    // The country names resource.
    static constexpr const char* kCountryNameResource = "country_name";

    // Set by the scene.
    UserFrameSO frameSO;
    UserAvatarSO avatarSO;
    UserNameSO nameSO;

    // The profile record; a fresh one when none was stored or it could not be read.
    std::shared_ptr<UserData> GetDataUser() const { return userData; }

    // Gives the player the name and saves the profile (and the server record).
    void ChangeUserName(const std::string& name);
    void ChangeAvatar(int id, const std::string& url);
    void SetLevel(int level);
    void SavePlayerUUID(const std::string& uuid);
    void SetGoogleId(const std::string& id);
    void SetAppleId(const std::string& id);
    void SetFacebookId(const std::string& id);
    void SetAccessToken(const std::string& token, bool save);
    void SetUserId(const std::string& id);
    void SetDayInstall(int value);
    void AddDayLogin(int amount);
    void AddSectionLogin(int amount);
    void AddFirstTryWins(int amount);
    void SetAvatarUrl(const std::string&) {}
    // Empties the record's free-form map and saves the profile.
    void SaveUserData();
    int DayInstall() const;
    int DayLogin() const;
    int SectionLogin() const;
    int numAvatar() const { return static_cast<int>(avatarSO.Data.size()); }
    int numFrame() const { return static_cast<int>(frameSO.Data.size()); }
    int GetMaxFrameCount() const { return numFrame(); }

    // 9999 gives the default picture; any other id the avatar at the id
    // clamped to the table.
    engine::Sprite GetAvatar(int id, const std::string& playerUuid = {}) const;
    // The frame or styled text template at the id clamped to its table; null
    // for an empty table.
    const engine::Prefab* GetFrame(int id) const;
    const engine::Prefab* GetNameText(int id) const;
    // The downloaded picture of that player; none for an empty uuid.
    std::optional<engine::Sprite> GetCacheAvatar(const std::string& playerUuid) const;
    // The picture at the address (see the class comment of the download):
    // the callback gets it, the default picture or none.
    void GetAvatarUrl(const std::string& url, const std::string& playerUuid,
                      std::function<void(std::optional<engine::Sprite>)> callback);

    // Keeps the picture as the player's social picture and writes its image
    // file; a sprite without a picture changes nothing.
    void SaveSpriteToLocal(const engine::Sprite& sprite);
    // The social picture of the file (pivot at the centre); none when the
    // file is missing or holds no image.
    std::optional<engine::Sprite> LoadSpriteFromLocal() const;
    // The social picture kept by SaveSpriteToLocal or read at creation.
    const std::optional<engine::Sprite>& avatarSocialSprite() const { return avatarSocialSprite_; }

    // Timed looks: whether the frame (name style) may be worn; an expired
    // timed one switches the player back to the last unlimited one.
    bool CheckActiveFrame(int id);
    bool CheckActiveName(int id);
    void ChangeFrame(int id);
    void ChangeNameType(int id);
    void ActiveFrame(int id, std::int64_t expiry);
    void ActiveName(int id, std::int64_t expiry);
    // The ids of that kind in table order; -1 gives every id.
    std::vector<int> GetFrameIdOfType(int kind) const;
    std::vector<int> GetNameIdOfType(int kind) const;
    // A random frame: timed in 5 of 100 draws, else unlimited; 0 when the kind has none.
    int GetFrameID() const;

    // A generated display name: "User#" and a number below 100,000 in 4 of
    // 10 draws, else a bot name, in half of those followed by a number below 100.
    static std::string GetNewUserName();
    // The player's country name, from the record's country code or the
    // language code; none when neither names a row.
    std::optional<std::string> CountryName();

    static std::int64_t FirstTimeJoinGame();
    static void FirstTimeJoinGame(std::int64_t ms);
    static std::int64_t LastTimeLogin();
    static void LastTimeLogin(std::int64_t ms);
    static bool IsFirstShowChangeName();
    static void IsFirstShowChangeName(bool value);
    static int LastNormalFrameId();
    static void LastNormalFrameId(int id);
    static int LastNormalNameId();
    static void LastNormalNameId(int id);
    static std::string PlayerUUID();
    static void PlayerUUID(const std::string& uuid);

    const UserFrameData& userFrameData() const { return userFrameData_; }
    const UserNameData& userNameData() const { return userNameData_; }

    // The latest look of each player, written by the avatar views.
    static inline std::map<std::string, GroupAvatarUI> loadedUserAvatarByUUID;

    // The profile takes no part in the server synchronisation.
    void OnSyncData(const std::shared_ptr<UserData>&) override {}
    void SendSyncData(const std::shared_ptr<UserData>&) override {}

    // The built-in look tables, the avatars those of the item container.
    void UseBuiltInTables(const Vornic::ItemObjectContainerSO* avatars);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RepairUserData();
    void SaveLookFiles(bool frames, bool names) const;
    void OnStartLevel();
    void OnFinishLevel(int finishedLevel, bool won);
    void OnLoggedGame(bool logged);
    engine::Routine DownloadAvatar(std::string url, std::string playerUuid,
                                   std::function<void(std::optional<engine::Sprite>)> callback);

    std::shared_ptr<UserData> userData;
    UserFrameData userFrameData_;
    UserNameData userNameData_;
    std::optional<engine::Sprite> avatarSocialSprite_;
    std::map<std::string, engine::Sprite> cacheSpriteUserByUID;
    std::optional<std::string> countryName;
    std::unique_ptr<engine::HttpClient> http_;
    engine::EventToken finishLevel_ = engine::kNoEventToken;
    engine::EventToken startLevel_ = engine::kNoEventToken;
    engine::EventToken logged_ = engine::kNoEventToken;
};
