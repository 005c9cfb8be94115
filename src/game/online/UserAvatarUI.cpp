/*
 * Turns a player's avatar id, url and frame id into the picture and frame of one view. Initialize
 * settles which look to use, from the given record or from the shared map loadedUserAvatarByUUID,
 * then passes it to InitFrame and InitAvatar. Register lists the view under its player's uuid,
 * which is how UpdateOthersAvatar finds the views to refresh. Ordinary avatar ids are set at once,
 * while kAvatarUrlId goes through the LoadPicture routine.
 */
#include "online/UserAvatarUI.h"

#include <optional>

#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "flow/GameManager.h"
#include "online/UserAvatarUIManager.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"

namespace {

// The component the view's timed steps run on: the game manager, else the view.
engine::Component* RoutineHost(engine::Component* view) {
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) return game;
    return view;
}

} // namespace

// With update the given record is the newest look: it is pushed to the registered views and
// remembered. Without it, a remembered look wins over the record, so an older record does not
// bring back an old picture.
void UserAvatarUI::Initialize(const UserData& user, bool wait, bool update) {
    int avatarId = user.avatarId;
    int frame = user.frameId;
    std::string url = user.avatarUrl;
    const std::string uuid = user.playerUUID;
    if (update) {
        UpdateOthersAvatar(uuid, avatarId, url, frame);
        UserDataManager::loadedUserAvatarByUUID[uuid] = GroupAvatarUI{avatarId, url, frame, user.nameId, user.name};
    } else if (!uuid.empty()) {
        auto found = UserDataManager::loadedUserAvatarByUUID.find(uuid);
        if (found != UserDataManager::loadedUserAvatarByUUID.end()) {
            avatarId = found->second.avatarId;
            url = found->second.avatarUrl;
            frame = found->second.frameId;
        }
        // With wait, registration is left to DelayRegister, which InitAvatar starts.
        if (!wait) Register(uuid);
    }
    InitFrame(frame);
    InitAvatar(avatarId, url, wait, uuid);
}

// Takes the look as given, without consulting the remembered one, and ignores the last flag.
void UserAvatarUI::Initialize(int avatarId, int frame, const std::string& url, const std::string& uuid, bool) {
    Register(uuid);
    InitFrame(frame);
    InitAvatar(avatarId, url, false, uuid);
}

void UserAvatarUI::UpdateOthersAvatar(const std::string& uuid, int avatarId, const std::string& url, int frame) {
    const auto* views = UserAvatarUIManager::GetUserAvatarList(uuid);
    if (!views) return;
    // Works on a copy because Initialize calls Register, which can change the list being walked.
    const std::vector<engine::Ref<UserAvatarUI>> copy = *views;
    for (const engine::Ref<UserAvatarUI>& view : copy)
        if (UserAvatarUI* shown = view.get()) shown->Initialize(avatarId, frame, url, uuid, false);
}

// Keeps a view listed under one uuid at a time: going from "a" to "b" removes it from "a" before
// playerUUID is overwritten. Repeating the current uuid returns early, which avoids a duplicate
// entry.
void UserAvatarUI::Register(const std::string& uuid) {
    if (hasRegister && uuid == playerUUID) return;
    hasRegister = true;
    if (!playerUUID.empty()) UserAvatarUIManager::RemoveUserAvatar(playerUUID, this);
    if (!uuid.empty()) UserAvatarUIManager::AddUserAvatar(uuid, this);
    playerUUID = uuid;
}

// playerUUID is kept, but with hasRegister cleared a later Register of the same uuid lists the
// view again.
void UserAvatarUI::Remove() {
    if (!hasRegister) return;
    hasRegister = false;
    if (!playerUUID.empty()) UserAvatarUIManager::RemoveUserAvatar(playerUUID, this);
}

