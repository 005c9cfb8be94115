/*
 * Shows the home-building screen and steers a build from quest list to finished decoration.
 * Initialize loads the area of the current chapter, and SetupButton then derives buttons and
 * progress from the manager's record. A quest enters through BuildObject; if it has options,
 * TabBuildingOptions previews them, takes the payment and calls OnSelectOptionBuilding, which
 * records the result before BuildArea animates it. Long flows are chains of callbacks holding
 * weak-style references that are tested at each step, and public hooks can hold a chain up through
 * Next. Delayed calls and tweens carry the screen as their id, so Hide and OnDisable can cancel
 * them.
 */
#include "meta/UIBuilding.h"

#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/ShowPopupController.h"
#include "ui/ButtonLook.h"
#include "meta/BuildingChapters.h"
#include "meta/BuildingManager.h"
#include "meta/BuildingSpawner.h"
#include "meta/UIBuildingAreaComplete.h"
#include "meta/UIBuildingNewChapter.h"
#include "meta/UIBuildingNewEvent.h"
#include "meta/UIBuildingQuestPopup.h"
#include "sdk/LogEvent.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIManager.h"

namespace {

using zentrik::sdk::RES_type;

std::string BuildingText(std::string_view key) { return MutilLanguage::getStringWithKeyNormal(key, key); }

// The key's text with its "{0}" replaced by the argument.
std::string BuildingFormatted(std::string_view key, const std::string& argument) {
    std::string text = BuildingText(key);
    // Only the first placeholder is replaced, and a text without one comes back unchanged: "Lv{0}"
    // with " 7" becomes "Lv 7".
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

void SetBuildingText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// The look of an option row: the colour of its option on the area.
glm::vec4 kOptionRowColors(int i) {
    static const glm::vec4 colors[] = {
        {0.93f, 0.62f, 0.30f, 1.0f}, {0.36f, 0.62f, 0.90f, 1.0f}, {0.55f, 0.80f, 0.40f, 1.0f}, {0.85f, 0.45f, 0.70f, 1.0f}};
    // Wraps after four colours, so row 5 would look like row 1; i must not be negative.
    return colors[i % 4];
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(active);
}

} // namespace

// --- option rows and tab -----------------------------------------------------------------

void BuildingOptionContainer::Initialize(TabBuildingOptions* tab, const DB_BuildingQuest::Option* option) {
    if (engine::Button* button = btn.get()) {
        // Rows are reused for every quest. Without clearing, a click would also fire the handler
        // of the quest shown before, with that quest's option.
        button->onClick.RemoveAllListeners();
        engine::Ref<TabBuildingOptions> owner(tab);
        engine::Ref<BuildingOptionContainer> self(this);
        // The option is held as a bare pointer into the quest's list, so the quest table must stay
        // in place as long as the row can be clicked.
        button->onClick.AddListener([owner, self, option] {
            if (owner && self) owner->ClickViewOption(self.get(), option);
        });
    }
    // Clears the tick a reused row may still carry; Show ticks the first row after all rows have
    // been through here.
    SetActive(objTick, false);
}

void TabBuildingOptions::Start() {
    // The select and cancel buttons act on whatever is selected at the time of the click, so one
    // wiring serves all quests, unlike the option rows.
    engine::Ref<TabBuildingOptions> self(this);
    if (engine::Button* select = btnSelectOption.get())
        select->onClick.AddListener([self] {
            if (self) self->OnClickBuildOption();
        });
    if (engine::Button* cancel = btnCancelOption.get())
        cancel->onClick.AddListener([self] {
            if (self) self->CancelOption();
        });
}

void TabBuildingOptions::Show(::UIBuilding* screen, const DB_BuildingQuest& quest) {
    // The member has the same name as the screen class and hides it inside this class, hence the
    // leading :: wherever the type is meant.
    UIBuilding = engine::Ref<::UIBuilding>(screen);
    questId_ = quest.id;
    // Points into the quest passed in, so that quest must outlive the tab's use of it; a temporary
    // would leave this dangling.
    options_ = &quest.options;
    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < listOption.size(); ++i) {
        BuildingOptionContainer* row = listOption[i].get();
        if (!row) continue;
        // Rows beyond the options are switched off: three options on four rows leave row 3 hidden.
        const bool used = i < quest.options.size();
        row->gameObject()->SetActive(used);
        if (used) row->Initialize(this, &quest.options[i]);
    }
    if (quest.options.size() > listOption.size())
        engine::Log::Warning("TabBuildingOptions: quest " + std::to_string(quest.id) + " has more options than rows");
    // The first option is chosen in advance, so the select button works without a tap on a row. A
    // quest without options leaves this null, and the select button then does nothing.
    selectOption = quest.options.empty() ? nullptr : &quest.options.front();
    curSelected = listOption.empty() ? engine::Ref<BuildingOptionContainer>() : listOption.front();
    // Has to follow the loop, since initialising a row removes its tick.
    if (BuildingOptionContainer* row = curSelected.get()) SetActive(row->objTick, true);
    if (selectOption) ShowPrice(*selectOption);
    // Asks the screen to point the area at its cached quest, so BuildObject must have stored that
    // quest before the tab is shown.
    screen->SetViewObject();
}

