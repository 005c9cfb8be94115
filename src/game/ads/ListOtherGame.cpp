/*
 * Builds and fills a row of promoted-game buttons. Build lays out the row and its template button,
 * Awake clones the template up to numOfItem and places the slots, and showListOther matches the
 * buttons by index with the games FIRhelper returns. Every button sits in a slot of its own, and
 * positions and visibility are set on that slot.
 */
#include "ads/ListOtherGame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/FIRhelper.h"

using zentrik::sdk::PromoGame;

namespace {

constexpr float kRowButtonSize = ListOtherGame::kButtonSize;
constexpr float kRowGap = ListOtherGame::kButtonGap;

// A row button: its slot, then the button filling it.
engine::GameObject* BuildRowButton(engine::Transform* parent) {
    engine::ui::Node slot =
        engine::ui::Node(engine::ui::Node::Of(parent->gameObject()), "Game").Rect({0.0f, 0.5f}, {kRowButtonSize, kRowButtonSize});
    return PromoGame::Build(slot, "BtnGame")->gameObject();
}

} // namespace

ListOtherGame* ListOtherGame::Build(engine::ui::Node& slot) {
    // The row wakes once its template button is set.
    engine::Engine& engine = engine::Engine::Current();
    engine.BeginBuild();
    engine::ui::Node row = engine::ui::Node(slot, "List").Stretch();
    // The component goes on the caller's slot, not on the row it hides, so switching the row off
    // leaves this component enabled and able to show the row again.
    auto* list = slot.go()->AddComponent<ListOtherGame>();
    list->obList = row.go();
    list->spGameDef = engine::Sprite{PromoGame::kDefaultSprite};
    list->prefButton = engine::Prefab{"ListOtherGameButton", BuildRowButton};
    list->obPref = BuildRowButton(row.go()->transform())->GetComponent<PromoGame>();
    engine.EndBuild();
    return list;
}

void ListOtherGame::Awake() {
    PromoGame* first = obPref.get();
    if (!first) return;
    listGames = {obPref};
    // This is the template's own slot; its parent is the row, under which the further slots are
    // made.
    engine::Transform* parent = first->gameObject()->transform()->parent();
    for (int i = 1; i < numOfItem; ++i) {
        engine::GameObject* made = engine::Instantiate(prefButton, parent ? parent->parent() : nullptr);
        if (PromoGame* button = made ? made->GetComponentInChildren<PromoGame>(true) : nullptr) {
            auto* slot = made->GetComponent<engine::RectTransform>();
            // Positions are slot centres: with side 130 and gap 20, button 1 lands at 150 + 65 =
            // 215 and button 2 at 365, while the template's slot is put at 65 below.
            if (slot) slot->set_anchoredPosition({(kRowButtonSize + kRowGap) * static_cast<float>(i) + kRowButtonSize / 2.0f, 0.0f});
            listGames.emplace_back(button);
        }
    }
    if (auto* slot = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        slot->set_anchoredPosition({kRowButtonSize / 2.0f, 0.0f});
    for (const engine::Ref<PromoGame>& ref : listGames) {
        PromoGame* button = ref.get();
        if (!button) continue;
        engine::Transform* frame = button->gameObject()->transform()->childCount() > 0
                                       ? button->gameObject()->transform()->GetChild(0)
                                       : nullptr;
        if (auto* rect = frame ? frame->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
            rect->set_anchorMin({PromoGame::kFrameMinX, PromoGame::kFrameMinY});
            rect->set_anchorMax({PromoGame::kFrameMax, PromoGame::kFrameMax});
            // With no extra size and no offset, the frame fills exactly the area between its
            // anchors.
            rect->set_sizeDelta({0.0f, 0.0f});
            rect->set_anchoredPosition({0.0f, 0.0f});
        }
        if (engine::Image* image = button->uiImg.get()) image->set_sprite(spGameDef);
    }
}

void ListOtherGame::Start() {
    showListOther();
    // Set only after the first fill, so the OnEnable that comes before Start does nothing and the
    // row is not filled twice at start-up.
    isStart = true;
}

void ListOtherGame::OnEnable() {
    if (isStart) showListOther();
}

void ListOtherGame::showListOther() {
    zentrik::sdk::FIRhelper* fir = zentrik::sdk::FIRhelper::Instance.get();
    // Without a FIRhelper the list is empty, which hides the row just as an empty promo list does.
    const std::vector<zentrik::sdk::PromoGameOb> games =
        fir ? fir->getListGamePromo(numOfItem) : std::vector<zentrik::sdk::PromoGameOb>{};
    engine::GameObject* row = obList.get();
    if (games.empty()) {
        if (row) row->SetActive(false);
        return;
    }
    if (row) row->SetActive(true);
    for (std::size_t i = 0; i < listGames.size(); ++i) {
        PromoGame* button = listGames[i].get();
        if (!button) continue;
        // The holder is the slot around the button. With two games and three buttons, the third
        // slot is switched off whole.
        engine::GameObject* holder = button->gameObject()->transform()->parent()->gameObject();
        if (i < games.size()) {
            button->intitGame(games[i]);
            holder->SetActive(true);
            button->gameObject()->SetActive(true);
            button->show();
        } else {
            holder->SetActive(false);
        }
    }
}
