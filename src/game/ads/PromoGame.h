#pragma once
// One promoted-game button: the game's picture (a still one, or its frames
// in turn once all have arrived), an impression each time the button shows
// with a picture, and on a tap the game's store page through the
// cross-promotion click. The game is kept as a copy of the selection's.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/PromoGameOb.h"

namespace zentrik::sdk {

class PromoGame : public engine::Component {
    COMPONENT(zentrik::sdk, PromoGame)
public:
    // Every frame but the last shows this long (seconds of game time).
    static constexpr float kFrameSeconds = 0.3f;
    // The last frame shows this much longer before the first comes again.
    static constexpr float kLastFrameExtraSeconds = 3.5f;
    // The size the pictures are asked for, in pixels.
    static constexpr int kPictureSize = 100;
    // The picture frame's corners in the button, as shares of its size.
    static constexpr float kFrameMinX = 0.06875f;
    static constexpr float kFrameMinY = 0.09375001f;
    static constexpr float kFrameMax = 0.9312501f;
    static constexpr const char* kDefaultSprite = "icon_download";

    std::optional<PromoGameOb> gameOb;
    engine::Ref<engine::Button> uiBt;
    engine::Ref<engine::Image> uiImg;
    engine::Sprite spDefault;
    int idxImg = 0;
    bool isani = false;
    bool isLoadOk = false;

    void intitGame(engine::Ref<engine::Button> button, engine::Ref<engine::Image> image, const PromoGameOb& game);
    void intitGame(const PromoGameOb& game);
    // Shows the game: with an empty sprite, the default one while the first
    // picture downloads.
    void show(const engine::Sprite& sprite = {});
    void onclickOtherGame();

    // A promoted-game button filling holder: its picture inside a frame
    // (the button's first child), the default sprite until a picture comes.
    static PromoGame* Build(engine::ui::Node& holder, const std::string& name);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void loadNextImgs();
    engine::Routine aniGame();
    // The button's object, which shows and hides with the game.
    engine::GameObject* ButtonObject();

    // Counts the games and shows, so a picture asked for an earlier one is
    // dropped when it arrives.
    std::uint64_t serial_ = 0;
    engine::RoutineId animation_ = 0;
};

} // namespace zentrik::sdk
