/*
 * Connects the game to the platform's games service for sign-in, scores, the leaderboard and the
 * player's picture. The first instance to wake becomes the shared one. Several member functions
 * have empty bodies; the three static java functions are the ones that call the plugin class, each
 * through an object that lives for that one call. The delayed sign-in report and the picture load
 * both finish later, so each holds a Ref and tests it before using the object again.
 */
#include "sdk/SocialHelper.h"

#include "plugin_bridge/GameHelperAndroid.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/social/Social.h"
#include "engine/ui/Image.h"
#include "level_data/cache/ImageLoader.h"
#include "platform/android/AndroidJavaObject.h"

namespace zentrik::sdk {

void SocialHelper::Awake() {
    if (!Instance) Instance = this;
}

engine::Routine SocialHelper::authentSocialDelay(AuthentAction done, float seconds) {
    // Taken before the wait because the routine can run on another component: this object may be
    // gone when it resumes, and then done is not called.
    const engine::Ref<SocialHelper> self(this);
    engine::Log::Info("travok: social authentSocialDelay 1");
    co_await engine::WaitForSeconds(seconds);
    engine::Log::Info("travok: social authentSocialDelay 2");
    const SocialHelper* helper = self.get();
    if (!helper) co_return;
    // The state is read after the wait, so a change made meanwhile counts. States 0, 1 and 2 end
    // without calling done.
    switch (helper->stateAuthent) {
    case 1:
    case 2: break;
    case 0: engine::Log::Info("travok: social authentSocialDelay 3"); break;
    default:
        if (done) done(0, "", "", "");
        break;
    }
}

bool SocialHelper::checkGamePlayInstalled() {
    engine::Log::Info("travok: checkGamePlayInstalled");
    return GameHelperAndroid::checkPackageAppIsPresent(kGamesServicePackage);
}

std::string SocialHelper::getImgUrl() { return {}; }

std::string SocialHelper::getLeaderBoardId(int) { return {}; }

void SocialHelper::showAvatar(engine::Image* image, std::function<void(bool)> done) {
    const std::string url = getImgUrl();
    // An address of five characters or fewer counts as none, and done then runs before showAvatar
    // returns.
    if (url.size() <= 5) {
        if (done) done(false);
        return;
    }
    // The picture can arrive after the image is destroyed. A raw pointer would dangle by then,
    // while an emptied Ref leads to done(false).
    const engine::Ref<engine::Image> target(image);
    ImageLoader::loadImageTexture(url, 100, 100,
                                  [target, done = std::move(done)](std::shared_ptr<engine::Texture2D> texture) {
        engine::Image* shown = target.get();
        if (!texture || !shown) {
            if (done) done(false);
            return;
        }
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        engine::Sprite sprite("avatar", engine::SpriteSize{w, h});
        sprite.texture = texture;
        // The rectangle spans the whole texture: one of 100 x 80 gives {0, 0, 100, 80}.
        sprite.rect = {0.0f, 0.0f, w, h};
        sprite.pivot = {0.0f, 0.0f};
        shown->set_sprite(sprite);
        if (done) done(true);
    });
}

void SocialHelper::submitScore(int, std::int64_t) { (void)engine::Social::localUserAuthenticated(); }

void SocialHelper::authentSocial() {}
void SocialHelper::showLeaderBoard() {}
void SocialHelper::submitArchivement(const std::string&, float) {}
void SocialHelper::showArchivement() {}
void SocialHelper::incrementAchievement(const std::string&, int) {}
void SocialHelper::_authentSocial() {}
void SocialHelper::_submitScore(const std::string&, std::int64_t) {}
void SocialHelper::_showLeaderBoard() {}
void SocialHelper::_submitArchivement(const std::string&, float) {}
void SocialHelper::_showArchivement() {}
void SocialHelper::_incrementAchievement(const std::string&, int) {}

void SocialHelper::javaAuthen() {
    platform::android::AndroidJavaObject plugin(kPluginClass);
    plugin.CallStatic("login");
}

void SocialHelper::javaSubmitscore(int score, const std::string& leaderboardId) {
    platform::android::AndroidJavaObject plugin(kPluginClass);
    plugin.CallStatic("submitScore", score, leaderboardId);
}

void SocialHelper::javaShowLeaderboard() {
    platform::android::AndroidJavaObject plugin(kPluginClass);
    plugin.CallStatic("showLeaderBoard");
}

} // namespace zentrik::sdk
