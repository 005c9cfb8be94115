/*
 * Runs the collection tab and the season behind it. The season start and the prize flag live in
 * PlayerPrefs, while card counts and stars are asked from CollectionCardManager on each refresh.
 * Initialize builds the rows and hooks up the events; Active rolls the season over and refreshes
 * the tab. Between activations, item changes only mark the tab dirty, and Update does the refresh
 * along with the countdown.
 */
#include "economy/NewCollectionPanel.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/ZkTime.h"
#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/ItemCollection.h"
#include "economy/PopupCardStar.h"
#include "economy/PopupReceiveGift.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "flow/PopupInforCollection.h"
#include "sdk/LogEvent.h"
#include "sdk/SdkUtil.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/ResUI.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace {

// The first season starts on 10 August 2024 at midnight.
const engine::DateTime kDefaultStartDay(2024, 8, 10, engine::DateTimeKind::Local);

// Reads n digits at text[at]; none when they are not all digits.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t n) {
    if (at + n > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    auto [end, error] = std::from_chars(first, first + n, value);
    // The number must fill all n characters: "1a" stops after the first one and gives none.
    if (error != std::errc() || end != first + n) return std::nullopt;
    return value;
}

// "yyyy-MM-dd HH:mm:ss.fff" (the form DateTime::ToString writes), the
// milliseconds optional; none for anything else or a date off the calendar.
std::optional<engine::DateTime> ParseStartDay(std::string_view text) {
    // The length is settled first, so the fixed positions read below all lie inside the text.
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    if (text.size() == 23 && text[19] != '.') return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    const auto ms = text.size() == 23 ? Digits(text, 20, 3) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second || !ms) return std::nullopt;
    // Digits alone let 2024-02-30 through; the constructor's exception becomes none here, so
    // callers have a single failure case to handle.
    try {
        return engine::DateTime(*year, *month, *day, *hour, *minute, *second, *ms, engine::DateTimeKind::Local);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace

// A stored text that does not parse is logged and left in place; CheckStartDay is what overwrites
// it.
engine::DateTime NewCollectionPanel::StartDay() {
    if (!engine::PlayerPrefs::HasKey(kKeyStartDay)) return kDefaultStartDay;
    const std::string text = engine::PlayerPrefs::GetString(kKeyStartDay, "");
    if (std::optional<engine::DateTime> parsed = ParseStartDay(text)) return *parsed;
    engine::Log::Warning("NewCollectionPanel: the season start \"" + text +
                         "\" is no date; the first season's start is used");
    return kDefaultStartDay;
}

void NewCollectionPanel::StartDay(const engine::DateTime& value) {
    engine::PlayerPrefs::SetString(kKeyStartDay, value.ToString());
}

bool NewCollectionPanel::IS_GET_PRIZE() { return engine::PlayerPrefs::GetInt(kKeyGetGrandPrize, 0) == 1; }

void NewCollectionPanel::IS_GET_PRIZE(bool value) { engine::PlayerPrefs::SetInt(kKeyGetGrandPrize, value ? 1 : 0); }

engine::DateTime NewCollectionPanel::LocalNow() {
    return gametime::ZkTime::TimeSpanToDateTimeUTC(zentrik::sdk::SdkUtil::CurrentTimeMilis());
}

// Steps the start forward by whole seasons, so the new start stays on the old rhythm and does not
// become the present day. From 10 August 2024 with 60 days, the first season ends on 9 October; a
// call on 20 October takes one step, makes 9 October the start and clears the album.
void NewCollectionPanel::CheckStartDay() {
    const CollectionItemContainerSO* album = CollectionCardManager::Album();
    const engine::DateTime now = LocalNow();
    engine::DateTime start = StartDay();
    // A stored start that does not read is replaced by the one in use.
    bool moved = engine::PlayerPrefs::HasKey(kKeyStartDay) &&
                 !ParseStartDay(engine::PlayerPrefs::GetString(kKeyStartDay, ""));
    bool over = false;
    for (int pass = 0; pass < kMaxRollOverPasses; ++pass) {
        // A season counts as over only when its end lies more than one second back.
        if (now - start.AddDays(timeEventDay) <= engine::TimeSpan::FromSeconds(1)) break;
        start = start.AddDays(timeEventDay);
        over = true;
    }
    // However many seasons went by, the album is cleared once.
    if (over && album) album->ClearCollection();
    // Written only on a change: during the first season with no stored start, the key stays absent
    // and the default goes on being used.
    if (moved || over) StartDay(start);
}

void NewCollectionPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    seasonEnd_ = StartDay().AddDays(timeEventDay);
    if (const CollectionItemContainerSO* album = CollectionCardManager::Album()) {
        engine::Transform* holder = holderItemCollection ? holderItemCollection->transform() : transform();
        for (const CollectionTopicData& topic : album->collectionTopicDatas) {
            engine::GameObject* row = itemCollectionPrefab.build ? itemCollectionPrefab.build(holder) : nullptr;
            auto* item = row ? row->GetComponent<ItemCollection>() : nullptr;
            // A topic whose row cannot be built is left out, so the row list can be shorter than
            // the album's topic list.
            if (!item) continue;
            item->Intialize(topic);
            item->CheckProcess();
            itemCollections.emplace_back(item);
        }
    }
    ResUI::InitAll(resUis, dataResourcesGrandPrize);
    // The handlers below hold a Ref and test it, since the event or a button may call them when
    // the panel is gone.
    engine::Ref<NewCollectionPanel> self(this);
    itemToken_ = DataManager::OnItemDataModified.Subscribe([self](const ItemData& item) {
        if (!self || (item.itemType != ItemType::Card && item.itemType != ItemType::CardPack)) return;
        // Many changes in one frame cost a single full refresh, done by the next Update; the claim
        // button is brought up to date at once.
        self->dirty_ = true;
        self->CheckPrizeButton();
    });
    if (engine::Button* button = btnInfo.get())
        button->onClick.AddListener([self] {
            if (self) self->InfoButton();
        });
    if (engine::Button* button = btnStar.get())
        button->onClick.AddListener([self] {
            if (self) self->StarButton();
        });
    if (engine::Button* button = btnGetPrize.get())
        button->onClick.AddListener([self] {
            if (self) self->OnGetGrandPrize();
        });
}

