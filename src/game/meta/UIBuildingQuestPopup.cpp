/*
 * Runs the quest list as chains of timed tweens, with the step between two openings of the popup
 * remembered in BuildingManager's cached group and quest ids. SetUp reads the chapter and picks a
 * plain list, a replay of the build just made, the chest, or the new-chapter popup. A click passes
 * through OnClickBuild to Build, which stores an option-free quest before VisualFly starts, so the
 * animation only shows what is already saved. Sequences and delayed calls carry the popup as their
 * id, which is how OnDisable stops them, and their callbacks test a Ref before touching it. The
 * quest pointers are borrowed from the chapter table.
 */
#include "meta/UIBuildingQuestPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/ShowPopupController.h"
#include "ui/ButtonLook.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuilding.h"
#include "meta/UIBuildingKeepPlaying.h"
#include "meta/UIBuildingNewChapter.h"
#include "sdk/GameRes.h"
#include "sdk/LogEvent.h"
#include "ui/UIManager.h"

namespace {

using zentrik::sdk::RES_type;
namespace ui = engine::ui;

constexpr float kRowWidth = 820.0f;
constexpr float kRowHeight = 170.0f;
constexpr float kRowGap = 20.0f;
constexpr float kPi = 3.14159265358979f;
// Seconds the replay holds still before the tick appears, then seconds the tick takes to grow.
constexpr float kDoneWait = 0.8f;
constexpr float kDoneGrow = 0.6f;

// The picture of a gift line's kind.
const char* GiftIcon(RES_type type) {
    switch (type) {
    case RES_type::GOLD: return "icon_gold";
    case RES_type::Ticket: return "icon_ticket";
    case RES_type::Heart: return "icon_heart";
    case RES_type::BUILDING: return "icon_building_hammer";
    default: return "icon_booster";
    }
}

// Builds one row in code and returns its component, still without a quest; Fill supplies that
// through Initialize. Rows step down by 190 (170 high plus a gap of 20), so indexes 0, 1 and 2 sit
// at y -85, -275 and -465.
BuildingQuestContainer* QuestRow(engine::Transform* holder, int index) {
    ui::Node row = ui::Node(holder, "Quest_" + std::to_string(index))
                       .Rect({0.5f, 1.0f}, {kRowWidth, kRowHeight},
                             {0.0f, -kRowHeight / 2.0f - static_cast<float>(index) * (kRowHeight + kRowGap)})
                       .Image("bg_journey_row");
    auto* item = row.go()->AddComponent<BuildingQuestContainer>();
    item->defaultSize = {kRowWidth, kRowHeight};
    // The icon and description hang under Visual, apart from the button and the tick, so the
    // replay can shrink them while the tick stays at full size.
    ui::Node visual = ui::Node(row, "Visual").Stretch().Clickless();
    item->visual = visual.rect();
    item->iconBuilding =
        ui::Node(visual, "Icon").Rect({0.0f, 0.5f}, {130.0f, 130.0f}, {90.0f, 0.0f}).Image("icon_building_hammer").Clickless().image();
    item->txtDescription = ui::Node(visual, "TxtDescription")
                               .Rect({0.5f, 0.5f}, {420.0f, 120.0f}, {-60.0f, 0.0f})
                               .Text("", 38)
                               .text();
    ui::Node build = ui::Node(row, "BtnBuilding").Rect({1.0f, 0.5f}, {210.0f, 120.0f}, {-125.0f, 0.0f}).Image("btn_green").Button();
    ui::Node(build, "IconHammer").Rect({0.0f, 0.5f}, {70.0f, 70.0f}, {50.0f, 0.0f}).Image("icon_building_hammer").Clickless();
    item->txtCost = ui::Node(build, "TxtCost").Rect({0.5f, 0.5f}, {110.0f, 100.0f}, {35.0f, 0.0f}).Text("", 44).text();
    item->btnBuilding = build.button();
    // Shares the button's place at the right edge and starts hidden; the replay turns the button
    // off before it shows this.
    item->objDone =
        ui::Node(row, "Done").Rect({1.0f, 0.5f}, {110.0f, 110.0f}, {-125.0f, 0.0f}).Image("icon_tick").Clickless().Active(false).go();
    return item;
}

} // namespace

