#pragma once
// The avatar views on screen by player uuid, so that a change of one
// player's look reaches every view of that player.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "online/UserAvatarUI.h"

class UserAvatarUIManager {
public:
    UserAvatarUIManager() = delete;

    static inline std::map<std::string, std::vector<engine::Ref<UserAvatarUI>>> userAvatarDict;

    static void AddUserAvatar(const std::string& uuid, UserAvatarUI* view) { userAvatarDict[uuid].emplace_back(view); }
    // Drops the uuid once its last view has left.
    static void RemoveUserAvatar(const std::string& uuid, UserAvatarUI* view) {
        auto found = userAvatarDict.find(uuid);
        if (found == userAvatarDict.end()) return;
        std::erase_if(found->second, [view](const engine::Ref<UserAvatarUI>& ref) { return !ref || ref.get() == view; });
        if (found->second.empty()) userAvatarDict.erase(found);
    }
    static const std::vector<engine::Ref<UserAvatarUI>>* GetUserAvatarList(const std::string& uuid) {
        auto found = userAvatarDict.find(uuid);
        return found == userAvatarDict.end() ? nullptr : &found->second;
    }
    static void ClearAllUserAvatar() { userAvatarDict.clear(); }
};
