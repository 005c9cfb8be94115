/*
 * Takes a promoted game from assignment to a moving picture. intitGame stores the game and wires
 * the tap; show puts up the default sprite and asks for the first picture, whose arrival calls
 * show again with the real sprite and requests the other frames. Once no frame slot is empty, a
 * coroutine plays them in turn. Answers come back later, so each remembers the serial_ it was
 * asked under and is dropped if that has changed. show does nothing until intitGame has supplied a
 * game.
 */
#include "ads/PromoGame.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "level_data/cache/ImageLoader.h"
#include "platform/services/Attribution.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

PromoGame* PromoGame::Build(engine::ui::Node& holder, const std::string& name) {
    engine::ui::Node button = engine::ui::Node(holder, name).Stretch().Image("btn_white").Button();
    engine::ui::Node frame = engine::ui::Node(button, "Frame").Anchors({kFrameMinX, kFrameMinY}, {kFrameMax, kFrameMax});
    engine::ui::Node picture = engine::ui::Node(frame, "Img").Stretch().Image(kDefaultSprite).Clickless();
    auto* promo = button.go()->AddComponent<PromoGame>();
    promo->uiBt = button.button();
    promo->uiImg = picture.image();
    promo->spDefault = engine::Sprite{kDefaultSprite};
    return promo;
}

void PromoGame::intitGame(engine::Ref<engine::Button> button, engine::Ref<engine::Image> image,
                          const PromoGameOb& game) {
    uiBt = std::move(button);
    uiImg = std::move(image);
    intitGame(game);
}

void PromoGame::intitGame(const PromoGameOb& game) {
    gameOb = game;
    idxImg = 0;
    isLoadOk = false;
    // Pictures still on their way for the previous game now hold an outdated serial and are
    // ignored when they arrive.
    ++serial_;
    if (engine::Button* button = uiBt.get()) {
        // A button can be given several games in turn; without this, one tap would count as a
        // click for each assignment. Listeners added by other code go too.
        button->onClick.RemoveAllListeners();
        engine::Ref<PromoGame> self(this);
        button->onClick.AddListener([self] {
            PromoGame* promo = self.get();
            if (promo && promo->gameOb) promo->onclickOtherGame();
        });
    }
}

engine::GameObject* PromoGame::ButtonObject() {
    engine::Button* button = uiBt.get();
    return button ? button->gameObject() : gameObject();
}

void PromoGame::show(const engine::Sprite& sprite) {
    engine::Image* image = uiImg.get();
    if (!image || !gameOb || gameOb->getImg(0).empty()) return;
    // Asking does not change serial_, so two calls before the picture arrives make two requests
    // under one serial. The first good answer raises it in the nested show, and the second is then
    // dropped.
    if (sprite.IsEmpty()) {
        image->set_sprite(spDefault);
        engine::Ref<PromoGame> self(this);
        const std::uint64_t serial = serial_;
        ImageLoader::loadImageTexture(gameOb->getImg(0), kPictureSize, kPictureSize,
                                      [self, serial](std::shared_ptr<engine::Texture2D> texture) {
                                          PromoGame* promo = self.get();
                                          if (!promo || promo->serial_ != serial) {
                                              engine::Log::Info("travok: promo a picture came after its button moved on");
                                              return;
                                          }
                                          const engine::Sprite loaded = ImageLoader::CreateSprite(texture);
                                          // An empty sprite is not passed on, because show would
                                          // take it as a request to download and ask for the same
                                          // picture again.
                                          if (!loaded.IsEmpty()) promo->show(loaded);
                                      });
        return;
    }
    ++serial_;
    // The running animation reads its frames from ListTT, so it is stopped before the list is
    // emptied and refilled.
    if (animation_ != 0) StopCoroutine(animation_);
    animation_ = 0;
    // The frames' textures go with the last sprites that show them.
    gameOb->ListTT.clear();
    // Set before the button is activated below, because OnEnable records an impression only once a
    // picture is loaded.
    isLoadOk = true;
    image->set_sprite(sprite);
    // The first picture takes index 0, so that the slots loadNextImgs adds from 1 on match the
    // indexes of listImgs.
    gameOb->ListTT.push_back(sprite);
    ButtonObject()->SetActive(true);
    loadNextImgs();
}

void PromoGame::loadNextImgs() {
    isani = false;
    const std::size_t count = gameOb->listImgs.size();
    if (count < 2) return;
    engine::Ref<PromoGame> self(this);
    const std::uint64_t serial = serial_;
    for (std::size_t i = 1; i < count; ++i) {
        // Reserves a slot so that frames can arrive in any order. With three addresses, if the
        // third picture comes first it goes to index 2, and the empty slot 1 holds the animation
        // back. An empty address leaves its slot empty, which holds it back too.
        gameOb->ListTT.emplace_back();
        const std::string address = gameOb->getImg(i);
        if (address.empty()) continue;
        ImageLoader::loadImageTexture(
            address, kPictureSize, kPictureSize, [self, serial, i](std::shared_ptr<engine::Texture2D> texture) {
                PromoGame* promo = self.get();
                if (!promo || promo->serial_ != serial || !promo->gameOb) return;
                const engine::Sprite frame = ImageLoader::CreateSprite(texture);
                if (frame.IsEmpty()) return;
                std::vector<engine::Sprite>& frames = promo->gameOb->ListTT;
                if (i < frames.size())
                    frames[i] = frame;
                else
                    frames.push_back(frame);
                for (const engine::Sprite& each : frames)
                    if (each.IsEmpty()) return;
                if (promo->isani) return;
                promo->isani = true;
                promo->idxImg = 0;
                promo->animation_ = promo->StartCoroutine(promo->aniGame());
            });
    }
}

// Plays the frames in a loop: with three frames the first two stay 0.3 s each and the third 0.3 +
// 3.5 = 3.8 s. Image, game and list are looked up again on each round, since they may have gone
// during a wait; the coroutine then ends.
engine::Routine PromoGame::aniGame() {
    while (true) {
        engine::Image* image = uiImg.get();
        if (!image || !gameOb || gameOb->ListTT.empty()) co_return;
        const auto frames = static_cast<int>(gameOb->ListTT.size());
        if (idxImg >= frames) idxImg = 0;
        image->set_sprite(gameOb->ListTT[static_cast<std::size_t>(idxImg)]);
        co_await engine::WaitForSeconds(kFrameSeconds);
        ++idxImg;
        if (idxImg >= frames) {
            idxImg = 0;
            co_await engine::WaitForSeconds(kLastFrameExtraSeconds);
        }
    }
}

void PromoGame::OnEnable() {
    if (!isLoadOk || !gameOb) return;
    platform::services::Attribution::Current().recordCrossPromoteImpression(
        gameOb->appid, FIRhelper::kPromoCampaign, {{"af_promo_appid", engine::Application::identifier()}});
}

void PromoGame::OnDestroy() {
    if (!isLoadOk) return;
    isLoadOk = false;
    if (gameOb) {
        gameOb->ListTT.clear();
        gameOb->listImgs.clear();
    }
}

void PromoGame::onclickOtherGame() {
    if (!gameOb) return;
    if (FIRhelper* fir = FIRhelper::Instance.get()) fir->onClickPromoGame(gameOb);
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->onClickAd();
}

} // namespace zentrik::sdk
