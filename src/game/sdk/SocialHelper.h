#pragma once
// The platform games service as the player profile sees it: the delayed
// report of a sign-in, the check whether the games-service app is on the
// phone, the player's picture, and the calls into the games-service plugin
// class for sign-in, score submission and the leaderboard. The first one
// created is Instance.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
}

namespace zentrik::sdk {

class SocialHelper : public engine::Component {
    COMPONENT(zentrik::sdk, SocialHelper)
public:
    // The games-service app the installed-app check asks about.
    static constexpr const char* kGamesServicePackage = "com.google.android.play.games";

    // A sign-in result: status (1 signed in), player id, display name, a fourth text.
    using AuthentAction = std::function<void(int, const std::string&, const std::string&, const std::string&)>;

    static inline engine::Ref<SocialHelper> Instance;

    // The sign-in state the delayed report reads: 1 or 2 signing in or done,
    // 0 not started, any other value failed. Nothing signs in, so it stays 0.
    std::int32_t stateAuthent = 0;

    // Waits the seconds, then reports a failed sign-in (0 and empty texts)
    // to done; while signing in, done or not started it reports nothing.
    // The routine runs on whichever component starts it.
    engine::Routine authentSocialDelay(AuthentAction done, float seconds);
    // Whether the games-service app is installed on the phone.
    bool checkGamePlayInstalled();

    // The games-service plugin class.
    static constexpr const char* kPluginClass = "com.helper.game.GGHelper";
    // The signed-in player's picture address: none is known, so empty.
    std::string getImgUrl();
    // The games service's leaderboard of a kind: none is set up, so empty.
    std::string getLeaderBoardId(int kind);
    // Loads the player's picture into the image (100 x 100) and reports
    // whether it came; false at once without a picture address.
    void showAvatar(engine::Image* image, std::function<void(bool)> done);
    // Sends nothing: only asks whether the games-service player is signed in.
    void submitScore(int kind, std::int64_t score);

    // Achievements and the leaderboard are not set up: these do nothing.
    void authentSocial();
    void showLeaderBoard();
    void submitArchivement(const std::string& id, float progress);
    void showArchivement();
    void incrementAchievement(const std::string& id, int step);
    void _authentSocial();
    void _submitScore(const std::string& leaderboardId, std::int64_t score);
    void _showLeaderBoard();
    void _submitArchivement(const std::string& id, float progress);
    void _showArchivement();
    void _incrementAchievement(const std::string& id, int step);

    // Calls the plugin class's static "login", "submitScore" (score,
    // leaderboard id) or "showLeaderBoard" on a new object of it; the object
    // is released afterwards, also when the call throws, and the plugin's
    // exception reaches the caller.
    static void javaAuthen();
    static void javaSubmitscore(int score, const std::string& leaderboardId);
    static void javaShowLeaderboard();

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