void TabBuildingOptions::Hide() { gameObject()->SetActive(false); }

void TabBuildingOptions::ShowPrice(const DB_BuildingQuest::Option& option) {
    // An ad counts as a price: amount 0 with an ad reads "Watch Ads", amount 5 in gold reads "x5",
    // and amount 0 without an ad shows the free label.
    const bool priced = option.amountResource >= 1 || option.useAds;
    SetActive(objResource, priced);
    if (engine::Text* free = txtFree.get()) free->gameObject()->SetActive(!priced);
    if (!priced) return;
    SetBuildingText(txtResource, option.amountResource >= 1 ? "x" + std::to_string(option.amountResource) : "Watch Ads");
    if (engine::Image* icon = iconResource.get()) icon->set_sprite(option.iconResource);
}

void TabBuildingOptions::ClickViewOption(BuildingOptionContainer* row, const DB_BuildingQuest::Option* option) {
    // A tap on the row already selected is dropped, so the preview isn't started again.
    if (!row || !option || curSelected.get() == row) return;
    if (BuildingOptionContainer* old = curSelected.get()) SetActive(old->objTick, false);
    curSelected = engine::Ref<BuildingOptionContainer>(row);
    SetActive(row->objTick, true);
    selectOption = option;
    ShowPrice(*option);
    // Only previews the option on the area; nothing is paid or recorded until the select button is
    // pressed.
    if (::UIBuilding* screen = UIBuilding.get()) screen->OnSelectOptionView(option->id);
}

void TabBuildingOptions::OnClickBuildOption() {
    ::UIBuilding* screen = UIBuilding.get();
    const DB_BuildingQuest::Option* option = selectOption;
    if (!screen || !option) return;
    // The id is copied because the ad's answer comes later, when another option may be selected.
    const std::int32_t id = option->id;
    engine::Ref<::UIBuilding> owner(screen);
    if (option->useAds) {
        AdsHelperWrapper::ShowGift(
            kPlacement,
            [owner, id](zentrik::sdk::AD_State state) {
                // Any other ad state leaves the tab open with nothing built, so the player can try
                // again or cancel.
                if (state == zentrik::sdk::AD_State::AD_REWARD_OK && owner) owner->OnSelectOptionBuilding(id);
            },
            true);
        return;
    }
    UIManager* ui = UIManager::Instance();
    DataManager* data = DataManager::Instance();
    // An amount of 0 skips this block and builds for free at the end.
    if (option->amountResource > 0) {
        if (option->typeResource == RES_type::Ticket) {
            // Having exactly the price is enough: 5 tickets pay a price of 5, while 4 open the
            // shop. On that path nothing is charged and the selection stays.
            if (DataManager::Ticket() < option->amountResource) {
                if (ui) ui->ShowPopup<TicketMiniShop>();
                return;
            }
            data->AddTicket(-option->amountResource, kPlacement, 0.0f, true);
            screen->OnSelectOptionBuilding(id);
        } else if (option->typeResource == RES_type::GOLD) {
            if (DataManager::Gold() < option->amountResource) {
                if (ui) ui->ShowPopup<GoldMiniShop>();
                return;
            }
            // The cost is booked as a negative amount before the build is recorded; the balance
            // test above keeps the result from going below zero.
            data->AddGold(-option->amountResource, kPlacement, 0.0f, true);
            const std::vector<DataResource> line{DataResource(RES_type::GOLD, -option->amountResource)};
            LogEvent::LogResource(LogEvent::ReasonItem::use, kPlacement, line);
            screen->OnSelectOptionBuilding(id);
        }
        return;
    }
    screen->OnSelectOptionBuilding(id);
}

void TabBuildingOptions::CancelOption() {
    if (::UIBuilding* screen = UIBuilding.get()) screen->CancelBuilding();
}

// --- the screen --------------------------------------------------------------------------

