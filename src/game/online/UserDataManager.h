#pragma once
// The player's profile (name, ids, picture address and the rest of the
// UserData record), kept enciphered in its own file, and the player's
// social-network picture kept as a local file. A scene singleton found in
// the scene, never created on demand.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/assets/Sprite.h"
#include "online/ISyncData.h"

class UserData;

class UserDataManager : public master::Singleton<UserDataManager>, public ISyncData {
    COMPONENT(, UserDataManager)
public:
    // The image file of the player's social-network picture.
    static constexpr std::string_view kAvatarFacebookFile = "avatar_facebook.txt";

    // The profile record; a fresh one when none was stored or it could not be read.
    std::shared_ptr<UserData> GetDataUser() const { return userData; }

    // Gives the player the name and saves the profile.
    void ChangeUserName(const std::string& name);
    // Empties the record's free-form map and saves the profile.
    void SaveUserData();
    // Keeps the picture as the player's social picture and writes its image
    // file; a sprite without a picture changes nothing.
    void SaveSpriteToLocal(const engine::Sprite& sprite);
    // The social picture of the file (pivot at the centre); none when the
    // file is missing or holds no image.
    std::optional<engine::Sprite> LoadSpriteFromLocal() const;

    // The social picture kept by SaveSpriteToLocal or read at creation.
    const std::optional<engine::Sprite>& avatarSocialSprite() const { return avatarSocialSprite_; }

    // The profile takes no part in the server synchronisation.
    void OnSyncData(const std::shared_ptr<UserData>&) override {}
    void SendSyncData(const std::shared_ptr<UserData>&) override {}

protected:
    void Awake() override;

private:
    std::shared_ptr<UserData> userData;
    std::optional<engine::Sprite> avatarSocialSprite_;
};
