#pragma once
// A player's avatar picture inside the player's frame, shown anywhere in the
// interface. The view is bound to a player uuid (Register) so that a change
// of that player's look reaches it; its timed steps run on the game manager
// so that they outlive the view's deactivation.

#include <cstdint>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Image.h"

class UserData;

class UserAvatarUI : public engine::Component {
    COMPONENT(, UserAvatarUI)
public:
    // Seconds before a waiting view registers or fetches its picture.
    static constexpr float kWaitSeconds = 0.5f;

    // Set by the template.
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Transform> frameHolder;

    engine::Ref<engine::GameObject> currentFrame;
    std::int32_t frameId = -1;
    std::string playerUUID;
    bool hasRegister = false;

    void Initialize(const UserData& user, bool wait, bool update);
    void Initialize(int avatarId, int frame, const std::string& url, const std::string& uuid, bool update);
    static void UpdateOthersAvatar(const std::string& uuid, int avatarId, const std::string& url, int frame);
    void Register(const std::string& uuid);
    void Remove();
    void InitFrame(int id);
    void InitAvatar(int avatarId, const std::string& url, bool wait, const std::string& uuid);
    engine::Sprite GetAvatarSprite() const;

protected:
    void OnDestroy() override;

private:
    void StopRoutines();
    static engine::Routine DelayRegister(engine::Ref<UserAvatarUI> view, std::string uuid);
    static engine::Routine LoadPicture(engine::Ref<UserAvatarUI> view, std::string url, std::string uuid, bool wait);

    engine::RoutineId pictureRoutine_ = 0;
    engine::RoutineId registerRoutine_ = 0;
};