// Spreads the take-offs over about half a second, but never more than kMaxIconGap apart. A cost of
// 3 would give 0.167 and is capped to 0.08; a cost of 10 gives 0.05. Zero or less returns 0, which
// also avoids the division.
float UIBuildingQuestPopup::IconGap(int n) { return n <= 0 ? 0.0f : std::min(0.5f / static_cast<float>(n), kMaxIconGap); }

// Centres n angles on 90 degrees, straight up, running from left to right. Three entries at a step
// of 40 spread over 80 and give 130, 90 and 50.
std::vector<float> UIBuildingQuestPopup::FanAngles(int n, float step) {
    std::vector<float> angles;
    if (n <= 0) return angles;
    float spread = step * static_cast<float>(n - 1);
    if (spread >= kFanCap) {
        spread = kFanCap;
        // A fan at or over the cap gets a whole-degree step by integer division: five entries at
        // 40 would span 160, so the spread becomes 150 and the step 37, giving 165, 128, 91, 54
        // and 17. With one entry the spread is 0, so n - 1 is not zero here.
        step = static_cast<float>(static_cast<int>(kFanCap) / (n - 1));
    }
    for (int i = 0; i < n; ++i) angles.push_back(90.0f + spread / 2.0f - step * static_cast<float>(i));
    return angles;
}

void UIBuildingQuestPopup::Start() {
    engine::Ref<UIBuildingQuestPopup> self(this);
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    if (engine::Button* claim = btnClaim.get())
        claim->onClick.AddListener([self] {
            if (self) self->OnClaimGift();
        });
}

// The punch on the building screen's gift target has that target as its key, not this popup, so it
// needs its own Kill.
void UIBuildingQuestPopup::OnDisable() {
    engine::DOTween::Kill(this);
    if (UIBuilding* screen = uiBuilding.get())
        if (engine::RectTransform* target = screen->targetGift.get()) engine::DOTween::Kill(target);
}

// Clears an input block left over from an earlier build. SetUp raises the block again when it
// replays a build, so it has to run after Show for the block to hold.
void UIBuildingQuestPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::GameObject* block = objBlock.get()) block->SetActive(false);
}

void UIBuildingQuestPopup::Hide() {
    engine::RectTransform* body = mainPopUp.get();
    if (!body) {
        PopupUI::Hide();
        return;
    }
    engine::Ref<UIBuildingQuestPopup> self(this);
    // The base Hide waits for the shrink to end. The scale goes back to 1 first, or the next
    // opening would show a body of size zero.
    engine::DOScale(body, 0.0f, 0.25f).SetEase(engine::Ease::InBack).SetId(this).OnComplete([self] {
        if (!self) return;
        if (engine::RectTransform* b = self->mainPopUp.get()) b->set_localScale(glm::vec3(1.0f));
        self->PopupUI::Hide();
    });
}

// The pointer lasts only until the next Fill, which destroys the rows.
BuildingQuestContainer* UIBuildingQuestPopup::questContainerTut() const {
    return listQuest.empty() ? nullptr : listQuest.front().get();
}

// Returns a copy, so a caller's list does not change when a build is stored; Build therefore calls
// this again after storing one. A special popup with no current special chapter falls back to the
// normal chapter, and an absent list counts as nothing built.
std::vector<DataChapter::ObjectUnlock> UIBuildingQuestPopup::Built() const {
    DataBuilding& data = BuildingManager::Instance()->GetDataBuilding();
    if (isSpecial && data.dataChapterSpecial->currentChapter)
        return data.dataChapterSpecial->currentChapter->listObjectUnlock.value_or(std::vector<DataChapter::ObjectUnlock>{});
    return data.currentChapter.listObjectUnlock.value_or(std::vector<DataChapter::ObjectUnlock>{});
}

void UIBuildingQuestPopup::ShowProgress(int shown, int total) {
    // A chapter with no quests shows an empty bar instead of dividing by zero.
    if (engine::Image* bar = imgProgress.get())
        bar->set_fillAmount(total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0.0f);
}

