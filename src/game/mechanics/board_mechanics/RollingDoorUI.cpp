/*
 * Shows the door image that matches the map's scroll type and slides it away on request. Awake
 * stores where both images stand, and SetupVisual puts them back there before choosing one, so a
 * door that slid out on an earlier level starts in place again. The slide's tweens carry this
 * component as their id, which lets OnDisable stop them.
 */
#include "mechanics/board_mechanics/RollingDoorUI.h"

#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiShortcuts.h"
#include "level_data/DB_Level.pb.h"

void RollingDoorUI::Awake() {
    if (_rectImgTop) posRectImgTopCache = _rectImgTop->anchoredPosition();
    if (_rectImgLeft) posRectImgLeftCache = _rectImgLeft->anchoredPosition();
}

void RollingDoorUI::ResetPositions() {
    if (_rectImgTop) _rectImgTop->set_anchoredPosition(posRectImgTopCache);
    if (_rectImgLeft) _rectImgLeft->set_anchoredPosition(posRectImgLeftCache);
}

bool RollingDoorUI::SetupVisual(const DB_Map* dataMap, ERollingDoor& typeRoll) {
    ResetPositions();
    if (_rectImgTop) _rectImgTop->gameObject()->SetActive(false);
    if (_rectImgLeft) _rectImgLeft->gameObject()->SetActive(false);
    // Both the field and the caller's variable are reset before the early return, so a map without
    // a door leaves NONE in each.
    TypeRoll = ERollingDoor::NONE;
    typeRoll = ERollingDoor::NONE;
    if (!dataMap || dataMap->typescroll() <= 0 || dataMap->numberopen() <= 0) return false;
    if (dataMap->typescroll() == static_cast<int>(ERollingDoor::LEFT)) {
        if (_rectImgLeft) _rectImgLeft->gameObject()->SetActive(true);
        TypeRoll = ERollingDoor::LEFT;
    } else if (dataMap->typescroll() == static_cast<int>(ERollingDoor::TOP)) {
        if (_rectImgTop) _rectImgTop->gameObject()->SetActive(true);
        TypeRoll = ERollingDoor::TOP;
    }
    // Another scroll type still counts as a door level; no image shows for it.
    typeRoll = TypeRoll;
    return true;
}

void RollingDoorUI::MoveRollingDoorUI(ERollingDoor typeRoll) {
    const bool left = typeRoll == ERollingDoor::LEFT;
    if (!left && typeRoll != ERollingDoor::TOP) return;
    engine::RectTransform* door = left ? _rectImgLeft.get() : _rectImgTop.get();
    if (!door) return;
    // Read once before the sequence starts: the draw back is relative to this position, while the
    // slide's end depends on the image's size alone. A left door at X 0 with a width of 500 goes
    // to -100, then to 600.
    const glm::vec2 at = door->anchoredPosition();
    const glm::vec2 size = door->sizeDelta();
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    if (left) {
        sequence.Append(engine::DOAnchorPosX(door, at.x - kPullBack, kPullBackSeconds).SetId(this));
        sequence.Append(engine::DOAnchorPosX(door, size.x + kPullBack, kSlideOutSeconds).SetId(this));
    } else {
        sequence.Append(engine::DOAnchorPosY(door, at.y - kPullBack, kPullBackSeconds).SetId(this));
        sequence.Append(engine::DOAnchorPosY(door, size.y + kPullBack, kSlideOutSeconds).SetId(this));
    }
}

void RollingDoorUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) MoveRollingDoorUI(ERollingDoor::LEFT);
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) ResetPositions();
}

void RollingDoorUI::OnDisable() { engine::DOTween::Kill(this); }
