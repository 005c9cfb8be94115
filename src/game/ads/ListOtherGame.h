#pragma once
// The row of promoted games: up to numOfItem buttons made from the
// template button, filled at start-up and whenever the row shows again with
// the games not clicked recently first; the row hides without a list.

#include <vector>

#include "ads/PromoGame.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBuilder.h"

class ListOtherGame : public engine::Component {
    COMPONENT(, ListOtherGame)
public:
    static constexpr int kDefaultItems = 3;
    // A row button's side and the room between two buttons (canvas units).
    static constexpr float kButtonSize = 130.0f;
    static constexpr float kButtonGap = 20.0f;

    engine::Ref<engine::GameObject> obList;
    engine::Sprite spGameDef;
    int numOfItem = kDefaultItems;
    // The template button, itself the first button.
    engine::Ref<zentrik::sdk::PromoGame> obPref;
    // Builds a further button like obPref under the given parent.
    engine::Prefab prefButton;
    bool isStart = false;
    std::vector<engine::Ref<zentrik::sdk::PromoGame>> listGames;

    void showListOther();

    // A row of three buttons in slot (placed by the caller).
    static ListOtherGame* Build(engine::ui::Node& slot);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
