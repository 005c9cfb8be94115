#include "online/DataUser.h"
#include "events/DataUserWrapper.h"
#include "engine/device/SystemInfo.h"
#include "sdk/AppConfig.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"

namespace {

// Generated names carry a number from 0 up to (not including) this.
constexpr int kUserNameNumberLimit = 10'000'000;

} // namespace

std::string DataUser::getNewUserId() { return engine::Format("{0}_{1}", "android", engine::NewGuid()); }

std::string DataUser::getNewUserName() {
    return engine::Format("User#{0:0000}", engine::Random::Range(0, kUserNameNumberLimit));
}

std::string DataUser::CheckedCountry(const std::string& country) {
    if (!country.empty() && country != zentrik::sdk::GameHelper::CountryDefault) return country;
    zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get();
    std::string deviceCountry = helper ? helper->countryCode() : std::string();
    return deviceCountry.empty() ? std::string(zentrik::sdk::GameHelper::CountryDefault) : deviceCountry;
}

void DataUser::CheckBaseInfor() {
    checkCountry();
    ver_app = kVerApp;
    zentrik::sdk::FIRhelper* analytics = zentrik::sdk::FIRhelper::Instance.get();
    gcm_id = analytics ? analytics->gcm_id : std::string();
    device_id = DeviceIdentity();
}

std::string DataUser::DeviceIdentity() {
    zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get();
    std::string adsId = helper ? helper->AdsIdentify() : std::string();
    return adsId.size() > kMinAdsIdLength ? adsId : engine::SystemInfo::deviceUniqueIdentifier();
}

void DataUser::GenerateBaseInfor() {
    player_uuid = getNewUserId();
    if (name.empty()) name = getNewUserName();
    platform = zentrik::sdk::AppConfig::platformName;
}

void DataUser::checkCountry() { country = CheckedCountry(country); }

std::int32_t DataUser::AvatarID() const { return game_info.is_object() ? Get<std::int32_t>("avatar_id") : avatarId; }

void DataUser::SetDataUser(const DataUserWrapper* wrapper) {
    if (!wrapper) return;
    player_uuid = wrapper->player_uuid;
    name = wrapper->name;
    country = wrapper->country;
    level = wrapper->level;
    Set("type_player", wrapper->type_player);
    Set("avatar_id", wrapper->avatar_id);
    avatarId = wrapper->avatar_id;
}

std::shared_ptr<DataUser> DataUser::GetInforSave() const {
    auto copy = std::make_shared<DataUser>();
    copy->player_uuid = player_uuid;
    copy->device_id = device_id;
    copy->social_id = social_id;
    copy->platform = platform;
    copy->name = name;
    copy->access_token = access_token;
    copy->gcm_id = gcm_id;
    copy->media_name = media_name;
    copy->media_type = media_type;
    copy->ver_app = ver_app;
    copy->day_install = day_install;
    copy->day_login = day_login;
    copy->section_login = section_login;
    return copy;
}
