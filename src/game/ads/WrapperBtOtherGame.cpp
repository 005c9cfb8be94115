/*
 * Chooses the promoted game for the button and shows it once its picture has been read from the
 * cache. Start and every later OnEnable run showPromoGame, which picks a game from the static
 * choice and its time, then asks the image loader for the picture. The loader's callback ends in
 * ShowWith, the one place that records the current game and makes the button visible. A pass that
 * stops after hiding the button leaves it hidden. The serial number ties each callback to its
 * pass.
 */
#include "ads/WrapperBtOtherGame.h"

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "platform/android/AndroidJavaException.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SdkUtil.h"

using zentrik::sdk::FIRhelper;
using zentrik::sdk::ImageLoader;
using zentrik::sdk::PromoGameOb;

namespace {

void LogStep(int step) { engine::Log::Info("travok: promo showPromoGame " + std::to_string(step)); }

// The plugin's clock, else the platform's.
std::int64_t DeviceNow() {
    try {
        return zentrik::sdk::GameHelper::CurrentTimeMilisReal();
    } catch (const platform::android::AndroidJavaException&) {
        return zentrik::sdk::SdkUtil::CurrentTimeMilis();
    }
}

// The check below and both reads build the name here, so they refer to the same file.
std::string CacheName(const PromoGameOb& game) { return ImageLoader::url2nameData(game.getImg(0), 1); }

bool FirstPictureCached(const PromoGameOb& game) {
    if (game.getImg(0).empty()) return false;
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // cached.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(zentrik::sdk::DownLoadUtil::pathCache()) / CacheName(game),
                                   error);
}

} // namespace

WrapperBtOtherGame* WrapperBtOtherGame::Build(engine::ui::Node& slot) {
    auto* wrapper = slot.go()->AddComponent<WrapperBtOtherGame>();
    zentrik::sdk::PromoGame* button = zentrik::sdk::PromoGame::Build(slot, "BtnOtherGame");
    button->gameObject()->SetActive(false);
    wrapper->gameOther = button;
    return wrapper;
}

void WrapperBtOtherGame::Start() {
    // Until this is cleared OnEnable does nothing, so an enable that comes before Start does not
    // cause a second pass.
    isfirst = false;
    showPromoGame();
}

void WrapperBtOtherGame::OnEnable() {
    if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
    LogStep(0);
    // Counted before the early returns, so even a pass that shows nothing cancels a read still
    // under way.
    ++serial_;
    zentrik::sdk::PromoGame* button = gameOther.get();
    FIRhelper* fir = FIRhelper::Instance.get();
    if (!button || !fir) return;
    button->gameObject()->SetActive(false);
    std::optional<PromoGameOb> game;
    const std::int64_t now = DeviceNow();
    // Zero means that no game has been chosen in this process yet.
    if (timeShoPromogame < 1) {
        LogStep(10);
        game = fir->getGamePromo();
        if (!game) return;
        timeShoPromogame = now;
        LogStep(100);
    } else {
        LogStep(11);
        // A game chosen at 1,000,000 stays at 1,089,999 and gives way at 1,090,000.
        if (now - timeShoPromogame >= kRotationMs) {
            LogStep(110);
            game = fir->nextGamePromo();
            if (game) {
                LogStep(1100);
                timeShoPromogame = now;
            } else {
                LogStep(1101);
                // The time is left alone here, so the next pass asks for a new game again.
                game = gameProCurr;
            }
        } else {
            LogStep(1103);
            game = gameProCurr;
        }
    }
    // The current game is empty until ShowWith has run once.
    if (!game) return;
    LogStep(2);
    if (!FirstPictureCached(*game)) return;
    ImageLoader* loader = ImageLoader::Instance.get();
    if (!loader) return;
    engine::Ref<WrapperBtOtherGame> self(this);
    const std::uint64_t serial = serial_;
    loader->loadTexttureFromCache(
        CacheName(*game), zentrik::sdk::PromoGame::kPictureSize, zentrik::sdk::PromoGame::kPictureSize,
        [self, serial, chosen = *game](std::shared_ptr<engine::Texture2D> texture) {
            WrapperBtOtherGame* wrapper = self.get();
            if (!wrapper || wrapper->serial_ != serial) return;
            if (texture) {
                wrapper->ShowWith(chosen, texture);
                return;
            }
            FIRhelper* helper = FIRhelper::Instance.get();
            // The chosen picture could not be read, so a game that has its icon takes its place.
            // Without one the chosen game is shown with no texture.
            std::optional<PromoGameOb> other = helper ? helper->getGameHasIcon() : std::nullopt;
            ImageLoader* images = ImageLoader::Instance.get();
            if (!other || !images) {
                wrapper->ShowWith(chosen, nullptr);
                return;
            }
            images->loadTexttureFromCache(
                CacheName(*other), zentrik::sdk::PromoGame::kPictureSize, zentrik::sdk::PromoGame::kPictureSize,
                [self, serial, cached = *other](std::shared_ptr<engine::Texture2D> picture) {
                    WrapperBtOtherGame* again = self.get();
                    if (again && again->serial_ == serial) again->ShowWith(cached, picture);
                });
        });
}

void WrapperBtOtherGame::ShowWith(const PromoGameOb& game, const std::shared_ptr<engine::Texture2D>& texture) {
    zentrik::sdk::PromoGame* button = gameOther.get();
    if (!button) return;
    // Recorded here and not at the choice, so a substitute game becomes the current one for the
    // rest of the period.
    gameProCurr = game;
    button->intitGame(game);
    button->show(ImageLoader::CreateSprite(texture));
}
