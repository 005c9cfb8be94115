/*
 * Shows one topic's cards, progress and prize, and enlarges a tapped card over a dim panel. The
 * topic SetUp fills a list of reused cells, while the prize SetUp stores what OnGetPrize will pay,
 * so both are needed before the popup is complete. ShowPanelItem moves a card's visual out of its
 * cell onto the panel, and HidePanelItem or CloseButton brings it back. currentCollectionCard,
 * tweenShow and tweenHide together ensure that one card at most is out of its cell and that taps
 * during a move are ignored.
 */
#include "economy/PopupCollectionTopic.h"

#include <string>
#include <utility>

#include "core/GameEvent.h"
#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionCardUI.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/PopupReceiveGift.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/EventTrigger.h"
#include "sdk/LogEvent.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/ResUI.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace {

// Puts the card's visual back in its cell, at its place and size.
void ReturnToCell(CollectionCardUI& cell) {
    engine::RectTransform* visual = cell.RectContentCard();
    if (!visual) return;
    // Reparenting comes first, because the scale and anchored position set below are relative to
    // the parent.
    visual->SetParent(cell.transform(), true);
    visual->set_localScale(glm::vec3(1.0f));
    visual->set_anchoredPosition({0.0f, 0.0f});
}

} // namespace

void PopupCollectionTopic::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<PopupCollectionTopic> self(this);
    if (engine::Button* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->CloseButton();
        });
    if (engine::Button* button = btnPrize.get())
        button->onClick.AddListener([self] {
            if (self) self->OnGetPrize();
        });
    // Cells are not made here; the topic SetUp builds them as it needs them.
    collectionCardUIs.clear();
    if (engine::Image* panel = panelShowItem.get()) {
        auto* trigger = panel->gameObject()->GetComponent<engine::EventTrigger>();
        // An existing trigger is reused, so its other entries keep working.
        if (!trigger) trigger = panel->gameObject()->AddComponent<engine::EventTrigger>();
        engine::EventTrigger::Entry entry;
        entry.eventID = engine::EventTriggerType::PointerUp;
        entry.callback.Subscribe([self](engine::PointerEventData&) {
            if (self) self->HidePanelItem();
        });
        trigger->triggers.push_back(std::move(entry));
        panel->gameObject()->SetActive(false);
    }
}

void PopupCollectionTopic::SetUp(CollectionTopic topic) {
    const CollectionItemContainerSO* album = CollectionCardManager::Album();
    const CollectionTopicData* data = album ? album->GetCollectionTopicData(topic) : nullptr;
    // An unknown topic or a missing album leaves the popup as it was.
    if (!data) return;
    collectionTopicData = *data;
    UIExtention::SetValue(txtTopicName.get(), data->collectionTopicName);
    engine::Transform* holder = holderCollectionCard ? holderCollectionCard->transform() : transform();
    engine::Ref<PopupCollectionTopic> self(this);
    // Counts filled cells rather than cards, so a card without data leaves no gap in the grid.
    std::size_t used = 0;
    for (CollectionCard card : data->collectionCards) {
        const CollectionCardData* cardData = album->GetCollectionCardData(card);
        if (!cardData) continue;
        if (used == collectionCardUIs.size()) {
            engine::GameObject* made = collectionCardUIPrefab.build ? collectionCardUIPrefab.build(holder) : nullptr;
            auto* cell = made ? made->GetComponent<CollectionCardUI>() : nullptr;
            // Stops the loop when a cell cannot be built; the cards already placed stay, and the
            // progress below is still written.
            if (!cell) break;
            engine::Ref<CollectionCardUI> cellRef(cell);
            // Added once, when the cell is built. Doing it on each SetUp would stack listeners on
            // reused cells.
            if (engine::Button* button = cell->btnItem.get())
                button->onClick.AddListener([self, cellRef] {
                    if (self && cellRef && self->isShowing()) self->ShowPanelItem(cellRef.get());
                });
            collectionCardUIs.emplace_back(cell);
        }
        CollectionCardUI* cell = collectionCardUIs[used++].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        cell->SetUp(*cardData, CollectionItemContainerSO::Quantity(card) > 0, true);
        // Cleared after the cell is set up, so the cell is filled while the mark still stands.
        CollectionCardData::SetNewCard(card, false);
    }
    // Hides cells left from a larger topic: after 9 cards, a topic of 6 switches off cells 6 to 8.
    for (std::size_t i = used; i < collectionCardUIs.size(); ++i)
        if (CollectionCardUI* spare = collectionCardUIs[i].get()) spare->gameObject()->SetActive(false);
    const int owned = CollectionCardManager::OwnedCards(topic);
    UIExtention::SetValue(txtProcess.get(),
                          engine::Format("{0}/{1}", owned, static_cast<int>(data->collectionCards.size())));
    const float fill = CollectionCardManager::CheckProcessTopic(topic);
    if (engine::Image* bar = imgFillProcess.get()) bar->set_fillAmount(fill);
    // Tick and progress exclude each other: at a fill of 1 the tick shows, below it the progress
    // does.
    if (engine::GameObject* tick = tickObj.get()) tick->SetActive(fill >= 1.0f);
    if (engine::GameObject* bar = processObj.get()) bar->SetActive(fill < 1.0f);
    // The prize button answers only while it can act: the topic is complete
    // (it pays) or its prize was taken (it says so).
    if (engine::Button* button = btnPrize.get())
        button->set_interactable(fill >= 1.0f || CollectionTopicData::IsGetPrize(topic));
}

