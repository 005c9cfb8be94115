#pragma once
// The picture behind the board: a full-screen image on the background canvas
// and a world sprite under the board. An ordinary board shows its background
// sprite, tiled when the current background item says so; a map-stage board
// shows its own background, and a mini-game board the mini-game picture on
// its own image when the scene has one.

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Vornic {

class BackgroundChanger : public engine::Component {
    COMPONENT(Vornic, BackgroundChanger)
public:
    // Set by the scene.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Sprite sprite_BG_Varnet;
    engine::Sprite sprite_BG_MiniGame1;
    // The mini-game image, may be absent.
    engine::Ref<engine::Image> img_Mini;
    engine::Sprite spr;

    // Dresses the background for the level being built.
    void ChangeBackGround();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Show(const engine::Sprite& sprite);
};

} // namespace Vornic