// Replaces all rows. The old ones go even when the holder is missing, so listQuest never keeps
// rows of an earlier list, and an empty argument simply clears it.
void UIBuildingQuestPopup::Fill(const std::vector<const DB_BuildingQuest*>& quests) {
    for (engine::Ref<BuildingQuestContainer>& item : listQuest)
        if (item) engine::Object::Destroy(item->gameObject());
    listQuest.clear();
    engine::RectTransform* holder = questHolder.get();
    if (!holder) return;
    engine::Ref<UIBuildingQuestPopup> self(this);
    for (std::size_t i = 0; i < quests.size(); ++i) {
        BuildingQuestContainer* item = QuestRow(holder, static_cast<int>(i));
        item->Initialize(quests[i]);
        engine::Ref<BuildingQuestContainer> row(item);
        // The click holds Refs to both popup and row, since a later Fill can destroy the row.
        item->btnBuilding->onClick.AddListener([self, row] {
            if (self && row) self->OnClickBuild(row.get());
        });
        listQuest.emplace_back(item);
    }
}

// Rebuilds the popup from the stored progress. It first undoes what the claim animation leaves
// switched on or off, then chooses its path by the cached group id: a valid index means a build
// was just made and must be replayed, anything else is a plain opening.
void UIBuildingQuestPopup::SetUp(::UIBuilding* screen, bool special) {
    uiBuilding = engine::Ref<::UIBuilding>(screen);
    isSpecial = special;
    if (engine::Button* claim = btnClaim.get()) claim->gameObject()->SetActive(false);
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
    if (engine::RectTransform* body = mainPopUp.get()) body->gameObject()->SetActive(true);
    if (engine::RectTransform* c = chest.get()) c->gameObject()->SetActive(false);
    for (engine::Ref<engine::RectTransform>& entry : giftEntries)
        if (entry) entry->gameObject()->SetActive(false);
    chapterQuest = screen ? screen->ChapterRow() : nullptr;
    if (!chapterQuest) {
        Hide();
        return;
    }
    const std::vector<DataChapter::ObjectUnlock> built = Built();
    const int progress = chapterQuest->BuiltCount(built);
    const int total = chapterQuest->QuestCount();
    // A negative group means no group is left to build; the loop below then stays out of the table
    // and listBuildingQuest remains empty.
    currentGroupQuest = chapterQuest->CurrentGroup(built);
    listBuildingQuest.clear();
    if (currentGroupQuest >= 0)
        for (const DB_BuildingQuest& q : chapterQuest->groupBuildingQuests[static_cast<std::size_t>(currentGroupQuest)].quests)
            if (!DB_ChapterQuest::IsBuilt(built, q.id)) listBuildingQuest.push_back(&q);
    if (engine::Text* title = txtTitle.get())
        title->set_text(MutilLanguage::getStringWithKeyNormal(chapterQuest->title, chapterQuest->title));
    if (engine::Text* text = txtProgress.get()) text->set_text(std::to_string(progress) + "/" + std::to_string(total));

    const std::int32_t cachedGroup = BuildingManager::CacheBuildingGroupQuestId;
    // With three groups, 0 to 2 lead to the replay, while -1, the value written after a replay,
    // leads to the plain list.
    if (cachedGroup < 0 || static_cast<std::size_t>(cachedGroup) >= chapterQuest->groupBuildingQuests.size()) {
        ShowProgress(progress, total);
        DataBuilding& data = BuildingManager::Instance()->GetDataBuilding();
        const bool complete = isSpecial && data.dataChapterSpecial->currentChapter
                                  ? data.dataChapterSpecial->currentChapter->isComplete
                                  : data.currentChapter.isComplete;
        // Everything is built but the chapter is not yet marked complete: the rows are cleared and
        // the chest comes instead of a list. This test must precede the one for a missing group,
        // which would otherwise send the player on to the next chapter.
        if (!complete && progress == total) {
            engine::Ref<UIBuildingQuestPopup> self(this);
            Fill({});
            VisualClaimGift();
            return;
        }
        if (currentGroupQuest < 0) {
            Hide();
            if (UIManager* u = UIManager::Instance()) u->ShowPopup<UIBuildingNewChapter>();
            return;
        }
        Fill(listBuildingQuest);
        return;
    }

    // Reopened after a build: the built quest is ticked off, then the list
    // moves on.
    std::vector<const DB_BuildingQuest*> cached;
    // Rebuilds the list as it looked before the build: the open quests of the old group plus the
    // one just built.
    for (const DB_BuildingQuest& q : chapterQuest->groupBuildingQuests[static_cast<std::size_t>(cachedGroup)].quests)
        if (!DB_ChapterQuest::IsBuilt(built, q.id) || q.id == BuildingManager::CacheBuildingQuestId) cached.push_back(&q);
    // The bar starts one step back and catches up in the callback below: with 3 of 8 built it
    // shows 0.25 first, then 0.375.
    ShowProgress(progress - 1, total);
    Fill(cached);
    if (engine::GameObject* block = objBlock.get()) block->SetActive(true);
    BuildingQuestContainer* done = nullptr;
    for (engine::Ref<BuildingQuestContainer>& item : listQuest)
        if (item && item->BuildingQuest && item->BuildingQuest->id == BuildingManager::CacheBuildingQuestId) done = item.get();
    // The ids are used up once the built row has been found. Left set, they would make the next
    // opening replay the same build.
    BuildingManager::CacheBuildingQuestId = -1;
    BuildingManager::CacheBuildingGroupQuestId = -1;
    engine::Ref<UIBuildingQuestPopup> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.AppendInterval(kDoneWait);
    // With the built row found, the steps last 0.8 + 0.6 + 0.3 + 0.3 = 2 seconds before the list
    // moves on; without it, only the first 0.8.
    if (done) {
        done->btnBuilding->gameObject()->SetActive(false);
        done->objDone->SetActive(true);
        done->objDone->transform()->set_localScale(glm::vec3(0.0f));
        sequence.Append(engine::DOScale(done->objDone->transform(), 1.0f, kDoneGrow).SetEase(engine::Ease::OutBack));
        sequence.AppendInterval(0.3f);
        sequence.Append(engine::DOScale(done->visual.get(), 0.0f, 0.3f));
    }
    const bool lastOfGroup = cached.size() < 2;
    sequence.AppendCallback([self, progress, total, lastOfGroup] {
        if (!self) return;
        self->ShowProgress(progress, total);
        // listBuildingQuest was filled from the group that is current after the build, so it may
        // already hold the next group's quests. Empty means the chapter has none left, and the
        // chest follows half a second later.
        if (self->listBuildingQuest.empty()) {
            engine::DOVirtual::DelayedCall(0.5f, [self] {
                if (self) self->VisualClaimGift();
            }, false).SetId(self.get());
            return;
        }
        if (engine::GameObject* block = self->objBlock.get()) block->SetActive(false);
        if (lastOfGroup) self->Fill(self->listBuildingQuest);
        else {
            std::vector<const DB_BuildingQuest*> rest = self->listBuildingQuest;
            self->Fill(rest);
        }
    });
}