void UIBuilding::Start() {
    engine::Ref<UIBuilding> self(this);
    // Takes a pointer to a member function so that the buttons share one guarded handler. Each
    // handler tests the reference before calling into the screen.
    auto wire = [self](engine::Ref<engine::Button>& button, void (UIBuilding::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    wire(btnBuilding, &UIBuilding::OnClickBuilding);
    wire(btn_LockedLevel, &UIBuilding::OnClickLocked);
    wire(btnContinueChapter, &UIBuilding::OnClickContinue);
    if (engine::Button* back = btnBack.get())
        back->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void UIBuilding::Hide() {
    // Comes before the base call so that a pending step, such as the delayed reopening of the
    // quest popup, can't fire once the screen is hidden.
    engine::DOTween::Kill(this);
    PopupUI::Hide();
}

// Covers the cases where the screen is disabled without going through Hide.
void UIBuilding::OnDisable() { engine::DOTween::Kill(this); }

// A hook receives the rest of the flow as a function and decides when it goes on; if it never
// calls the step, the flow stops there. Without a hook the step runs at once.
void UIBuilding::Next(const std::function<void(std::function<void()>)>& hook, std::function<void()> step) {
    if (hook) hook(std::move(step));
    else if (step) step();
}

const BuildingQuestSO* UIBuilding::Table() const { return isSpecial ? buildingQuestSpecialSO : buildingQuestSO; }

// In special mode the record must hold its special part, which is dereferenced untested. If no
// special chapter is in play, the normal chapter's id is returned instead.
std::int32_t UIBuilding::ChapterId() {
    DataBuilding& data = BuildingManager::Instance()->GetDataBuilding();
    if (isSpecial && data.dataChapterSpecial->currentChapter) return data.dataChapterSpecial->currentChapter->id;
    return data.currentChapter.id;
}

const DB_ChapterQuest* UIBuilding::ChapterRow() {
    const BuildingQuestSO* table = Table();
    // Null when there is no table or it lacks the chapter; SetupButton reads that as a finished
    // chapter and CheckNoti as nothing to announce.
    return table ? table->Find(ChapterId()) : nullptr;
}

// Returns a copy, with an absent list turned into an empty one. A result taken before a build is
// recorded doesn't change with it, so callers must ask again.
std::vector<DataChapter::ObjectUnlock> UIBuilding::Built() {
    DataBuilding& data = BuildingManager::Instance()->GetDataBuilding();
    if (isSpecial && data.dataChapterSpecial->currentChapter)
        return data.dataChapterSpecial->currentChapter->listObjectUnlock.value_or(std::vector<DataChapter::ObjectUnlock>{});
    return data.currentChapter.listObjectUnlock.value_or(std::vector<DataChapter::ObjectUnlock>{});
}

void UIBuilding::Initialize(std::function<void()> onDone) {
    if (TabBuildingOptions* tab = tabBuildingOptions.get()) tab->Hide();
    // The old area and handle are kept aside because areaHandle is overwritten below. They are
    // released only when the new area arrives, so the old one stays visible while loading.
    engine::Ref<UIBuildingAreaBase> oldArea = buildingArea;
    engine::AddressablesHandle oldHandle = areaHandle;
    BuildingManager* manager = BuildingManager::Instance();
    // Decided afresh on each call, since the manager may have moved between special and normal
    // chapters. ChapterId reads this flag, so it has to be set first.
    isSpecial = manager->IsSpecialBuilding();
    const std::int32_t chapter = ChapterId();
    engine::Ref<UIBuilding> self(this);
    auto finish = [self, oldArea, oldHandle, onDone](UIBuildingAreaBase* area) {
        if (!self) return;
        // An area that came from a handle is given back through that handle; one without a valid
        // handle is destroyed directly.
        if (oldHandle.IsValid()) engine::Addressables::ReleaseInstance(oldHandle);
        else if (oldArea) engine::Object::Destroy(oldArea->gameObject());
        self->buildingArea = engine::Ref<UIBuildingAreaBase>(area);
        if (area) area->Initialize(self.get(), self->isSpecial);
        // Both buttons go off first because SetupButton turns them on only in some of its cases,
        // and an old one would otherwise stay up.
        SetActive(self->btnContinueChapter, false);
        SetActive(self->btnBuilding, false);
        self->SetupButton();
        // Runs after SetupButton, which Open relies on when it tests whether the locked button is
        // showing.
        if (onDone) onDone();
    };
    BuildingSpawner* spawner = manager->BuildingSpawner.get();
    const engine::AssetReference* reference = spawner ? spawner->GetAssetReference(chapter, isSpecial ? 1 : 0) : nullptr;
    // Without an asset the old area is still removed, the buttons are set up and onDone runs, so
    // the screen goes on without an area rather than stalling.
    if (!reference) {
        areaHandle = {};
        finish(nullptr);
        return;
    }
    areaHandle = engine::Addressables::InstantiateAsync(*reference, holderArea.get());
    areaHandle.Completed([finish](const engine::AddressablesHandle& handle) {
        engine::GameObject* instance = handle.Instance();
        // A failed load or a prefab without the area component passes null and takes the same path
        // as a chapter without an asset.
        finish(instance ? instance->GetComponent<UIBuildingAreaBase>() : nullptr);
    });
}

// The callers here pass true for exactly one of the three, so the holders behave as alternatives.
void UIBuilding::ShowHolders(bool progress, bool newChapter, bool comingSoon) {
    SetActive(progressHolder, progress);
    SetActive(newChapterHolder, newChapter);
    SetActive(comingSoonHolder, comingSoon);
}

void UIBuilding::SetupButton() {
    // Only the first pass shows the lock. Later calls, such as the one after each build, must not
    // bring it back over an unlocked screen.
    if (StateShow == 0) {
        StateShow = 1;
        SetActive(btnBuilding, false);
        SetActive(btn_LockedLevel, true);
        const int unlock = ConfigManager::Instance()->GetLevelUnLockFeature(EFeature::Building);
        SetBuildingText(txt_UnlockMode, BuildingFormatted("_unlock_lv_x", " " + std::to_string(unlock)));
        SetBuildingText(txt_Area1, BuildingFormatted("area_x", " 1"));
    }
    BuildingManager* manager = BuildingManager::Instance();
    DataBuilding& data = manager->GetDataBuilding();
    const DB_ChapterQuest* row = ChapterRow();
    const std::vector<DataChapter::ObjectUnlock> built = Built();
    // A chapter without a row counts as finished. That is also why row may be dereferenced below
    // whenever finished is false.
    const bool finished = !row || row->IsFinished(built);
    if (isSpecial) {
        if (!finished) {
            ProgressBlock(*row);
            return;
        }
        // Normal chapter 0 may be complete but still current, or already in the list of chapters
        // left behind, so both places are checked.
        const bool firstDone = (data.currentChapter.id == 0 && data.currentChapter.isComplete) ||
                               std::any_of(data.chapterCompleteNew->begin(), data.chapterCompleteNew->end(),
                                           [](const DataChapter& c) { return c.id == 0; });
        const std::optional<std::vector<std::int32_t>> offered = manager->GetIdChapterSpecialActive();
        // With the first normal chapter undone or no special chapter on offer, the player gets
        // Continue, which initialises the screen again, instead of Build.
        if (!firstDone || !offered || offered->empty()) {
            SetActive(btnBuilding, false);
            SetActive(btnContinueChapter, true);
            return;
        }
        SetActive(btnBuilding, true);
        SetActive(btnContinueChapter, false);
        ShowHolders(false, true, false);
        return;
    }
    if (!finished) {
        ProgressBlock(*row);
        return;
    }
    // Ids count from 0: in a table of 5, id 3 gives 4 >= 5, false, so a new chapter is announced;
    // id 4 gives 5 >= 5 and shows coming soon. No table also means last.
    const bool last = !buildingQuestSO || static_cast<std::size_t>(data.currentChapter.id) + 1 >= buildingQuestSO->data.size();
    ShowHolders(false, !last, last);
}

void UIBuilding::ProgressBlock(const DB_ChapterQuest& row) {
    ShowHolders(true, false, false);
    // Special chapters carry a title key of their own, while normal ones are numbered from 1, so
    // id 2 shows as area 3.
    SetBuildingText(txtChapter, isSpecial ? BuildingText(row.title) : BuildingFormatted("area_x", std::to_string(row.id + 1)));
    const std::vector<DataChapter::ObjectUnlock> built = Built();
    const int count = row.BuiltCount(built);
    // A total of 0 is possible, so the bar's division below is guarded and yields an empty bar.
    // With 3 of 8 built the text is "3/8" and the fill 0.375.
    const int total = row.QuestCount();
    SetBuildingText(txtProgress, std::to_string(count) + "/" + std::to_string(total));
    if (engine::Image* fill = imgProgress.get())
        fill->set_fillAmount(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f);
    // A negative group means no quest group is open, so the badge goes off whatever the hammer
    // balance.
    if (row.CurrentGroup(built) < 0) {
        SetActive(noti, false);
        return;
    }
    const int affordable = row.AffordableCount(built, BuildingManager::BuildingHammer());
    SetActive(noti, affordable > 0);
    SetBuildingText(txtNoti, std::to_string(affordable));
}

// Gives the badge's answer without touching the view. It sets isSpecial itself because it may be
// asked before Initialize has run, and it leaves the flag changed afterwards.
bool UIBuilding::CheckNoti() {
    isSpecial = BuildingManager::Instance()->IsSpecialBuilding();
    const DB_ChapterQuest* row = ChapterRow();
    if (!row) return false;
    const std::vector<DataChapter::ObjectUnlock> built = Built();
    if (row->IsFinished(built) || row->CurrentGroup(built) < 0) return false;
    return row->AffordableCount(built, BuildingManager::BuildingHammer()) > 0;
}

void UIBuilding::OpenQuestPopup() {
    UIManager* ui = UIManager::Instance();
    UIBuildingQuestPopup* popup = ui ? ui->ShowPopup<UIBuildingQuestPopup>() : nullptr;
    if (!popup) {
        engine::Log::Warning("UIBuilding: the quest popup is not loaded");
        return;
    }
    // Remembered so that BuildObject can close the popup later, after its delay.
    buildingQuestPopup = engine::Ref<UIBuildingQuestPopup>(popup);
    popup->SetUp(this, isSpecial);
}

void UIBuilding::OnClickBuilding() {
    // State 0 means building isn't unlocked yet; Open raises it to 1 once the player's level is
    // high enough.
    if (DataManager::StateTutorialModeBuiding() == 0) return;
    // The hook is emptied before it runs, so it fires once, and a new hook it sets meanwhile is
    // kept.
    if (std::function<void()> tutorial = std::exchange(OnShowTutorial, nullptr)) tutorial();
    const DB_ChapterQuest* row = ChapterRow();
    // A chapter that is finished or has no row falls through to the new-chapter popup.
    if (row && !row->IsFinished(Built())) {
        OpenQuestPopup();
        return;
    }
    UIManager* ui = UIManager::Instance();
    UIBuildingNewChapter* popup = ui ? ui->ShowPopup<UIBuildingNewChapter>() : nullptr;
    if (!popup) return;
    engine::Ref<UIBuilding> self(this);
    popup->OnUnlockNewChapter = [self] {
        if (!self) return;
        // Initialize takes the chapter from the manager, so the record must already hold the new
        // chapter when this callback runs; otherwise the old area would be loaded again.
        self->Initialize([self] {
            if (!self) return;
            if (UIBuildingAreaBase* area = self->BuildingArea()) area->UnlockNewChapter();
            Next(self->OnUnlockNewChapter, [self] {
                // The screen is tested again because a hook may have held this step back for a
                // while.
                if (!self) return;
                SetActive(self->objBlock, false);
                self->OpenQuestPopup();
            });
        });
    };
}

void UIBuilding::OnClickLocked() {
    if (UIManager* ui = UIManager::Instance())
        ui->NotifyContent(BuildingText("_des_unlock_mode_"), "_des_unlock_mode_",
                          ConfigManager::Instance()->GetLevelUnLockFeature(EFeature::Building));
}

void UIBuilding::OnClickContinue() {
    engine::Ref<UIBuilding> self(this);
    // Starting over makes the screen ask again whether a special chapter is in play, so this can
    // lead from a special area back to the normal one.
    Initialize([self] {
        if (self)
            if (UIBuildingAreaBase* area = self->BuildingArea()) area->UnlockNewChapter();
    });
}

void UIBuilding::BuildObject(const DB_ChapterQuest* chapter, const DB_BuildingQuest* quest, bool hasOptions) {
    if (!chapter || !quest) return;
    // Kept as bare pointers for the later option steps, which receive only an option id. The
    // tables they point into must therefore stay unchanged until the build ends.
    cacheChapterQuest = chapter;
    cacheBuildingQuest = quest;
    engine::Ref<UIBuilding> self(this);
    // Tagged with the screen so that closing it also cancels the pending call.
    engine::DOVirtual::DelayedCall(kHideQuestPopup, [self] {
        if (self)
            if (UIBuildingQuestPopup* popup = self->buildingQuestPopup.get()) popup->Hide();
    }, false).SetId(this);
    // A quest with options waits for the player's choice in the tab; one without is built at once
    // as option 0. This method itself records and charges nothing.
    Next(OnStartBuild, [self, quest, hasOptions] {
        if (!self) return;
        if (hasOptions) self->ShowTabOption(*quest);
        else self->BuildArea(quest->id, 0);
    });
}

void UIBuilding::BuildArea(std::int32_t questId, std::int32_t optionId) {
    engine::Ref<UIBuilding> self(this);
    auto done = [self] {
        if (!self) return;
        // Progress and badge are refreshed only after the area's animation, so the numbers change
        // when the decoration is in place.
        self->SetupButton();
        if (self->OnFinishBuild) self->OnFinishBuild();
        engine::DOVirtual::DelayedCall(kReopenQuestPopup, [self] {
            if (self) self->OpenQuestPopup();
        }, false).SetId(self.get());
    };
    // Without an area there is nothing to animate, so the closing steps run at once and the quest
    // popup still comes back.
    if (UIBuildingAreaBase* area = BuildingArea()) area->BuildObject(questId, optionId, done);
    else done();
}

void UIBuilding::ShowTabOption(const DB_BuildingQuest& quest) {
    // The full-screen blocker has to go first, or it would keep taps from the tab's buttons.
    SetActive(objBlock, false);
    TabBuildingOptions* tab = tabBuildingOptions.get();
    if (!tab) return;
    tab->Show(this, quest);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(tab->transform())) {
        // The tab is first put at its hidden height and then slid up to 0; without this it would
        // start from wherever it was last left.
        rect->set_anchoredPosition({rect->anchoredPosition().x, kTabHiddenY});
        engine::DOAnchorPosY(rect, 0.0f, kTabSlide).SetId(this);
    }
}

void UIBuilding::SetViewObject() {
    if (UIBuildingAreaBase* area = BuildingArea(); area && cacheBuildingQuest) area->SetViewObject(cacheBuildingQuest->id);
}

void UIBuilding::OnSelectOptionView(std::int32_t optionId) {
    // Which quest is meant comes from the cache set by BuildObject; before that the call does
    // nothing.
    if (UIBuildingAreaBase* area = BuildingArea(); area && cacheBuildingQuest)
        area->ViewOption(cacheBuildingQuest->id, optionId);
}

void UIBuilding::OnSelectOptionBuilding(std::int32_t optionId) {
    const DB_BuildingQuest* quest = cacheBuildingQuest;
    const DB_ChapterQuest* chapter = cacheChapterQuest;
    // Both pointers come from BuildObject. Payment is already taken when this is called, so the
    // tab must not be usable before they are set.
    if (!quest || !chapter) return;
    BuildingManager* manager = BuildingManager::Instance();
    ShowPopupController::CountShowPopupBuildingQuest(ShowPopupController::CountShowPopupBuildingQuest() + 1);
    BuildingManager::CacheBuildingQuestId = quest->id;
    // The result is recorded before any animation, so closing the screen during the slide, which
    // kills the tween, doesn't lose a paid build.
    manager->BuildObjectComplete(quest->id, optionId, isSpecial);
    if (TabBuildingOptions* tab = tabBuildingOptions.get()) tab->Hide();
    DataBuilding& data = manager->GetDataBuilding();
    const bool complete = isSpecial && data.dataChapterSpecial->currentChapter
                              ? data.dataChapterSpecial->currentChapter->isComplete
                              : data.currentChapter.isComplete;
    // Built is asked again here so that it includes the quest just recorded: with 8 quests, the
    // eighth build gives 8 >= 8. The complete flag keeps the chapter gift from being given twice.
    if (chapter->BuiltCount(Built()) >= chapter->QuestCount() && !complete) {
        GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "complete_chapter", chapter->giftChapter);
        manager->CompleteChapter(isSpecial);
    }
    // The quest's hammer cost is raised as a negative amount, so a requirement of 3 goes out as
    // -3. Any price of the option was already taken by the tab.
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::use, "building",
                                       std::vector<DataResource>{DataResource(RES_type::BUILDING, -quest->require)});
    SetActive(objBlock, true);
    TabBuildingOptions* tab = tabBuildingOptions.get();
    auto* rect = tab ? dynamic_cast<engine::RectTransform*>(tab->transform()) : nullptr;
    engine::Ref<UIBuilding> self(this);
    // The later steps capture plain ids, so they don't depend on the cached quest staying the
    // same.
    const std::int32_t questId = quest->id;
    auto build = [self, questId, optionId] {
        if (!self) return;
        if (TabBuildingOptions* t = self->tabBuildingOptions.get()) t->Hide();
        self->BuildArea(questId, optionId);
    };
    // With no tab to slide away, the build starts directly instead of waiting for a tween that
    // would never finish.
    if (!rect) {
        build();
        return;
    }
    // The tab was hidden above, so it's switched on again just to be seen sliding out; the build
    // callback hides it for good.
    tab->gameObject()->SetActive(true);
    engine::DOAnchorPosY(rect, kTabHiddenY, kTabSlide).SetId(this).OnComplete(build);
}

