// The ad facade's own screens drawn over the game: the wait overlay while
// the game waits for an ad, and the backdrop behind interstitials and
// rewarded ads with its mark.

#include <gtest/gtest.h>

#include <filesystem>

#include "AppScreens.h"
#include "ads/AdsHelper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasPass.h"
#include "engine/ui/Image.h"
#include "flow/SplashScene.h"
#include "sdk/SDKManager.h"

namespace {

using app_test::AppScreens;
using zentrik::sdk::AdsHelper;

class AdScreensTest : public AppScreens {
protected:
    // The colour an image is drawn in.
    static glm::vec4 Drawn(const engine::GameObject& object) {
        const auto* image = object.GetComponent<engine::Image>();
        return image->color() * engine::LookOfSprite(image->activeSprite().name).color;
    }
};

TEST_F(AdScreensTest, TheWaitOverlayAndTheAdBackdropAreDrawnOverTheGame) {
    SplashScene::RegisterScenes(engine_.sceneManager());
    engine_.sceneManager().LoadScene(SplashScene::kSplashSceneIndex);
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<SplashLoadingCtr>(true) != nullptr; }, 60));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<SplashLoadingCtr>(true) == nullptr; }, 1200));
    Frames(30);
    AdsHelper* facade = AdsHelper::Instance.get();
    ASSERT_TRUE(facade && facade->obWaitAd && facade->bgFullGift);
    Shot("before_ad");
    const SDL_Color centreBefore = Pixel(app_test::kWidth / 2, app_test::kHeight / 2);

    // The wait overlay darkens the whole screen.
    zentrik::sdk::SDKManager::Instance->showWait4ShowFull();
    ASSERT_TRUE(facade->obWaitAd->activeInHierarchy());
    ASSERT_TRUE(std::filesystem::exists(Shot("wait_ad")));
    const SDL_Color corner = Pixel(2, 2);
    const SDL_Color centre = Pixel(app_test::kWidth / 2, app_test::kHeight / 2);
    EXPECT_LT(centre.r + centre.g + centre.b, centreBefore.r + centreBefore.g + centreBefore.b + 1);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 120) << app_test::Describe(corner);
    zentrik::sdk::SDKManager::Instance->closeWaitShowFull();
    EXPECT_FALSE(facade->obWaitAd->activeSelf());

    // The backdrop with its mark in the middle.
    facade->bgFullGift->SetActive(true);
    engine::GameObject* mark = facade->bgFullGift->transform()->GetChild(0)->gameObject();
    mark->SetActive(true);
    ASSERT_TRUE(std::filesystem::exists(Shot("ad_backdrop")));
    EXPECT_TRUE(app_test::Near(Pixel(app_test::kWidth / 2, app_test::kHeight / 2), Drawn(*mark), 12))
        << app_test::Describe(Pixel(app_test::kWidth / 2, app_test::kHeight / 2));
    EXPECT_GT(CountNear(Drawn(*mark)), 400) << "the mark shows";
}

} // namespace