void UserAvatarUI::InitFrame(int id) {
    // The id alone is not enough: if no frame could be made last time, currentFrame is null and
    // the same id is tried again.
    if (currentFrame && id == frameId) return;
    frameId = id;
    if (engine::GameObject* old = currentFrame.get()) engine::Object::Destroy(old);
    currentFrame = nullptr;
    UserDataManager* profile = UserDataManager::Instance();
    const engine::Prefab* frame = profile ? profile->GetFrame(id) : nullptr;
    engine::Transform* holder = frameHolder.get();
    if (!frame || !frame->build || !holder) return;
    engine::GameObject* made = engine::Instantiate(*frame, holder);
    if (made) made->SetActive(true);
    currentFrame = made;
}

// An id of 0 means that no routine is stored.
void UserAvatarUI::StopRoutines() {
    engine::Component* host = RoutineHost(this);
    if (pictureRoutine_) host->StopCoroutine(pictureRoutine_);
    if (registerRoutine_) host->StopCoroutine(registerRoutine_);
    pictureRoutine_ = 0;
    registerRoutine_ = 0;
}

// Parameters are taken by value because the routine goes on after the caller has returned;
// references could dangle across the wait.
engine::Routine UserAvatarUI::DelayRegister(engine::Ref<UserAvatarUI> view, std::string uuid) {
    co_await engine::WaitForSeconds(kWaitSeconds);
    if (UserAvatarUI* shown = view.get()) shown->Register(uuid);
}

engine::Routine UserAvatarUI::LoadPicture(engine::Ref<UserAvatarUI> view, std::string url, std::string uuid, bool wait) {
    UserDataManager* profile = UserDataManager::Instance();
    if (!profile) co_return;
    // A cached picture is shown at once, even when wait is set.
    if (std::optional<engine::Sprite> cached = profile->GetCacheAvatar(uuid)) {
        if (UserAvatarUI* shown = view.get(); shown && shown->imgAvatar) shown->imgAvatar->set_sprite(*cached);
        co_return;
    }
    if (wait) co_await engine::WaitForSeconds(kWaitSeconds);
    bool answered = false;
    std::optional<engine::Sprite> picture;
    profile->GetAvatarUrl(url, uuid, [&answered, &picture](std::optional<engine::Sprite> answer) {
        picture = std::move(answer);
        answered = true;
    });
    co_await engine::WaitUntil([&answered] { return answered; });
    // The view is looked up again because it may have been destroyed during the waits.
    UserAvatarUI* shown = view.get();
    if (!shown || !shown->imgAvatar) co_return;
    shown->imgAvatar->set_sprite(picture ? *picture : profile->GetAvatar(UserDataManager::kAvatarUrlId));
}

void UserAvatarUI::InitAvatar(int avatarId, const std::string& url, bool wait, const std::string& uuid) {
    // Old routines stop first, so a slow download for the previous look cannot overwrite the new
    // one.
    StopRoutines();
    engine::Component* host = RoutineHost(this);
    if (wait) registerRoutine_ = host->StartCoroutine(DelayRegister(engine::Ref<UserAvatarUI>(this), uuid));
    // For these ids wait delays only the registration, not the picture.
    if (avatarId != UserDataManager::kAvatarUrlId) {
        if (UserDataManager* profile = UserDataManager::Instance(); profile && imgAvatar)
            imgAvatar->set_sprite(profile->GetAvatar(avatarId, uuid));
        return;
    }
    pictureRoutine_ = host->StartCoroutine(LoadPicture(engine::Ref<UserAvatarUI>(this), url, uuid, wait));
}

engine::Sprite UserAvatarUI::GetAvatarSprite() const { return imgAvatar ? imgAvatar->sprite() : engine::Sprite{}; }

void UserAvatarUI::OnDestroy() {
    // Routines on the game manager would run on after this view is gone, so they are stopped here.
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) {
        if (pictureRoutine_) game->StopCoroutine(pictureRoutine_);
        if (registerRoutine_) game->StopCoroutine(registerRoutine_);
    }
    Remove();
}