// Clicks are ignored while the building tutorial is showing. If ShowTutorial returns true the
// build waits 0.1 seconds, and the row is tested again because it may be destroyed in that time.
void UIBuildingQuestPopup::OnClickBuild(BuildingQuestContainer* item) {
    if (UITutorial::IsShowTutorialBuiding) return;
    engine::Ref<UIBuildingQuestPopup> self(this);
    engine::Ref<BuildingQuestContainer> row(item);
    if (BuildingQuestContainer::ShowTutorial()) {
        engine::DOVirtual::DelayedCall(0.1f, [self, row] {
            if (self && row) self->Build(row.get());
        }, false).SetId(this);
        return;
    }
    Build(item);
}

void UIBuildingQuestPopup::Build(BuildingQuestContainer* item) {
    const DB_BuildingQuest* quest = item ? item->BuildingQuest : nullptr;
    if (!quest || !chapterQuest) return;
    // Having exactly the cost is enough: 3 hammers pay for a quest of 3.
    if (BuildingManager::BuildingHammer() < quest->require) {
        if (UIManager* u = UIManager::Instance()) u->ShowPopup<UIBuildingKeepPlaying>();
        Hide();
        return;
    }
    const bool hasOptions = !quest->options.empty();
    // Taken before the payment, because VisualFly counts down from the old amount. With 12 hammers
    // and a cost of 3 the counter is told 11, 10 and 9.
    cacheHammerAmount = BuildingManager::BuildingHammer();
    BuildingManager::CacheBuildingGroupQuestId = currentGroupQuest;
    // A quest with options is neither stored nor paid here; BuildObject receives hasOptions and
    // takes over from there.
    if (!hasOptions) {
        ShowPopupController::CountShowPopupBuildingQuest(ShowPopupController::CountShowPopupBuildingQuest() + 1);
        BuildingManager::CacheBuildingQuestId = quest->id;
        BuildingManager* manager = BuildingManager::Instance();
        // The build must be stored before Built() is read below, or the last quest would not count
        // towards the total.
        manager->BuildObjectComplete(quest->id, 0, isSpecial);
        DataBuilding& data = manager->GetDataBuilding();
        const bool complete = isSpecial && data.dataChapterSpecial->currentChapter
                                  ? data.dataChapterSpecial->currentChapter->isComplete
                                  : data.currentChapter.isComplete;
        // The completion flag keeps the chapter gift from being raised twice: it is read before
        // CompleteChapter runs, and a chapter already complete skips both calls.
        if (chapterQuest->BuiltCount(Built()) >= chapterQuest->QuestCount() && !complete) {
            GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "complete_chapter", chapterQuest->giftChapter);
            manager->CompleteChapter(isSpecial);
        }
        zentrik::sdk::GameRes::AddRes(RES_type::BUILDING, -quest->require, "building", 0, true, 0.0f, nullptr);
        const std::vector<DataResource> line{DataResource(RES_type::BUILDING, -quest->require)};
        LogEvent::LogResource(LogEvent::ReasonItem::reward, "building", line);
    }
    // Blocks further input while the icons fly, so a second click cannot start another build.
    if (engine::GameObject* block = objBlock.get()) block->SetActive(true);
    engine::Ref<UIBuildingQuestPopup> self(this);
    const DB_ChapterQuest* chapter = chapterQuest;
    VisualFly(item, [self, chapter, quest, hasOptions] {
        if (!self) return;
        if (UIBuilding* screen = self->uiBuilding.get()) screen->BuildObject(chapter, quest, hasOptions);
    });
}