void UIBuilding::CancelBuilding() {
    if (TabBuildingOptions* tab = tabBuildingOptions.get()) tab->Hide();
    // This hook also runs on a cancel, so a listener can't take it as proof that something was
    // built.
    if (OnFinishBuild) OnFinishBuild();
    // Takes the previewed option off the area again; as previews record nothing, no data has to be
    // undone.
    if (UIBuildingAreaBase* area = BuildingArea(); area && cacheBuildingQuest) area->CancelViewOption(cacheBuildingQuest->id);
    BuildingManager::CacheBuildingGroupQuestId = -1;
    master::Observer::Notify(master::ObserverName::hammer_change, BuildingManager::BuildingHammer(), true);
}

// Plays the end of a chapter in order: a delay, the completion hook, the area-complete popup, the
// area's finale, an optional event popup, and last the refreshed buttons and the done hook. Where
// the popup or the area is absent, its stage is skipped and the next one runs directly.
void UIBuilding::OnClaimGiftDone() {
    engine::Ref<UIBuilding> self(this);
    engine::DOVirtual::DelayedCall(kCompleteDelay, [self] {
        if (!self) return;
        Next(self->OnCompleteChapter, [self] {
            UIManager* ui = UIManager::Instance();
            UIBuildingAreaComplete* popup = ui ? ui->ShowPopup<UIBuildingAreaComplete>() : nullptr;
            auto afterPopup = [self] {
                if (!self) return;
                auto afterFinale = [self] {
                    if (!self) return;
                    BuildingManager* manager = BuildingManager::Instance();
                    // A true result must leave a special chapter in play, because its id is read
                    // below without a test.
                    if (manager->CheckActiveSpecialBuilding()) {
                        const DataBuilding& data = manager->GetDataBuilding();
                        const DataBuildingConfig& config = manager->GetBuildingConfig();
                        if (UIManager* u = UIManager::Instance())
                            if (UIBuildingNewEvent* event = u->ShowPopup<UIBuildingNewEvent>())
                                event->Setup(data.dataChapterSpecial->currentChapter->id, config.startTime,
                                             config.endTime);
                    }
                    // Waits until here because the check above may have put another chapter in
                    // play.
                    self->SetupButton();
                    if (self->OnCompleteChapterDone) self->OnCompleteChapterDone();
                };
                if (UIBuildingAreaBase* area = self->BuildingArea()) area->BuildComplete(afterFinale);
                else afterFinale();
            };
            if (popup) popup->onAnimDone = afterPopup;
            else afterPopup();
        });
    }, false).SetId(this);
}

