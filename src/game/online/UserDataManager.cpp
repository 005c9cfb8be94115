#include "online/UserDataManager.h"

#include <cstdint>
#include <span>

#include "core/SaveFileMigration.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "online/UserData.h"

namespace {

// A sprite over the whole picture with its pivot at the centre.
engine::Sprite WholePicture(const std::shared_ptr<engine::Texture2D>& texture) {
    engine::Sprite sprite(texture->name.empty() ? std::string(UserDataManager::kAvatarFacebookFile) : texture->name,
                          engine::SpriteSize{static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    sprite.texture = texture;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}

} // namespace

void UserDataManager::Awake() {
    master::Singleton<UserDataManager>::Awake();
    userData = master::SaveFileMigration::LoadOrMigrate<UserData>(master::SaveFiles::kUserProfile, master::SaveFiles::kDataUser, true,
                                                                   master::TypeSave::Encryption);
    if (!userData) userData = std::make_shared<UserData>();
    avatarSocialSprite_ = LoadSpriteFromLocal();
}

void UserDataManager::ChangeUserName(const std::string& name) {
    userData->name = name;
    SaveUserData();
}

void UserDataManager::SaveUserData() {
    userData->game_info = nullptr;
    master::SaveLoadUtil::SaveData(userData, master::SaveFiles::kUserProfile, true, master::TypeSave::Encryption);
}

void UserDataManager::SaveSpriteToLocal(const engine::Sprite& sprite) {
    if (!sprite.texture || sprite.texture->imageFile().empty()) return;
    avatarSocialSprite_ = sprite;
    const std::vector<std::uint8_t>& image = sprite.texture->imageFile();
    master::SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t>(image), kAvatarFacebookFile, false);
}

std::optional<engine::Sprite> UserDataManager::LoadSpriteFromLocal() const {
    if (!master::SaveLoadUtil::Exists(kAvatarFacebookFile)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = master::SaveLoadUtil::LoadDataFS(kAvatarFacebookFile, false);
    if (!bytes || bytes->empty()) return std::nullopt;
    std::shared_ptr<engine::Texture2D> texture =
        engine::Texture2D::FromImageFile(*bytes, std::string(kAvatarFacebookFile));
    if (!texture) {
        engine::Log::Error(std::string(kAvatarFacebookFile) + " holds no picture; the social picture is left out");
        return std::nullopt;
    }
    return WholePicture(texture);
}