// Launches one icon per hammer and runs onDone after the last has landed. For a cost of 3 they
// leave at 0, 0.08 and 0.16, the last lands at 0.56 and onDone runs at 0.66. With no cost, or no
// start or end point, it still runs after 0.1 seconds, so the build is handed over either way.
void UIBuildingQuestPopup::VisualFly(BuildingQuestContainer* item, std::function<void()> onDone) {
    const int n = item && item->BuildingQuest ? item->BuildingQuest->require : 0;
    const float gap = IconGap(n);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    engine::RectTransform* start = fxFly.get();
    engine::Image* end = item ? item->iconBuilding.get() : nullptr;
    engine::Ref<UIBuildingQuestPopup> self(this);
    for (int i = 0; i < n && start && end; ++i) {
        ui::Node icon = ui::Node(gameObject(), "FxFly").Rect({0.5f, 0.5f}, {70.0f, 70.0f}).Image("icon_building_hammer").Clickless();
        icon.go()->transform()->set_position(start->position());
        engine::Ref<engine::GameObject> flying(icon.go());
        // The counter drops as each icon leaves, not when it lands.
        sequence.InsertCallback(static_cast<float>(i) * gap, [self] {
            if (!self) return;
            self->cacheHammerAmount -= 1;
            master::Observer::Notify(master::ObserverName::hammer_change, self->cacheHammerAmount, true);
        });
        sequence.Insert(static_cast<float>(i) * gap,
                        engine::DOMove(icon.go()->transform(), end->transform()->position(), kIconFlySeconds).OnComplete([flying] {
                            if (flying) engine::Object::Destroy(flying.get());
                        }));
    }
    sequence.AppendInterval(kAfterIcons);
    sequence.AppendCallback([onDone] {
        if (onDone) onDone();
    });
}