float UIBuilding::PlayAnimationUnLock() {
    SetActive(partyS, true);
    // The caller waits this many seconds before swapping the buttons; 0 lets the swap begin
    // together with the party effect.
    return 0.0f;
}

void UIBuilding::ActiveButton(std::function<void()> onDone) {
    engine::Button* build = btnBuilding.get();
    engine::Button* locked = btn_LockedLevel.get();
    // With either button absent there is nothing to animate, but onDone still runs so the caller
    // isn't left waiting.
    if (!build || !locked) {
        if (onDone) onDone();
        return;
    }
    build->gameObject()->SetActive(true);
    // Shrunk to nothing while already active, so that the tween below can make it grow into view.
    build->transform()->set_localScale(glm::vec3(0.0f));
    engine::Ref<UIBuilding> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    // Appended tweens run one after another: the lock shrinks for 0.5 seconds, then the build
    // button grows for 0.5, and the callback follows after 1 second in all.
    sequence.Append(engine::DOScale(locked->transform(), 0.0f, 0.5f));
    sequence.Append(engine::DOScale(build->transform(), 1.0f, 0.5f));
    sequence.AppendCallback([self, onDone] {
        if (self) {
            SetActive(self->btn_LockedLevel, false);
            SetActive(self->partyS, false);
        }
        // Stands outside the test on purpose: the caller's follow-up doesn't depend on the screen
        // still existing.
        if (onDone) onDone();
    });
}

