#pragma once
// The heart purchase popup: the lives pack's card under a heart, opened by
// the menu's heart counter. The card initialises and sells itself; the popup
// only holds it and closes by its close button (the base's ButtonClose).

#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

class PackMiniHeart;

class PopupRefillHeart : public PopupUI {
    COMPONENT(, PopupRefillHeart)
public:
    engine::Ref<PackMiniHeart> packMiniHeart;
};
