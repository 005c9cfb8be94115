#include "core/DataUserManager.h"

#include <atomic>
#include <thread>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "engine/core/Log.h"
#include "engine/core/Find.h"
#include "online/DataUser.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"

namespace master {

void DataUserManager::Initialize() {
    if (::DataManager* manager = ::DataManager::Instance()) playerData_ = manager->userData;
    // A first start makes the record and writes it at once (no empty file
    // is made for it first).
    dataUser = SaveLoadUtil::LoadExistingData<DataUser>(FILE_DATA_USER, true, TypeSave::Encryption);
    const bool fresh = !dataUser;
    if (fresh) {
        dataUser = std::make_shared<DataUser>();
        dataUser->GenerateBaseInfor();
    }
    // Files of earlier builds may hold the server password; it lives only in
    // the build.
    dataUser->password.clear();
    if (playerData_) dataUser->Set(kKeyPlayerData, *playerData_);
    if (fresh) SaveDataUser();
    dataUser->level = ::DataManager::Level();
}

DataUser& DataUserManager::Record() {
    if (!dataUser) dataUser = std::make_shared<DataUser>();
    return *dataUser;
}

std::shared_ptr<DataUser> DataUserManager::GetDataUser() {
    Record().CheckBaseInfor();
    if (playerData_ && dataUser->game_info.is_object() && dataUser->game_info.contains(kKeyPlayerData)) {
        dataUser->Set(kKeyPlayerData, *playerData_);
    }
    return dataUser;
}

std::shared_ptr<DataUser> DataUserManager::GetDataUserToRequestServer() {
    GetDataUser();
    dataUser->password = std::string(PASSWORD);
    return dataUser;
}

bool DataUserManager::SaveDataUser() {
    DataUser stored = Record();
    stored.password.clear();
    if (playerData_ && stored.game_info.is_object() && stored.game_info.contains(kKeyPlayerData)) {
        stored.Set(kKeyPlayerData, *playerData_);
    }
    return SaveLoadUtil::SaveData(stored, FILE_DATA_USER, true, TypeSave::Encryption);
}

void DataUserManager::SetAccessToken(const std::string& token, bool save) {
    Record().access_token = token;
    if (save) SaveDataUser();
}

void DataUserManager::SetLevel(int level) { Record().level = level; }

void DataUserManager::SetRankingGlobal(int rank) {
    Record().rank = rank;
    SaveDataUser();
}

void DataUserManager::ChangeUserName(const std::string& name) {
    Record().name = name;
    SaveDataUser();
    // The profile keeps the same name.
    if (UserDataManager* profile = engine::FindObjectOfType<UserDataManager>())
        if (profile->GetDataUser() && profile->GetDataUser()->name != name) profile->ChangeUserName(name);
}

void DataUserManager::SetSocialInfor(const std::string& id) {
    Record().socialId = id;
    dataUser->googleId = id;
    SaveDataUser();
}

void DataUserManager::SetGoogleId(const std::string& id) {
    Record().googleId = id;
    SaveDataUser();
}

void DataUserManager::SetAppleId(const std::string& id) {
    Record().appleId = id;
    SaveDataUser();
}

void DataUserManager::SetFacebookId(const std::string& id) {
    Record().facebookId = id;
    SaveDataUser();
}

void DataUserManager::SetDayInstall(int day) { Record().day_install = day; }

void DataUserManager::AddDayLogin(int day) { Record().day_login += day; }

void DataUserManager::AddSectionLogin(int count) { Record().section_login += count; }

void DataUserManager::SetBoosterUseInPvP(const std::vector<int>& boosters) {
    Record().Set(kKeyBoosterUsePvP, boosters);
    SaveDataUser();
}

void DataUserManager::SetScoreLeagues(int /*score*/) {}

int DataUserManager::DayInstall() const { return dataUser ? dataUser->day_install : 0; }

int DataUserManager::DayLogin() const { return dataUser ? dataUser->day_login : 0; }

int DataUserManager::SectionLogin() const { return dataUser ? dataUser->section_login : 0; }

void DataUserManager::RegisterEvent() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    tokenReceived_ = GameEvent::OnReceivedDataToServer.Subscribe(
        [this](const std::shared_ptr<DataUser>& user) { OnReceivedDataToServer(user); });
}

void DataUserManager::RemoveEvent() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    GameEvent::OnReceivedDataToServer.Unsubscribe(tokenReceived_);
    tokenReceived_ = engine::kNoEventToken;
}

void DataUserManager::OnReceivedDataToServer(const std::shared_ptr<DataUser>& user) {
    if (!user) return;
    auto fresh = std::make_shared<DataUser>();
    fresh->player_uuid = user->player_uuid;
    fresh->device_id = user->device_id;
    fresh->social_id = user->social_id;
    fresh->name = user->name;
    fresh->access_token = user->access_token;
    fresh->gcm_id = user->gcm_id;
    fresh->media_name = user->media_name;
    fresh->media_type = user->media_type;
    fresh->ver_app = user->ver_app;
    fresh->day_install = user->day_install;
    fresh->day_login = user->day_login;
    fresh->section_login = user->section_login;
    fresh->country = user->country;
    fresh->playerUUID = user->playerUUID;
    fresh->appleId = user->appleId;
    fresh->googleId = user->googleId;
    fresh->facebookId = user->facebookId;
    fresh->createdDate = user->createdDate;
    dataUser = fresh;
    SaveDataUser();
}

void DataUserManager::Start() { RegisterEvent(); }

void DataUserManager::OnDestroy() { RemoveEvent(); }

void DataUserManager::check() {
    struct Check {
        static engine::Routine Run(DataUserManager* self, std::shared_ptr<DataUser> user) {
            co_await self->TriggerEventAndWaitAll(std::move(user));
            engine::Log::Info("EventSynchData Finish All");
        }
    };
    StartCoroutine(Check::Run(this, dataUser));
}

engine::Routine DataUserManager::TriggerEventAndWaitAll(std::shared_ptr<DataUser> user) {
    // Each subscriber runs as a routine of its own on this component, so
    // their waits overlap; the count of those still running is shared with
    // them, since they may outlive this routine when it is stopped.
    auto running = std::make_shared<int>(0);
    struct Step {
        static engine::Routine Run(engine::Routine routine, std::shared_ptr<int> left) {
            co_await routine;
            --*left;
        }
    };
    const std::vector<EventSynchData> subscribers = test;
    for (const EventSynchData& subscriber : subscribers) {
        if (!subscriber) continue;
        ++*running;
        StartCoroutine(Step::Run(subscriber(user), running));
    }
    if (*running <= 0) co_return;
    engine::WaitUntil allDone([running] { return *running <= 0; });
    co_await allDone;
}

engine::Routine DataUserManager::processA(std::shared_ptr<DataUser> /*user*/) {
    std::atomic<bool> done{false};
    std::jthread worker([&done] {
        engine::Log::Info("EventSynchData Start processA");
        done.store(true, std::memory_order_release);
    });
    engine::WaitUntil finished([&done] { return done.load(std::memory_order_acquire); });
    co_await finished;
    worker.join();
    engine::Log::Info("EventSynchData Finish processA");
}

engine::Routine DataUserManager::processB(std::shared_ptr<DataUser> /*user*/) {
    engine::Log::Info("EventSynchData Start processB");
    co_await engine::WaitForSecondsRealtime(kProcessBSeconds);
    engine::Log::Info("EventSynchData Finish processB");
}

} // namespace master