void NewCollectionPanel::Active() {
    // The roll-over comes first because it may move the start and clear the album, and both the
    // season end and the counts below depend on that.
    CheckStartDay();
    seasonEnd_ = StartDay().AddDays(timeEventDay);
    MenuTabPanel::Active();
    CheckProcess();
    DataManager* data = CollectionCardManager::Data();
    if (!data) return;
    for (int id = CollectionCardManager::kFirstPackId; id <= CollectionCardManager::kLastPackId; ++id)
        if (data->GetItemData(ItemType::CardPack, id).quantity > 0) {
            // One call is enough however many pack kinds are waiting, so the search ends at the
            // first kind in stock.
            CollectionCardManager::CheckCardPackShowPopup();
            return;
        }
}

// The event is static and outlives the panel, so the subscription is dropped by its token.
void NewCollectionPanel::OnDestroy() {
    DataManager::OnItemDataModified.Unsubscribe(itemToken_);
    MenuTabPanel::OnDestroy();
}

void NewCollectionPanel::CheckProcess() {
    const CollectionItemContainerSO* album = CollectionCardManager::Album();
    const int all = album ? static_cast<int>(album->collectionCardDatas.size()) : 0;
    const int owned = CollectionCardManager::OwnedCards();
    UIExtention::SetValue(txtProcess.get(), engine::Format("{0}/{1}", owned, all));
    // 45 of 90 cards fill half the bar; an album that is missing or empty gives 0 instead of a
    // division by zero.
    if (engine::Image* fill = imageFill.get())
        fill->set_fillAmount(all > 0 ? static_cast<float>(owned) / static_cast<float>(all) : 0.0f);
    for (const engine::Ref<ItemCollection>& row : itemCollections)
        if (row) {
            row->CheckProcess();
            row->CountNewCard();
        }
    UIExtention::SetValue(txtStar.get(), engine::Format("{0}", CollectionCardManager::NumStar()));
    CheckPrizeButton();
}

void NewCollectionPanel::CheckPrizeButton() {
    engine::Button* button = btnGetPrize.get();
    if (!button) return;
    const CollectionItemContainerSO* album = CollectionCardManager::Album();
    const int all = album ? static_cast<int>(album->collectionCardDatas.size()) : 0;
    // Needs at least one card in the album, else 0 owned of 0 would count as complete.
    const bool complete = all > 0 && CollectionCardManager::OwnedCards() >= all;
    button->set_interactable(complete || IS_GET_PRIZE());
}

void NewCollectionPanel::Update() {
    // Handled before the countdown, whose early return without a text would otherwise skip the
    // refresh.
    if (dirty_) {
        dirty_ = false;
        CheckProcess();
    }
    engine::Text* text = txtDayRemaining.get();
    if (!text) return;
    const engine::DateTime now = LocalNow();
    // At the exact end the text already reads as finished. The season is not rolled over here;
    // that waits for the next Active.
    if (seasonEnd_ > now)
        UIExtention::CountTime(text, now, seasonEnd_);
    else
        text->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
}

// Checks the conditions itself and does not rely on the button's state: a taken prize only shows a
// toast, and an incomplete or empty album does nothing. The resource event is raised and the flag
// set even when there is no UIManager to show the gift popup.
void NewCollectionPanel::OnGetGrandPrize() {
    if (IS_GET_PRIZE()) {
        if (UIManager* ui = CollectionCardManager::UI()) ui->NotifyContent(kToastPrizeTaken, "", 0);
        return;
    }
    const CollectionItemContainerSO* album = CollectionCardManager::Album();
    const int all = album ? static_cast<int>(album->collectionCardDatas.size()) : 0;
    if (all == 0 || CollectionCardManager::OwnedCards() < all) return;
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "", dataResourcesGrandPrize);
    if (UIManager* ui = CollectionCardManager::UI())
        if (auto* gift = ui->ShowPopup<PopupReceiveGift>())
            gift->VisualShowGift(ETypeReceiveGiftt::popup, dataResourcesGrandPrize);
    IS_GET_PRIZE(true);
}

void NewCollectionPanel::InfoButton() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (UIManager* ui = CollectionCardManager::UI()) ui->ShowPopup<PopupInforCollection>();
}

void NewCollectionPanel::StarButton() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    // The popup receives a callback that refreshes the whole tab, stars included; the Ref covers a
    // panel destroyed while the popup is still open.
    engine::Ref<NewCollectionPanel> self(this);
    if (UIManager* ui = CollectionCardManager::UI())
        ui->ShowPopup<PopupCardStar>([self] {
            if (self) self->CheckProcess();
        });
}
