/*
 * Fills a topic row and opens its popups. Intialize stores a copy of the topic that the other
 * member functions work from, so it must come first. It does not draw the progress or the new-card
 * badge; CheckProcess and CountNewCard do that and are called separately. Card ownership and
 * completion come from CollectionCardManager at each call.
 */
#include "economy/ItemCollection.h"

#include <cstdlib>
#include <string>

#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "economy/PopupCollectionTopic.h"
#include "economy/PopupReceiveGift.h"
#include "engine/text/Format.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

std::string ItemCollection::PrizeText(const DataResource& prize) {
    if (prize.resType == zentrik::sdk::RES_type::BOOSTER) return engine::Format("x{0}", prize.amount);
    // Widening before abs keeps the lowest int valid, as its positive value does not fit an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(prize.amount)));
    // Commas go in from the right, so an insertion never shifts a position still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping above 0 keeps 100 from turning into ,100.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return prize.amount < 0 ? "-" + digits : digits;
}

void ItemCollection::Intialize(const CollectionTopicData& topic) {
    collectionTopicData = topic;
    if (engine::Image* image = imagePrize.get()) image->set_sprite(topic.dataResource.icon());
    if (engine::Image* image = imageItem.get()) image->set_sprite(topic.collectionTopicSprite);
    UIExtention::SetValue(txtItemName.get(), topic.collectionTopicName);
    UIExtention::SetValue(txtPrize.get(), PrizeText(topic.dataResource));
    engine::Ref<ItemCollection> self(this);
    if (engine::Button* button = btnItem.get()) {
        // Rows can be initialised again; without clearing, one tap would open the popup several
        // times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->ClickOpenCardCollection();
        });
    }
}

void ItemCollection::CheckProcess() {
    const CollectionTopic topic = collectionTopicData.collectionTopic;
    const int all = static_cast<int>(collectionTopicData.collectionCards.size());
    UIExtention::SetValue(txtProcess.get(), engine::Format("{0}/{1}", CollectionCardManager::OwnedCards(topic), all));
    if (engine::Image* fill = imageFillProcess.get()) fill->set_fillAmount(CollectionCardManager::CheckProcessTopic(topic));
    const bool done = CollectionCardManager::IsDoneTopic(topic);
    // The done mark and the progress bar exclude each other, so both are set on every call.
    if (engine::GameObject* mark = doneObj.get()) mark->SetActive(done);
    if (engine::GameObject* bar = processObj.get()) bar->SetActive(!done);
}

int ItemCollection::CountNewCard() {
    int count = 0;
    for (CollectionCard card : collectionTopicData.collectionCards)
        if (CollectionCardData::IsNewCard(card)) ++count;
    if (engine::GameObject* badge = imgNew.get()) badge->SetActive(count > 0);
    // At zero the badge is hidden, so its old number can stay.
    if (count > 0) UIExtention::SetValue(txtNumNew.get(), engine::Format("{0}", count));
    return count;
}

void ItemCollection::ClickOpenCardCollection() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    UIManager* ui = CollectionCardManager::UI();
    engine::Ref<ItemCollection> self(this);
    // The callback may run after the row is gone, so it holds a Ref and tests it.
    PopupCollectionTopic* popup = ui ? ui->ShowPopup<PopupCollectionTopic>([self] {
        if (self) self->CountNewCard();
    })
                                     : nullptr;
    if (!popup) return;
    // Two overloads are needed: the first hands over the topic, the second its prize.
    popup->SetUp(collectionTopicData.collectionTopic);
    popup->SetUp(collectionTopicData.dataResource);
}

void ItemCollection::OnGetPrize() {
    if (UIManager* ui = CollectionCardManager::UI())
        if (auto* gift = ui->ShowPopup<PopupReceiveGift>())
            gift->VisualShowGift(ETypeReceiveGiftt::popup, {collectionTopicData.dataResource});
}
