#pragma once
// The name views on screen by player uuid, so that a change of one
// player's look reaches every view of that player.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "online/UserNameUI.h"

class UserNameUIManager {
public:
    UserNameUIManager() = delete;

    static inline std::map<std::string, std::vector<engine::Ref<UserNameUI>>> userNameUIDict;

    static void AddUserName(const std::string& uuid, UserNameUI* view) { userNameUIDict[uuid].emplace_back(view); }
    // Drops the uuid once its last view has left.
    static void RemoveUserName(const std::string& uuid, UserNameUI* view) {
        auto found = userNameUIDict.find(uuid);
        if (found == userNameUIDict.end()) return;
        std::erase_if(found->second, [view](const engine::Ref<UserNameUI>& ref) { return !ref || ref.get() == view; });
        if (found->second.empty()) userNameUIDict.erase(found);
    }
    static const std::vector<engine::Ref<UserNameUI>>* GetUserNameList(const std::string& uuid) {
        auto found = userNameUIDict.find(uuid);
        return found == userNameUIDict.end() ? nullptr : &found->second;
    }
    static void ClearAllUserName() { userNameUIDict.clear(); }
};
