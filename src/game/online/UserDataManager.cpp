/*
 * Loads the player's profile at creation, fills its gaps and then serves as the one place through
 * which it is changed. Awake reads the timed-look lists and the record, and the game events
 * subscribed there later report wins and logins through SendRequestUser. Looks are plain ids into
 * the scene's tables; an expired timed look falls back to the unlimited id remembered in the
 * preferences. Most setters write the whole record at once, while a few leave that to the next
 * save. Pictures of other players arrive through a coroutine and stay in a cache keyed by player
 * uuid until the next level starts.
 */
#include "online/UserDataManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/ItemObjectContainerSO.h"
#include "core/MutilLanguage.h"
#include "core/PlayerData.h"
#include "core/SaveFileMigration.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "economy/StoredTime.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "level_data/CsvReader.h"
#include "online/DataUser.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"
#include "online/UserAvatarUIManager.h"
#include "online/UserData.h"
#include "online/UserManager.h"
#include "online/UserNameUIManager.h"

namespace ui = engine::ui;

namespace {

// A sprite over the whole picture with its pivot at the centre.
engine::Sprite WholePicture(const std::shared_ptr<engine::Texture2D>& texture, const std::string& name) {
    // The texture is dereferenced without a check, so callers test it for null first. A 128 by 64
    // texture gives a sprite of size 128 by 64 whose rect starts at 0, 0.
    engine::Sprite sprite(name, engine::SpriteSize{static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    sprite.texture = texture;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}

// Prefers the ZkTime clock and uses the engine clock while no ZkTime instance exists. Expiries of
// timed looks are compared directly with this value, so they must use the same unit and epoch.
std::int64_t Now() {
    if (gametime::ZkTime* clock = gametime::ZkTime::Instance()) return clock->GetUtcTime();
    return engine::Clock::Now();
}

// A key that was never written is parsed as "0". The setters further down write the same decimal
// text with std::to_string.
std::int64_t StoredMs(const char* key) { return ParseStoredTime(key, engine::PlayerPrefs::GetString(key, "0")); }

// A look file (frames or name styles), plain JSON; an unreadable one is an
// empty list with one line.
template <typename T>
T LoadLooks(std::string_view file, bool& missing) {
    // Checked before loading, so that a file that is merely absent stays silent and only one that
    // exists but fails to load is logged. Awake also uses the flag to write a first file for the
    // absent case alone; an unreadable file stays as it is until the next change of that list.
    missing = !master::SaveLoadUtil::Exists(file);
    std::shared_ptr<T> loaded = master::SaveLoadUtil::LoadExistingData<T>(file, false, master::TypeSave::None);
    if (!loaded) {
        if (!missing) engine::Log::Warning("UserDataManager: " + std::string(file) + " is not a look list; it starts empty");
        return T{};
    }
    return *loaded;
}

// Must write the format LoadLooks reads: JSON with no encryption. The span only borrows the bytes
// of the local text, so the text has to outlive the save call.
template <typename T>
void SaveLooks(const T& looks, std::string_view file) {
    const std::string text = master::SaveLoadUtil::JsonSetting.SerializeObject(looks);
    master::SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                     file, false);
}

// The expiry of the id among the pairs; a pair of id 0 with expiry 0 counts as absent.
std::optional<std::int64_t> ExpiryOf(const std::vector<std::pair<std::int32_t, std::int64_t>>& pairs, int id) {
    // With the pairs (0, 0) and (3, 500), id 3 gives 500 and id 0 gives nothing. The first match
    // wins, which is enough because SetExpiry keeps one pair for an id.
    for (const auto& [pairId, expiry] : pairs) {
        if (pairId == 0 && expiry == 0) continue;
        if (pairId == id) return expiry;
    }
    return std::nullopt;
}

// Replaces the old expiry instead of extending it: setting 700 over 500 leaves 700, not 1200. An
// id without a pair gets a new one at the end.
void SetExpiry(std::vector<std::pair<std::int32_t, std::int64_t>>& pairs, int id, std::int64_t expiry) {
    for (auto& pair : pairs)
        if (pair.first == id) {
            pair.second = expiry;
            return;
        }
    pairs.emplace_back(id, expiry);
}

engine::Prefab FrameRing(std::string sprite) {
    // The sprite name is captured by value because the builder is kept inside the prefab and runs
    // after this function's parameter is gone.
    return engine::Prefab{sprite, [sprite](engine::Transform* parent) {
                              return ui::Node(parent, sprite).Stretch({-8, -8, -8, -8}).Image(sprite).Clickless().go();
                          }};
}

engine::Prefab StyledName(std::string name, glm::vec4 color) {
    return engine::Prefab{name, [name, color](engine::Transform* parent) {
                              return ui::Node(parent, name).Stretch().Text("", 30, engine::TextAnchor::MiddleCenter, color).Clickless().go();
                          }};
}

struct LeaderboardCountryName {
    std::string countryCode;
    std::string countryName;
    static const std::vector<CsvReader::Column<LeaderboardCountryName>>& CsvColumns() {
        // Built on the first call and then shared, which is why a reference to it can be returned.
        static const std::vector<CsvReader::Column<LeaderboardCountryName>> columns = {
            CsvReader::Field("countryCode", &LeaderboardCountryName::countryCode),
            CsvReader::Field("countryName", &LeaderboardCountryName::countryName)};
        return columns;
    }
};

// Works byte by byte, enough for ASCII country codes. The lambda takes unsigned char because
// std::tolower is undefined for negative values other than EOF, which a plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// --- look tables

UserFrameSO UserFrameSO::BuiltIn() {
    // Each id must equal its position, since GetFrame and CheckActiveFrame index the table with
    // the id. The first three entries must stay unlimited: RepairUserData draws a first frame from
    // ids 0 to 2 and records it as the unlimited fallback.
    UserFrameSO table;
    table.Data = {{0, "silver ring", FrameType::Infinity, FrameRing("frame_avatar_0")},
                  {1, "gold ring", FrameType::Infinity, FrameRing("frame_avatar_1")},
                  {2, "ruby ring", FrameType::Infinity, FrameRing("frame_avatar_2")},
                  {3, "star ring, for a time", FrameType::TimeLimit, FrameRing("frame_avatar_3")}};
    return table;
}

UserNameSO UserNameSO::BuiltIn() {
    // The same id-equals-position rule holds here. Entry 0 must be unlimited, because
    // RepairUserData falls back to it when no earlier style is remembered.
    UserNameSO table;
    table.Data = {{0, "plain", NameType::Infinity, StyledName("NameStyle0", {1.0f, 1.0f, 1.0f, 1.0f})},
                  {1, "gold", NameType::Infinity, StyledName("NameStyle1", {1.0f, 0.82f, 0.25f, 1.0f})},
                  {2, "sky", NameType::Infinity, StyledName("NameStyle2", {0.45f, 0.80f, 1.0f, 1.0f})},
                  {3, "rose, for a time", NameType::TimeLimit, StyledName("NameStyle3", {1.0f, 0.45f, 0.70f, 1.0f})}};
    return table;
}

// The item IDs only set the order; the avatar id used elsewhere is the position after sorting.
// Items with IDs 12, 5 and 9 become avatars 1 for ID 9, 0 for ID 5 and 2 for ID 12, so adding an
// item with a low ID shifts the avatars behind it.
UserAvatarSO UserAvatarSO::FromContainer(const Vornic::ItemObjectContainerSO& container) {
    UserAvatarSO table;
    std::vector<std::pair<int, engine::Sprite>> avatars;
    for (const auto& item : container.container)
        if (item && item->itemType == ItemType::Avatar) avatars.emplace_back(item->ID, item->icon);
    std::sort(avatars.begin(), avatars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& avatar : avatars) table.Data.push_back(avatar.second);
    // The avatar with the lowest item ID is the default. With no avatar items the default stays an
    // empty-constructed sprite.
    if (!table.Data.empty()) table.defaultAvatar = table.Data.front();
    return table;
}

// With null the avatar table is left as it was. The tables need to be filled before Awake, because
// RepairUserData treats a frame or name id beyond the table's end as invalid, and in an empty
// table that is every id.
void UserDataManager::UseBuiltInTables(const Vornic::ItemObjectContainerSO* avatars) {
    frameSO = UserFrameSO::BuiltIn();
    nameSO = UserNameSO::BuiltIn();
    if (avatars) avatarSO = UserAvatarSO::FromContainer(*avatars);
}

// --- lifecycle

void UserDataManager::Awake() {
    master::Singleton<UserDataManager>::Awake();
    bool framesMissing = false;
    bool namesMissing = false;
    userFrameData_ = LoadLooks<UserFrameData>(master::SaveFiles::kUserFrame, framesMissing);
    userNameData_ = LoadLooks<UserNameData>(master::SaveFiles::kUserName, namesMissing);
    // Writes just the files that did not exist, so a new player gets empty lists on disk.
    SaveLookFiles(framesMissing, namesMissing);
    avatarSocialSprite_ = LoadSpriteFromLocal();
    // The handlers hold a Ref and test it before use, instead of capturing a raw this that could
    // dangle once the component is gone.
    engine::Ref<UserDataManager> self(this);
    finishLevel_ = GameEvent::OnFinishLevel.Subscribe([self](int level, bool won, int, EGameMode) {
        if (UserDataManager* me = self.get()) me->OnFinishLevel(level, won);
    });
    startLevel_ = GameEvent::OnStartLevel.Subscribe([self](int, int, EGameMode) {
        if (UserDataManager* me = self.get()) me->OnStartLevel();
    });
    // Has to come before the login subscription: OnLoggedGame reads the record without a null
    // check, and the record is created here.
    RepairUserData();
    logged_ = SocketHub::IsLoggedGame.Subscribe([self](const bool& logged) {
        if (UserDataManager* me = self.get()) me->OnLoggedGame(logged);
    });
}

// Gives back the three tokens taken in Awake; a new subscription there needs its counterpart here.
void UserDataManager::OnDestroy() {
    GameEvent::OnFinishLevel.Unsubscribe(finishLevel_);
    GameEvent::OnStartLevel.Unsubscribe(startLevel_);
    SocketHub::IsLoggedGame.Unsubscribe(logged_);
}

// The flags let a change to one list leave the other file untouched.
void UserDataManager::SaveLookFiles(bool frames, bool names) const {
    if (frames) SaveLooks(userFrameData_, master::SaveFiles::kUserFrame);
    if (names) SaveLooks(userNameData_, master::SaveFiles::kUserName);
}

// Loads the record and repairs it in a fixed order: values from the old free-form map first, then
// missing fields, then look ids outside their tables, and last the expiry of the worn looks. The
// expiry checks rely on ids that are already in range, as they do nothing for others.
void UserDataManager::RepairUserData() {
    // A record handed over from the shared file is saved to its own file below.
    bool handedOver = false;
    userData = master::SaveFileMigration::Load<UserData>(master::SaveFiles::kUserProfile, master::SaveFiles::kDataUser, true,
                                                         master::TypeSave::Encryption, handedOver);
    // From here on the record is never null, and the other methods dereference it on that
    // assumption.
    if (!userData) userData = std::make_shared<UserData>();
    UserData& record = *userData;
    // The empty name must be noted now, because it is filled in further down and the test would
    // then fail.
    bool changed = record.name.empty() || handedOver;
    // SaveUserData sets this map to null, so a record saved by this class skips the block on its
    // next load. The join and login times move to the preferences, and the avatar id goes into the
    // record.
    if (record.game_info.is_object()) {
        if (record.game_info.contains("playerData")) {
            const PlayerData player = record.Get<PlayerData>("playerData");
            FirstTimeJoinGame(player.firstTimeJoinGame);
            LastTimeLogin(player.lastTimeLogin);
            record.avatarId = player.avatarID;
        } else {
            record.avatarId = engine::Random::Range(0, kAnyAvatarLimit);
        }
    }
    if (record.name.empty()) record.name = GetNewUserName();
    if (record.createdDate <= 0) {
        record.createdDate = Now();
        changed = true;
    }
    // The preference only fills a gap; a uuid already in the record is never overwritten by it.
    if (record.playerUUID.empty() && !PlayerUUID().empty()) {
        record.playerUUID = PlayerUUID();
        changed = true;
    }
    // A negative id is accepted when the record has a picture address, since the picture can then
    // come from there.
    if (record.avatarId < 0 && record.avatarUrl.empty()) {
        record.avatarId = engine::Random::Range(0, kFirstLookLimit);
        changed = true;
    }
    // The remembered id must be read before the preference is reset. With 4 frames, a record frame
    // of 7 and a remembered 2, the record gets 2 and the preference becomes 0. A preference of -1
    // means none was remembered, and a frame from 0 to 2 is drawn and remembered.
    if (record.frameId < 0 || record.frameId >= numFrame()) {
        if (LastNormalFrameId() >= 0) {
            record.frameId = LastNormalFrameId();
            LastNormalFrameId(0);
        } else {
            record.frameId = engine::Random::Range(0, kFirstLookLimit);
            LastNormalFrameId(record.frameId);
        }
        changed = true;
    }
    // Unlike frames, a missing name style is not drawn at random: without a remembered one the
    // player gets style 0.
    if (record.nameId < 0 || record.nameId >= static_cast<int>(nameSO.Data.size())) {
        record.nameId = LastNormalNameId() >= 0 ? LastNormalNameId() : 0;
        LastNormalNameId(0);
        changed = true;
    }
    // A level below 1 counts as unset and is taken from DataManager. This branch saves whatever
    // the other repairs found, after the look checks so that their result is included.
    if (record.level < 1) {
        record.level = DataManager::Level();
        CheckActiveFrame(kCurrentLook);
        CheckActiveName(kCurrentLook);
        SaveUserData();
        return;
    }
    // Called for their side effect: an expired timed look is swapped for the remembered unlimited
    // one, and that swap saves by itself.
    CheckActiveFrame(kCurrentLook);
    CheckActiveName(kCurrentLook);
    if (changed) SaveUserData();
}

// This is the only place that empties the picture cache, so a player's picture is downloaded again
// at most once per level started. A download still running when this happens adds its picture
// afterwards.
void UserDataManager::OnStartLevel() {
    cacheSpriteUserByUID.clear();
    loadedUserAvatarByUUID.clear();
    UserAvatarUIManager::ClearAllUserAvatar();
    UserNameUIManager::ClearAllUserName();
}

// Sends progress only. The look ids are set to negative values instead of the record's, and the
// name and picture address are not filled in; OnLoggedGame sends those.
void UserDataManager::OnFinishLevel(int finishedLevel, bool won) {
    if (!won) return;
    SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>();
    // Without a sender this report is dropped, not queued. The report at the next login carries
    // the current level and first-try wins.
    if (!sender) return;
    SendRequestUser::UserInfoUpdate update;
    update.avatarId = -2;
    update.frameId = -1;
    // The level the player goes on to: the win is announced before the
    // player's level moves past the one won.
    const int current = DataManager::Level();
    // Winning level 12 while DataManager still says 12 sends 13; if it already says 13, 13 is sent
    // unchanged.
    update.level = current == finishedLevel ? current + 1 : current;
    update.firstTryWins = userData->firstTryWins;
    update.nameId = -1;
    sender->UpdateUserInfo(update);
}

// Sends the full profile each time the login state turns true. The level comes from DataManager
// and not from the record's own level field.
void UserDataManager::OnLoggedGame(bool logged) {
    if (!logged) return;
    SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>();
    if (!sender) return;
    SendRequestUser::UserInfoUpdate update;
    update.avatarId = userData->avatarId;
    update.frameId = userData->frameId;
    update.level = DataManager::Level();
    update.name = userData->name;
    update.firstTryWins = userData->firstTryWins;
    update.avatarUrl = userData->avatarUrl;
    update.nameId = userData->nameId;
    sender->UpdateUserInfo(update);
}

// --- record

void UserDataManager::ChangeUserName(const std::string& name) {
    // Stored before the server record is touched, so a rename coming back from that side already
    // finds the new name here. The comparison below keeps the two sides from calling each other
    // without end.
    userData->name = name;
    SaveUserData();
    // The server record keeps the same name.
    if (master::DataUserManager* users = master::DataUserManager::Instance())
        if (users->GetDataUser() && users->GetDataUser()->name != name) users->ChangeUserName(name);
}

// An empty address keeps the old one, so picking an avatar from the table does not forget the
// social picture, which DownloadAvatar recognises by that address.
void UserDataManager::ChangeAvatar(int id, const std::string& url) {
    userData->avatarId = id;
    if (!url.empty()) userData->avatarUrl = url;
    SaveUserData();
}

void UserDataManager::SetLevel(int level) {
    userData->level = level;
    SaveUserData();
}

void UserDataManager::SavePlayerUUID(const std::string& uuid) {
    userData->playerUUID = uuid;
    SaveUserData();
}

void UserDataManager::SetGoogleId(const std::string& id) {
    userData->googleId = id;
    SaveUserData();
}

void UserDataManager::SetAppleId(const std::string& id) {
    userData->appleId = id;
    SaveUserData();
}

void UserDataManager::SetFacebookId(const std::string& id) {
    userData->facebookId = id;
    SaveUserData();
}

// With save false the token stays in memory until something else saves the record.
void UserDataManager::SetAccessToken(const std::string& token, bool save) {
    userData->access_token = token;
    if (save) SaveUserData();
}

// Changes memory only, as does SetDayInstall; the value reaches the file with the next save of the
// record.
void UserDataManager::SetUserId(const std::string& id) { userData->userID = id; }

void UserDataManager::SetDayInstall(int value) { userData->day_install = value; }

// Adds to the stored counter, as the two methods below do; SetDayInstall by contrast replaces its
// value.
void UserDataManager::AddDayLogin(int amount) {
    userData->day_login += amount;
    SaveUserData();
}

void UserDataManager::AddSectionLogin(int amount) {
    userData->section_login += amount;
    SaveUserData();
}

void UserDataManager::AddFirstTryWins(int amount) {
    userData->firstTryWins += amount;
    SaveUserData();
}

int UserDataManager::DayInstall() const { return userData->day_install; }
int UserDataManager::DayLogin() const { return userData->day_login; }
int UserDataManager::SectionLogin() const { return userData->section_login; }

// The map is dropped for good, in memory as well, so anything needed from it must be read before
// the first save. The file name and encryption mode must match those RepairUserData loads with.
void UserDataManager::SaveUserData() {
    userData->game_info = nullptr;
    master::SaveLoadUtil::SaveData(userData, master::SaveFiles::kUserProfile, true, master::TypeSave::Encryption);
}

// --- looks

engine::Sprite UserDataManager::GetAvatar(int id, const std::string&) const {
    // Without the first test, 9999 would be clamped to the last avatar. The empty test is needed
    // because std::clamp is undefined when its upper bound, here -1, lies below its lower bound.
    if (id == kAvatarUrlId || avatarSO.Data.empty()) return avatarSO.defaultAvatar;
    return avatarSO.Data[static_cast<std::size_t>(std::clamp(id, 0, numAvatar() - 1))];
}

// The pointer leads into the table's vector, so it is valid only until the table is replaced or
// resized. With 4 frames, id 7 gives frame 3 and id -1 gives frame 0.
const engine::Prefab* UserDataManager::GetFrame(int id) const {
    if (frameSO.Data.empty()) return nullptr;
    return &frameSO.Data[static_cast<std::size_t>(std::clamp(id, 0, numFrame() - 1))].frame;
}

const engine::Prefab* UserDataManager::GetNameText(int id) const {
    if (nameSO.Data.empty()) return nullptr;
    return &nameSO.Data[static_cast<std::size_t>(std::clamp(id, 0, static_cast<int>(nameSO.Data.size()) - 1))].text;
}

// Not a plain query: when a timed frame has run out or was never granted, it changes the worn
// frame and saves the record. An id outside the table returns false and changes nothing.
bool UserDataManager::CheckActiveFrame(int id) {
    if (id == kCurrentLook) id = userData->frameId;
    if (id < 0 || id >= numFrame()) return false;
    if (frameSO.Data[static_cast<std::size_t>(id)].type == FrameType::Infinity) return true;
    const std::optional<std::int64_t> expiry = ExpiryOf(userFrameData_.data, id);
    // The comparison is strict, so an expiry of 1000 has already run out when the clock shows
    // 1000.
    if (expiry && *expiry > Now()) return true;
    // The remembered id is -1 if none was ever stored, and ChangeFrame ignores it.
    ChangeFrame(LastNormalFrameId());
    return false;
}

// Follows the same steps as CheckActiveFrame, with the name table, its own expiry list and its own
// remembered style.
bool UserDataManager::CheckActiveName(int id) {
    if (id == kCurrentLook) id = userData->nameId;
    if (id < 0 || id >= static_cast<int>(nameSO.Data.size())) return false;
    if (nameSO.Data[static_cast<std::size_t>(id)].type == NameType::Infinity) return true;
    const std::optional<std::int64_t> expiry = ExpiryOf(userNameData_.data, id);
    if (expiry && *expiry > Now()) return true;
    ChangeNameType(LastNormalNameId());
    return false;
}

// Expiry is not tested here; CheckActiveFrame does that. Only an unlimited frame is remembered, so
// that a timed one never becomes its own fallback.
void UserDataManager::ChangeFrame(int id) {
    if (id < 0 || id >= numFrame()) return;
    userData->frameId = id;
    if (frameSO.Data[static_cast<std::size_t>(id)].type == FrameType::Infinity) LastNormalFrameId(id);
    SaveUserData();
}

void UserDataManager::ChangeNameType(int id) {
    if (id < 0 || id >= static_cast<int>(nameSO.Data.size())) return;
    userData->nameId = id;
    if (nameSO.Data[static_cast<std::size_t>(id)].type == NameType::Infinity) LastNormalNameId(id);
    SaveUserData();
}

// Grants and puts on a timed frame; unlimited ones are refused and go through ChangeFrame.
void UserDataManager::ActiveFrame(int id, std::int64_t expiry) {
    if (id < 0 || id >= numFrame() || frameSO.Data[static_cast<std::size_t>(id)].type != FrameType::TimeLimit) return;
    SetExpiry(userFrameData_.data, id, expiry);
    // The frame worn so far has to be remembered before it is overwritten. Wearing 1 and
    // activating 3 stores 1, and CheckActiveFrame returns to 1 once 3 runs out. If a timed frame
    // was worn, the older remembered one is kept.
    const int current = userData->frameId;
    if (current >= 0 && current < numFrame() && frameSO.Data[static_cast<std::size_t>(current)].type == FrameType::Infinity)
        LastNormalFrameId(current);
    userData->frameId = id;
    // Writes the expiry list only; the worn id goes to disk with the next save of the record.
    SaveLookFiles(true, false);
}

// The name-style counterpart of ActiveFrame, with the same order: expiry, remembered style, worn
// style, then the list file.
void UserDataManager::ActiveName(int id, std::int64_t expiry) {
    const int count = static_cast<int>(nameSO.Data.size());
    if (id < 0 || id >= count || nameSO.Data[static_cast<std::size_t>(id)].type != NameType::TimeLimit) return;
    SetExpiry(userNameData_.data, id, expiry);
    const int current = userData->nameId;
    if (current >= 0 && current < count && nameSO.Data[static_cast<std::size_t>(current)].type == NameType::Infinity)
        LastNormalNameId(current);
    userData->nameId = id;
    SaveLookFiles(false, true);
}

// Returns the entries' own ids, not their positions. In the built-in table the timed kind gives 3
// alone and the unlimited kind gives 0, 1 and 2.
std::vector<int> UserDataManager::GetFrameIdOfType(int kind) const {
    std::vector<int> ids;
    for (const FrameObject& frame : frameSO.Data)
        if (kind == -1 || static_cast<int>(frame.type) == kind) ids.push_back(frame.id);
    return ids;
}

std::vector<int> UserDataManager::GetNameIdOfType(int kind) const {
    std::vector<int> ids;
    for (const NameData& name : nameSO.Data)
        if (kind == -1 || static_cast<int>(name.type) == kind) ids.push_back(name.id);
    return ids;
}

// Only picks an id; nothing is granted or worn. Range has to exclude its upper bound, because the
// second draw is used directly as an index.
int UserDataManager::GetFrameID() const {
    const FrameType kind = engine::Random::Range(0, 100) < kTimedFramePercent ? FrameType::TimeLimit : FrameType::Infinity;
    const std::vector<int> ids = GetFrameIdOfType(static_cast<int>(kind));
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

std::string UserDataManager::GetNewUserName() { return UserManager::getNewUserName(); }

// A name once found is kept for the life of the object, so a later change of the country code has
// no effect on it. A failed lookup is not kept and the next call tries again.
std::optional<std::string> UserDataManager::CountryName() {
    if (countryName) return countryName;
    // The record's code goes first and the language code stands in when it is empty. Both sides
    // are lowered, so "US" matches a row with "us".
    std::string code = !userData->countryCode.empty() ? Lower(userData->countryCode)
                                                      : Lower(MutilLanguage::Instance().languageCode4mutil);
    if (code.empty()) return countryName;
    const std::optional<std::string> text = engine::Resources::LoadText(kCountryNameResource);
    if (!text) {
        engine::Log::Error("UserDataManager: the country names are missing");
        return countryName;
    }
    const auto rows = CsvReader::Read<LeaderboardCountryName>(*text);
    if (!rows) {
        engine::Log::Error("UserDataManager: the country names cannot be read");
        return countryName;
    }
    for (const LeaderboardCountryName& row : *rows)
        if (Lower(row.countryCode) == code) {
            countryName = row.countryName;
            break;
        }
    return countryName;
}

// --- pictures

std::optional<engine::Sprite> UserDataManager::GetCacheAvatar(const std::string& playerUuid) const {
    // The key is the player, not the address, so a player who changes picture keeps the old one
    // here until the cache is emptied.
    if (playerUuid.empty()) return std::nullopt;
    auto found = cacheSpriteUserByUID.find(playerUuid);
    if (found == cacheSpriteUserByUID.end()) return std::nullopt;
    return found->second;
}

void UserDataManager::GetAvatarUrl(const std::string& url, const std::string& playerUuid,
                                   std::function<void(std::optional<engine::Sprite>)> callback) {
    StartCoroutine(DownloadAvatar(url, playerUuid, std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the caller's references across
// the await. Sources are tried from cheapest to dearest: cache, default picture, own local
// picture, network. Each path calls the callback once, if there is one.
engine::Routine UserDataManager::DownloadAvatar(std::string url, std::string playerUuid,
                                               std::function<void(std::optional<engine::Sprite>)> callback) {
    if (std::optional<engine::Sprite> cached = GetCacheAvatar(playerUuid); cached && !cached->IsEmpty()) {
        if (callback) callback(cached);
        co_return;
    }
    if (url.empty()) {
        if (callback) callback(avatarSO.defaultAvatar);
        co_return;
    }
    // The player's own address is answered from the local picture, which may be none. The empty
    // address must be handled before this, or it would match a record that has no address.
    if (url == userData->avatarUrl) {
        if (callback) callback(avatarSocialSprite_);
        co_return;
    }
    engine::Log::Info("requesting avatar " + url);
    // Created on the first real download and reused for later ones.
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    // A picture comes only over an encrypted connection.
    request.httpsOnly = true;
    // Other code runs during this wait. Two requests for the same player can both get here, and
    // the one that finishes last sets the cached picture.
    engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
    // A successful answer that cannot be decoded also ends as null; the log line below tells the
    // two failures apart.
    std::shared_ptr<engine::Texture2D> texture =
        response.succeeded() ? engine::Texture2D::FromImageFile(response.body, url) : nullptr;
    if (!texture) {
        engine::Log::Error("Error loading image: " + (response.succeeded() ? std::string("not an image") : response.error));
        if (callback) {
            if (userData->avatarId == kAvatarUrlId)
                callback(avatarSO.defaultAvatar);
            else
                callback(std::nullopt);
        }
        co_return;
    }
    engine::Sprite sprite = WholePicture(texture, url);
    // A picture without a player uuid is delivered but not cached, since GetCacheAvatar finds
    // nothing for an empty key.
    if (!playerUuid.empty()) cacheSpriteUserByUID[playerUuid] = sprite;
    if (callback) callback(sprite);
}

// Stores the original image file bytes, not the decoded pixels, so that LoadSpriteFromLocal can
// decode them again. A texture that carries no such bytes is skipped, which leaves the previous
// picture in memory and on disk.
void UserDataManager::SaveSpriteToLocal(const engine::Sprite& sprite) {
    if (!sprite.texture || sprite.texture->imageFile().empty()) return;
    avatarSocialSprite_ = sprite;
    const std::vector<std::uint8_t>& image = sprite.texture->imageFile();
    master::SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t>(image), kAvatarFacebookFile, false);
}

// A missing or empty file is an ordinary case and is not logged; only bytes that do not decode
// are. Awake calls this once to fill the social picture.
std::optional<engine::Sprite> UserDataManager::LoadSpriteFromLocal() const {
    if (!master::SaveLoadUtil::Exists(kAvatarFacebookFile)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = master::SaveLoadUtil::LoadDataFS(kAvatarFacebookFile, false);
    if (!bytes || bytes->empty()) return std::nullopt;
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::FromImageFile(*bytes, std::string(kAvatarFacebookFile));
    if (!texture) {
        engine::Log::Error(std::string(kAvatarFacebookFile) + " holds no picture; the social picture is left out");
        return std::nullopt;
    }
    return WholePicture(texture, texture->name.empty() ? std::string(kAvatarFacebookFile) : texture->name);
}

// --- preferences

std::int64_t UserDataManager::FirstTimeJoinGame() { return StoredMs(kFirstTimeJoinGame); }
// These time setters write to the preferences, not to the profile file, and StoredMs reads the
// text back.
void UserDataManager::FirstTimeJoinGame(std::int64_t ms) { engine::PlayerPrefs::SetString(kFirstTimeJoinGame, std::to_string(ms)); }
std::int64_t UserDataManager::LastTimeLogin() { return StoredMs(kLastTimeLogin); }
void UserDataManager::LastTimeLogin(std::int64_t ms) { engine::PlayerPrefs::SetString(kLastTimeLogin, std::to_string(ms)); }
// Only a stored 1 counts as true; a missing key gives false.
bool UserDataManager::IsFirstShowChangeName() { return engine::PlayerPrefs::GetInt(kIsFirstShowChangeName, 0) == 1; }
void UserDataManager::IsFirstShowChangeName(bool value) { engine::PlayerPrefs::SetInt(kIsFirstShowChangeName, value ? 1 : 0); }
// The default of -1 separates "never stored" from frame 0, and RepairUserData depends on that
// difference.
int UserDataManager::LastNormalFrameId() { return engine::PlayerPrefs::GetInt(kLastNormalFrameId, -1); }
void UserDataManager::LastNormalFrameId(int id) { engine::PlayerPrefs::SetInt(kLastNormalFrameId, id); }
// Uses -1 for "never stored" in the same way as the frame preference.
int UserDataManager::LastNormalNameId() { return engine::PlayerPrefs::GetInt(kLastNormalNameId, -1); }
void UserDataManager::LastNormalNameId(int id) { engine::PlayerPrefs::SetInt(kLastNormalNameId, id); }
// Empty when never set. RepairUserData copies it into a record without a uuid; the setter below
// leaves the record alone, which SavePlayerUUID changes instead.
std::string UserDataManager::PlayerUUID() { return engine::PlayerPrefs::GetString(kPlayerUUID, ""); }
void UserDataManager::PlayerUUID(const std::string& uuid) { engine::PlayerPrefs::SetString(kPlayerUUID, uuid); }