// Swaps the quest list for the chest. The chest jumps in for 0.6 seconds, then the gifts come out
// 0.15 seconds apart.
void UIBuildingQuestPopup::VisualClaimGift() {
    if (engine::RectTransform* body = mainPopUp.get()) body->gameObject()->SetActive(false);
    if (engine::GameObject* block = objBlock.get()) block->SetActive(false);
    engine::RectTransform* box = chest.get();
    if (!box || !chapterQuest) return;
    box->gameObject()->SetActive(true);
    box->set_anchoredPosition({0.0f, -700.0f});
    const glm::vec2 land = targetJum ? targetJum->anchoredPosition() : glm::vec2{0.0f, 0.0f};
    engine::Ref<UIBuildingQuestPopup> self(this);
    // Gifts beyond the number of entries get no picture; the template makes eight entries.
    const int n = static_cast<int>(std::min(chapterQuest->giftChapter.size(), giftEntries.size()));
    const std::vector<float> angles = FanAngles(n, angle);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.Append(engine::DOJumpAnchorPos(box, land, 200.0f, 1, 0.6f));
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* entry = giftEntries[static_cast<std::size_t>(i)].get();
        const DataResource& gift = chapterQuest->giftChapter[static_cast<std::size_t>(i)];
        if (engine::Text* text = entry->gameObject()->GetComponentInChildren<engine::Text>())
            text->set_text("x" + std::to_string(gift.amount));
        if (engine::Image* image = entry->gameObject()->GetComponent<engine::Image>())
            image->set_sprite(engine::Sprite{GiftIcon(gift.resType)});
        entry->set_anchoredPosition(land);
        const float theta = angles[static_cast<std::size_t>(i)] * kPi / 180.0f;
        // Each entry starts on the chest and moves out along its angle. At radius 260, 90 degrees
        // puts it 260 straight above, and 50 degrees about 167 to the right and 199 up.
        const glm::vec2 to = land + glm::vec2{std::cos(theta) * radius, std::sin(theta) * radius};
        engine::Ref<engine::RectTransform> shown(entry);
        sequence.InsertCallback(0.6f + static_cast<float>(i) * 0.15f, [shown] {
            if (shown) shown->gameObject()->SetActive(true);
        });
        sequence.Insert(0.6f + static_cast<float>(i) * 0.15f, engine::DOAnchorPos(entry, to, 0.5f).SetEase(engine::Ease::OutBack));
    }
    // Placed at a fixed second, so with many gifts the claim button appears while some are still
    // moving: the fifth starts at 1.2.
    sequence.InsertCallback(1.0f, [self] {
        if (!self) return;
        if (engine::Button* claim = self->btnClaim.get()) {
            claim->gameObject()->SetActive(true);
            claim->transform()->set_localScale(glm::vec3(0.0f));
            engine::DOScale(claim->transform(), 1.0f, 0.5f).SetId(self.get());
        }
    });
}