// Returns the screen at once, while its area may still be loading; the unlock check runs in
// Initialize's callback. Null means the popup couldn't be shown.
UIBuilding* UIBuilding::Open() {
    UIManager* ui = UIManager::Instance();
    UIBuilding* screen = ui ? ui->ShowPopup<UIBuilding>() : nullptr;
    if (!screen) {
        engine::Log::Warning("UIBuilding: the building screen is not loaded");
        return nullptr;
    }
    const int unlock = ConfigManager::Instance()->GetLevelUnLockFeature(EFeature::Building);
    // An unlock level of 0 or less never counts as reached. With unlock 10, level 10 is enough and
    // level 9 is not.
    const bool reached = unlock > 0 && DataManager::Level() >= unlock;
    // A player who reached the unlock level since the game started may build.
    if (reached && DataManager::StateTutorialModeBuiding() == 0) DataManager::StateTutorialModeBuiding(1);
    engine::Ref<UIBuilding> self(screen);
    screen->Initialize([self, reached] {
        if (!self || !reached) return;
        engine::Button* locked = self->btn_LockedLevel.get();
        // The first SetupButton pass shows the lock, so an inactive lock means the unlock has
        // already been played on this screen.
        if (!locked || !locked->gameObject()->activeSelf()) return;
        // The first time, the building tutorial shows the way.
        UIManager* manager = UIManager::Instance();
        if (DataManager::StateTutorialModeBuiding() == kTutorialToShow && manager && manager->UITutorial) {
            manager->UITutorial->ShowTutorialModeBuilding(true);
            return;
        }
        const float unlockShow = self->PlayAnimationUnLock();
        engine::DOVirtual::DelayedCall(unlockShow, [self] {
            // The empty function is allowed because ActiveButton tests onDone before calling it.
            if (self) self->ActiveButton({});
        }, false).SetId(self.get());
    });
    return screen;
}