// OnGetPrize grants this member, not the prize inside collectionTopicData, so it has to be set for
// the same topic.
void PopupCollectionTopic::SetUp(const DataResource& prize) {
    dataResource = prize;
    if (ResUI* view = resUi.get()) view->Init(&dataResource);
}

void PopupCollectionTopic::ShowPanelItem(CollectionCardUI* cell) {
    // Refuses a second card while one is out of its cell or moving.
    if (tweenShow || tweenHide || currentCollectionCard || !cell) return;
    engine::Image* panel = panelShowItem.get();
    engine::RectTransform* visual = cell->RectContentCard();
    if (!panel || !visual) return;
    currentCollectionCard = cell;
    // Blocks HidePanelItem until the sequence completes, so the two never animate the same visual
    // at once.
    tweenShow = true;
    panel->gameObject()->SetActive(true);
    glm::vec4 dim = panel->color();
    dim.a = 0.0f;
    panel->set_color(dim);
    engine::DOFade(panel, kDimAlpha, kDimFadeTime).SetId(this);
    visual->SetParent(panel->transform(), true);
    engine::Ref<PopupCollectionTopic> self(this);
    // The card grows to 2.15 in 0.3 s while it moves to the panel's anchor, then settles to 2.0 in
    // 0.1 s, so tweenShow clears after 0.4 s.
    engine::DOTween::Sequence()
        .SetId(this)
        .Append(engine::DOScale(visual, kGrowScale, kGrowTime).SetEase(engine::Ease::Linear))
        .Append(engine::DOScale(visual, kSettleScale, kSettleTime))
        .Insert(0.0f, engine::DOAnchorPos(visual, {0.0f, 0.0f}, kMoveTime))
        .OnComplete([self] {
            if (self) self->tweenShow = false;
        });
}

void PopupCollectionTopic::HidePanelItem() {
    CollectionCardUI* cell = currentCollectionCard.get();
    if (tweenShow || tweenHide || !cell) return;
    engine::RectTransform* visual = cell->RectContentCard();
    engine::Image* panel = panelShowItem.get();
    if (!visual) return;
    tweenHide = true;
    // The dim vanishes at once, but the panel object stays active until the card is back. The 0.2
    // s fade-in has ended by now, as tweenShow held this method off for 0.4 s, so it cannot write
    // the alpha back.
    if (panel) {
        glm::vec4 clear = panel->color();
        clear.a = 0.0f;
        panel->set_color(clear);
    }
    visual->SetParent(cell->transform(), true);
    engine::Ref<PopupCollectionTopic> self(this);
    engine::DOTween::Sequence()
        .SetId(this)
        .Append(engine::DOScale(visual, 1.0f, kMoveTime))
        .Join(engine::DOAnchorPos(visual, {0.0f, 0.0f}, kMoveTime))
        .OnComplete([self] {
            if (!self) return;
            if (engine::Image* dim = self->panelShowItem.get()) dim->gameObject()->SetActive(false);
            // Sets the exact resting parent, scale and position, whatever the tweens ended on.
            if (CollectionCardUI* shown = self->currentCollectionCard.get()) ReturnToCell(*shown);
            self->currentCollectionCard = {};
            self->tweenHide = false;
        });
}

void PopupCollectionTopic::OnGetPrize() {
    const CollectionTopic topic = collectionTopicData.collectionTopic;
    // Tested before completeness, so a prize already taken gets the toast instead of a silent
    // return.
    if (CollectionTopicData::IsGetPrize(topic)) {
        if (UIManager* ui = CollectionCardManager::UI()) ui->NotifyContent(kToastPrizeTaken, "", 0);
        return;
    }
    if (CollectionCardManager::CheckProcessTopic(topic) < 1.0f) return;
    // Marked before the grant, so another tap takes the toast path above and does not pay again.
    CollectionTopicData::SetGetPrize(topic, true);
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    const std::vector<DataResource> prize{dataResource};
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "", prize);
    // Only the display depends on the UI; the prize has been granted by this point.
    if (UIManager* ui = CollectionCardManager::UI())
        if (auto* gift = ui->ShowPopup<PopupReceiveGift>()) gift->VisualShowGift(ETypeReceiveGiftt::popup, prize);
}

void PopupCollectionTopic::CloseButton() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    // A card still enlarged goes back to its cell, as the popup is kept.
    engine::DOTween::Kill(this);
    if (CollectionCardUI* cell = currentCollectionCard.get()) ReturnToCell(*cell);
    if (engine::Image* dim = panelShowItem.get()) dim->gameObject()->SetActive(false);
    currentCollectionCard = {};
    // Reset by hand, because a killed sequence does not reach the OnComplete that would clear
    // them. A flag left true would make ShowPanelItem and HidePanelItem return at once the next
    // time.
    tweenShow = tweenHide = false;
    Hide();
}
