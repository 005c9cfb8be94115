#include "board/building/BackgroundChanger.h"

#include <glm/vec2.hpp>

#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"

namespace Vornic {

namespace {

// The current background item of the data manager's background table, or none.
std::shared_ptr<BackGroundObjectSO> CurrentBackground() {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data || !data->backGroundContainer) return nullptr;
    const auto& items = data->backGroundContainer->container;
    const int index = data->CurrentBackGroundID();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
    return std::dynamic_pointer_cast<BackGroundObjectSO>(items[static_cast<std::size_t>(index)]);
}

} // namespace

void BackgroundChanger::Start() {
    if (canvas && !canvas->worldCamera) {
        for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
            if (camera->gameObject()->CompareTag("MainCamera")) {
                canvas->worldCamera = camera;
                break;
            }
    }
}

void BackgroundChanger::OnDisable() {
    if (img) img->set_sprite(engine::Sprite{});
    if (spriteRenderer) spriteRenderer->sprite.clear();
}

void BackgroundChanger::Show(const engine::Sprite& sprite) {
    if (spriteRenderer) spriteRenderer->sprite = sprite.name;
    if (img) img->set_sprite(sprite);
}

void BackgroundChanger::ChangeBackGround() {
    if (img_Mini) img_Mini->gameObject()->SetActive(false);
    if (img) img->gameObject()->SetActive(true);
    if (canvasScaler)
        canvasScaler->set_referenceResolution(
            glm::vec2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));

    if (!GameManager::isModeVarnet) {
        const auto item = CurrentBackground();
        Show(spr);
        if (img) img->type = item && item->isTiled ? engine::Image::Type::Tiled : engine::Image::Type::Simple;
        return;
    }
    Show(sprite_BG_Varnet);
    if (GameManager::IsModeMiniGame && img_Mini) {
        img_Mini->set_sprite(sprite_BG_MiniGame1);
        if (spriteRenderer) spriteRenderer->sprite = sprite_BG_MiniGame1.name;
        img_Mini->gameObject()->SetActive(true);
        if (img) img->gameObject()->SetActive(false);
    }
}

} // namespace Vornic
