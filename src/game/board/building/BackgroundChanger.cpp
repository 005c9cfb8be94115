/*
 * Chooses and applies the picture behind the board, on a canvas image and on a world sprite
 * together. ChangeBackGround reads the mode flags of GameManager and takes either the equipped
 * background item or one of the scene's fixed sprites. Show puts that choice on both targets, and
 * the mini-game branch then swaps in its own image. OnDisable empties both targets, so
 * ChangeBackGround has to run again before a picture shows.
 */
#include "board/building/BackgroundChanger.h"

#include <string>

#include <glm/vec2.hpp>

#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"

namespace Vornic {

namespace {

// The equipped background item of the data manager's background table, or none.
std::shared_ptr<BackGroundObjectSO> CurrentBackground() {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data || !data->backGroundContainer) return nullptr;
    const int id = data->CurrentBackGroundID();
    auto item = data->backGroundContainer->GetItemObject<BackGroundObjectSO>(id, ItemType::BackGround);
    // Id 0 is not tried again, since the second lookup would ask for the same item. The result can
    // still be null, and the caller has to cope with that.
    if (!item && id != 0) {
        engine::Log::Warning("BackgroundChanger: no background " + std::to_string(id) + "; the first is shown");
        item = data->backGroundContainer->GetItemObject<BackGroundObjectSO>(0, ItemType::BackGround);
    }
    return item;
}

} // namespace

void BackgroundChanger::Start() {
    // A camera set by the scene is kept; the search is for a canvas that has none.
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
    // The world renderer is given just the sprite's name, while the image takes the whole sprite.
    if (spriteRenderer) spriteRenderer->sprite = sprite.name;
    if (img) img->set_sprite(sprite);
}

void BackgroundChanger::ChangeBackGround() {
    // Undoes the swap an earlier mini-game board may have left, before any mode is looked at.
    if (img_Mini) img_Mini->gameObject()->SetActive(false);
    if (img) img->gameObject()->SetActive(true);
    if (canvasScaler)
        canvasScaler->set_referenceResolution(
            glm::vec2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));

    if (!GameManager::isModeVarnet) {
        // The equipped background's own picture; the board's plain one without it.
        const auto item = CurrentBackground();
        // Works on a copy, so the item replaces the name alone and spr stays the fallback for the
        // next board.
        engine::Sprite shown = spr;
        if (item && !item->icon.IsEmpty()) shown.name = item->icon.name;
        Show(shown);
        if (img) img->type = item && item->isTiled ? engine::Image::Type::Tiled : engine::Image::Type::Simple;
        return;
    }
    Show(sprite_BG_Varnet);
    // Reached only in the isModeVarnet branch. Without img_Mini, the picture Show has just set
    // stays in place.
    if (GameManager::IsModeMiniGame && img_Mini) {
        img_Mini->set_sprite(sprite_BG_MiniGame1);
        if (spriteRenderer) spriteRenderer->sprite = sprite_BG_MiniGame1.name;
        img_Mini->gameObject()->SetActive(true);
        if (img) img->gameObject()->SetActive(false);
    }
}

} // namespace Vornic