// Plays the gifts' flight to the building screen and then closes. It grants nothing itself; for an
// option-free last quest, Build has already raised the gift.
void UIBuildingQuestPopup::OnClaimGift() {
    UIBuilding* screen = uiBuilding.get();
    if (screen && screen->OnStartVisualClaimGiftChapter) screen->OnStartVisualClaimGiftChapter();
    if (engine::RectTransform* box = chest.get()) engine::DOScale(box, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetId(this);
    if (engine::Button* claim = btnClaim.get()) claim->gameObject()->SetActive(false);
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    engine::RectTransform* target = screen ? screen->targetGift.get() : nullptr;
    engine::Ref<UIBuildingQuestPopup> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    float at = 0.0f;
    for (engine::Ref<engine::RectTransform>& entry : giftEntries) {
        // Hidden entries are skipped without advancing the start time, so unused slots leave no
        // pause. Three gifts start at 0, 0.15 and 0.3.
        if (!entry || !entry->gameObject()->activeSelf() || !target) continue;
        engine::Ref<engine::RectTransform> shown(entry);
        engine::Ref<engine::RectTransform> aim(target);
        sequence.Insert(at, engine::DOMove(entry.get(), target->position(), 0.7f).SetEase(engine::Ease::InBack).OnComplete([shown, aim] {
            if (shown) shown->gameObject()->SetActive(false);
            if (aim) {
                // A punch lasts 0.2 seconds but gifts land 0.15 apart, so the previous one is
                // stopped and the scale reset; otherwise the next would start from a swollen
                // target.
                engine::DOTween::Kill(aim.get());
                aim->set_localScale(glm::vec3(1.0f));
                engine::DOPunchScale(aim.get(), glm::vec3(0.5f), 0.2f, 5, 1.0f);
            }
        }));
        at += 0.15f;
    }
    // Counted from the last landing: three gifts end at 1.0, so the popup closes at 1.8.
    sequence.AppendInterval(0.8f);
    sequence.AppendCallback([self] {
        if (!self) return;
        if (engine::RectTransform* box = self->chest.get()) {
            // Scales and the body are restored here so that the next opening starts from a normal
            // layout.
            box->set_localScale(glm::vec3(1.0f));
            box->gameObject()->SetActive(false);
        }
        if (UIBuilding* s = self->uiBuilding.get()) {
            if (engine::RectTransform* t = s->targetGift.get()) t->set_localScale(glm::vec3(1.0f));
            s->OnClaimGiftDone();
        }
        if (engine::RectTransform* body = self->mainPopUp.get()) body->gameObject()->SetActive(true);
        // Calls the base Hide directly, skipping this class's shrink of the body.
        self->PopupUI::Hide();
    });
}

engine::Prefab UIBuildingQuestPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIBuildingQuestPopup>();
                              ui::Node body = parts::Body(root, popup);
                              popup->panel = body.go();
                              popup->txtTitle = parts::Title(body, "");
                              popup->btnClose = parts::CloseButton(body);
                              ui::Node bar = ui::Node(body, "Progress").Rect({0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -210.0f}).Image("bg_progress_bar");
                              popup->imgProgress = ui::Node(bar, "Fill").Stretch().Image("", {0.4f, 0.8f, 0.3f, 1.0f}).Clickless().image();
                              // ShowProgress only sets fillAmount; the Filled type with a
                              // horizontal method turns that into the length of the bar.
                              popup->imgProgress->type = engine::Image::Type::Filled;
                              popup->imgProgress->fillMethod = engine::Image::FillMethod::Horizontal;
                              popup->txtProgress = ui::Node(bar, "TxtProgress").Stretch().Text("", 40).text();
                              popup->questHolder = ui::Node(body, "QuestHolder").Rect({0.5f, 1.0f}, {820.0f, 760.0f}, {0.0f, -640.0f}).rect();
                              popup->fxFly = ui::Node(root, "FxFlyStart").Rect({1.0f, 1.0f}, {10.0f, 10.0f}, {-200.0f, -80.0f}).rect();
                              // Fully transparent and stretched over the root; unlike the
                              // decorative images it is not made Clickless, so it can catch clicks
                              // while active.
                              popup->objBlock = ui::Node(root, "Block").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.0f}).Active(false).go();
                              popup->targetJum = ui::Node(root, "TargetJum").Rect({0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, -100.0f}).rect();
                              ui::Node chest = ui::Node(root, "Chest").Rect({0.5f, 0.5f}, {300.0f, 260.0f}).Image("chest_closed_orange").Clickless().Active(false);
                              popup->chest = chest.rect();
                              for (int i = 0; i < 8; ++i) {
                                  ui::Node entry = ui::Node(root, "Gift_" + std::to_string(i)).Rect({0.5f, 0.5f}, {140.0f, 140.0f}).Image("icon_gift").Clickless().Active(false);
                                  ui::Node(entry, "TxtAmount").Rect({0.5f, 0.0f}, {200.0f, 50.0f}, {0.0f, -20.0f}).Text("", 40);
                                  popup->giftEntries.emplace_back(entry.rect());
                              }
                              ui::Node claim = ui::Node(root, "BtnClaim").Rect({0.5f, 0.0f}, {480.0f, 150.0f}, {0.0f, 300.0f}).Image("btn_green").Button().Active(false);
                              ButtonLook::Icon(claim, "icon_gift");
                              ui::Node(claim, "Txt").Stretch().Text("CLAIM", parts::kFont).Clickless();
                              popup->btnClaim = claim.button();
                              return root.go();
                          }};
}
