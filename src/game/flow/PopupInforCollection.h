#pragma once
// The card collection's help: how packs, stars, topics and seasons work.
// Opened by the collection tab's info button; close hides it.

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class PopupInforCollection : public PopupUI {
    COMPONENT(, PopupInforCollection)
public:
    engine::Ref<engine::Button> btnClose;

    void Initialize(UIManager* manager) override;
    void OnClickClose() override;

    static engine::Prefab Template();
};