// --- the screen's template ---------------------------------------------------------------

engine::Prefab UIBuilding::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace ui = engine::ui;
        // Runs for each popup built from the prefab, so all the references set below belong to
        // that one instance.
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("", {0.93f, 0.88f, 0.78f, 1.0f});
        auto* screen = root.go()->AddComponent<UIBuilding>();
        // The screen keeps plain pointers to these tables, so the returned objects must live
        // longer than any open screen.
        screen->buildingQuestSO = &BuildingChapters::Normal();
        screen->buildingQuestSpecialSO = &BuildingChapters::Special();
        screen->mainPopUp = root.rect();
        screen->holderArea = ui::Node(root, "HolderArea").Stretch({0, 0, 260, 420}).rect();

        // The progress block and its two other states at the top.
        ui::Node top = ui::Node(root, "TopBlock").Rect({0.5f, 1.0f}, {900.0f, 200.0f}, {0.0f, -150.0f}).Image("bg_popup_inner");
        ui::Node progress = ui::Node(top, "ProgressHolder").Stretch();
        screen->progressHolder = progress.go();
        screen->txtChapter = ui::Node(progress, "TxtChapter").Rect({0.5f, 1.0f}, {800.0f, 70.0f}, {0.0f, -45.0f}).Text("", 52).text();
        ui::Node bar = ui::Node(progress, "Bar").Rect({0.5f, 0.0f}, {700.0f, 60.0f}, {0.0f, 55.0f}).Image("bg_progress_bar");
        screen->imgProgress = ui::Node(bar, "Fill").Stretch().Image("", {0.4f, 0.8f, 0.3f, 1.0f}).Clickless().image();
        // The fill amount set by ProgressBlock works on a filled image; the horizontal method
        // makes it grow sideways.
        screen->imgProgress->type = engine::Image::Type::Filled;
        screen->imgProgress->fillMethod = engine::Image::FillMethod::Horizontal;
        screen->txtProgress = ui::Node(bar, "TxtProgress").Stretch().Text("", 40).text();
        screen->newChapterHolder = ui::Node(top, "NewChapterHolder").Stretch().Text("NEW CHAPTER!", 56).Active(false).go();
        screen->comingSoonHolder = ui::Node(top, "ComingSoonHolder").Stretch().Text("Coming soon", 56).Active(false).go();
        screen->targetGift = ui::Node(top, "TargetGift").Rect({1.0f, 0.5f}, {120.0f, 120.0f}, {-80.0f, 0.0f}).Image("icon_gift").Clickless().rect();

        // The build button with its count of affordable quests, and the
        // locked look in its place.
        ui::Node build = ui::Node(root, "BtnBuilding").Rect({0.5f, 0.0f}, {420.0f, 170.0f}, {0.0f, 300.0f}).Image("btn_green").Button().Active(false);
        ButtonLook::Icon(build, "icon_building_hammer");
        ui::Node(build, "Txt").Stretch().Text("BUILD", 60).Clickless();
        screen->btnBuilding = build.button();
        screen->posBtnBuilding = build.rect();
        ui::Node noti = ui::Node(build, "Noti").Rect({1.0f, 1.0f}, {80.0f, 80.0f}).Image("badge_red").Clickless().Active(false);
        screen->noti = noti.go();
        screen->txtNoti = ui::Node(noti, "TxtNoti").Stretch().Text("", 40).text();
        // Placed at the same spot as the build button and hidden at first; SetupButton and
        // ActiveButton decide which of the two is seen.
        ui::Node locked = ui::Node(root, "BtnLockedLevel").Rect({0.5f, 0.0f}, {520.0f, 170.0f}, {0.0f, 300.0f}).Image("btn_grey").Button().Active(false);
        screen->btn_LockedLevel = locked.button();
        ButtonLook::Icon(locked, "icon_lock");
        screen->txt_UnlockMode = ui::Node(locked, "TxtUnlockMode").Rect({0.5f, 0.5f}, {500.0f, 70.0f}, {0.0f, -30.0f}).Text("", 40).text();
        screen->txt_Area1 = ui::Node(locked, "TxtArea1").Rect({0.5f, 0.5f}, {500.0f, 70.0f}, {0.0f, 35.0f}).Text("", 48).text();
        screen->partyS = ui::Node(root, "Party").Rect({0.5f, 0.0f}, {600.0f, 300.0f}, {0.0f, 300.0f}).Image("fx_win", {1.0f, 0.9f, 0.4f, 0.5f}).Clickless().Active(false).go();
        ui::Node next = ui::Node(root, "BtnContinueChapter").Rect({0.5f, 0.0f}, {420.0f, 170.0f}, {0.0f, 300.0f}).Image("btn_green").Button().Active(false);
        ButtonLook::Icon(next, "icon_play");
        ui::Node(next, "Txt").Stretch().Text("CONTINUE", 52).Clickless();
        screen->btnContinueChapter = next.button();
        ui::Node back = ui::Node(root, "BtnBack").Rect({0.0f, 1.0f}, {130.0f, 130.0f}, {90.0f, -90.0f}).Image("btn_white").Button();
        ButtonLook::Icon(back, "icon_home");
        screen->btnBack = back.button();

        // The options tab: a row per option, the price and the select and
        // cancel buttons; it slides in from below.
        ui::Node tab = ui::Node(root, "TabBuildingOptions").Rect({0.5f, 0.0f}, {1000.0f, 420.0f}, {0.0f, 230.0f}).Image("bg_popup").Active(false);
        auto* options = tab.go()->AddComponent<TabBuildingOptions>();
        screen->tabBuildingOptions = options;
        // Four rows set the limit on visible options; Show logs a warning for a quest with more.
        // The x positions are 130, 360, 590 and 820, which leaves gaps of 30 between rows 200
        // wide.
        for (int i = 0; i < 4; ++i) {
            ui::Node row = ui::Node(tab, "Option_" + std::to_string(i))
                               .Rect({0.0f, 1.0f}, {200.0f, 200.0f}, {130.0f + 230.0f * static_cast<float>(i), -130.0f})
                               .Image("bg_item_cell", kOptionRowColors(i))
                               .Button();
            auto* container = row.go()->AddComponent<BuildingOptionContainer>();
            ButtonLook::Icon(row, "icon_star");
            container->holder = row.go();
            container->btn = row.button();
            container->objTick = ui::Node(row, "Tick").Rect({1.0f, 1.0f}, {70.0f, 70.0f}).Image("icon_tick").Clickless().Active(false).go();
            options->listOption.emplace_back(container);
        }
        ui::Node select = ui::Node(tab, "BtnSelectOption").Rect({0.5f, 0.0f}, {360.0f, 130.0f}, {120.0f, 90.0f}).Image("btn_green").Button();
        options->btnSelectOption = select.button();
        options->txtFree = ui::Node(select, "TxtFree").Stretch().Text("FREE", 48).text();
        // Shares the select button with the free label; ShowPrice shows one and hides the other.
        ui::Node price = ui::Node(select, "ObjResource").Stretch().Active(false);
        options->objResource = price.go();
        options->iconResource = ui::Node(price, "Icon").Rect({0.0f, 0.5f}, {80.0f, 80.0f}, {60.0f, 0.0f}).Image("icon_gold").Clickless().image();
        options->txtResource = ui::Node(price, "TxtResource").Rect({0.5f, 0.5f}, {240.0f, 100.0f}, {40.0f, 0.0f}).Text("", 44).text();
        ui::Node cancel = ui::Node(tab, "BtnCancelOption").Rect({0.5f, 0.0f}, {200.0f, 130.0f}, {-250.0f, 90.0f}).Image("btn_red").Button();
        ButtonLook::Icon(cancel, "icon_close");
        ui::Node(cancel, "Txt").Stretch().Text("CANCEL", 40).Clickless();
        options->btnCancelOption = cancel.button();

        // Created last so that it lies over the other parts when shown. Its alpha is 0 and, unlike
        // the decorations, it isn't made clickless, so it stops taps without darkening the screen.
        screen->objBlock = ui::Node(root, "ObjBlock").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.0f}).Active(false).go();
        return root.go();
    }};
}
