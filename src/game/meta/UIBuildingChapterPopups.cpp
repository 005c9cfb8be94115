// The three chapter popups of home building: the new chapter, the area
// celebration and the new special chapter.
#include <string>
#include <utility>

#include "engine/core/Log.h"

#include <glm/vec3.hpp>

#include "core/MutilLanguage.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/MainScreenUI.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "meta/BuildingChapters.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuildingAreaComplete.h"
#include "meta/UIBuildingNewChapter.h"
#include "meta/UIBuildingNewEvent.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace {

namespace ui = engine::ui;
namespace parts = level_challenge_parts;

std::string ChapterText(const std::string& key) { return MutilLanguage::getStringWithKeyNormal(key, key); }

// The popup body shrinks to half its size in 0.3 seconds before the popup really closes.
constexpr float kHideScale = 0.5f;
constexpr float kHideSeconds = 0.3f;

} // namespace

// --- new chapter -------------------------------------------------------------------------

void UIBuildingNewChapter::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIBuildingNewChapter> self(this);
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener([self] {
            if (self) self->OnOnClickClose();
        });
    if (engine::Button* unlock = btnUnlock.get())
        unlock->onClick.AddListener([self] {
            if (self) self->OnUnlockChapter();
        });
    if (engine::Text* des = txt_des.get()) des->set_text(ChapterText("_des_buiding_new_chapter_1"));
    if (engine::Text* soon = txt_commingSoon.get()) soon->set_text(ChapterText("_comming_soon"));
}

// Chooses between two faces of the popup: the next chapter with its unlock button, or the
// coming-soon text when the table has no further chapter.
void UIBuildingNewChapter::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // Hide leaves the body at half size, so a popup that is shown again needs its full scale back.
    if (engine::RectTransform* body = mainPopUp.get()) body->set_localScale(glm::vec3(1.0f));
    const std::int32_t c = BuildingManager::Instance()->GetDataBuilding().currentChapter.id;
    // The chapter id doubles as the index into the table. With five chapters, id 3 offers entry 4,
    // while id 4 gives 5 >= 5 and counts as last. A negative id needs its own test: -1 cast to an
    // unsigned size and increased by one wraps to 0 and would pass as a valid entry.
    const bool last = !buildingQuest || c < 0 || static_cast<std::size_t>(c) + 1 >= buildingQuest->data.size();
    if (engine::GameObject* o = objNewChapter.get()) o->SetActive(!last);
    if (engine::GameObject* o = objComingSoon.get()) o->SetActive(last);
    if (last) return;
    const DB_ChapterQuest& next = buildingQuest->data[static_cast<std::size_t>(c) + 1];
    if (engine::Text* name = txtChapterName.get()) name->set_text(ChapterText(next.title));
    // The second banner is the one used here; a chapter with fewer than two keeps the picture
    // already on the image.
    if (engine::Image* banner = imgChapter.get(); banner && next.bannerChapter.size() > 1) banner->set_sprite(next.bannerChapter[1]);
}

// Closing happens in two stages: the body shrinks, then `done` closes the popup and runs the
// unlock callback. Without a body there is nothing to animate, so `done` runs straight away.
void UIBuildingNewChapter::Hide() {
    engine::RectTransform* body = mainPopUp.get();
    engine::Ref<UIBuildingNewChapter> self(this);
    auto done = [self] {
        if (!self) return;
        // The callback is moved into a local and the member emptied before the base Hide. It thus
        // runs at most once, even if Hide is called again during the shrink, and it does not
        // depend on the popup still existing after it closed.
        std::function<void()> unlocked = std::exchange(self->OnUnlockNewChapter, nullptr);
        self->PopupUI::Hide();
        if (unlocked) unlocked();
    };
    if (!body) {
        done();
        return;
    }
    engine::DOScale(body, kHideScale, kHideSeconds).SetEase(engine::Ease::InBack).SetId(this).OnComplete(done);
}

// NextBuilding comes before Hide, so the advance has already been requested when
// OnUnlockNewChapter runs at the end of the shrink.
void UIBuildingNewChapter::OnUnlockChapter() {
    BuildingManager::Instance()->NextBuilding();
    Hide();
}

void UIBuildingNewChapter::OnOnClickClose() {
    // Closing without unlocking also goes through Hide, which would run the callback; dropping it
    // first keeps the close button from acting as an unlock.
    OnUnlockNewChapter = nullptr;
    Hide();
}

// A popup disabled in mid-shrink must not have its completion step run later, so the tween tagged
// in Hide is killed.
void UIBuildingNewChapter::OnDisable() { engine::DOTween::Kill(this); }

engine::Prefab UIBuildingNewChapter::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIBuildingNewChapter>();
                              // A pointer to the shared table of normal chapters, not a copy. Show
                              // treats a null table as having no next chapter.
                              popup->buildingQuest = &BuildingChapters::Normal();
                              ui::Node body = parts::Body(root, popup);
                              popup->txtTitle = parts::Title(body, "NEW CHAPTER");
                              popup->btnClose = parts::CloseButton(body);
                              ui::Node fresh = ui::Node(body, "NewChapter").Stretch();
                              popup->objNewChapter = fresh.go();
                              popup->imgChapter = ui::Node(fresh, "Banner").Rect({0.5f, 0.5f}, {700.0f, 380.0f}, {0.0f, 150.0f}).Image("banner_normal").Clickless().image();
                              popup->txtChapterName = ui::Node(fresh, "TxtChapterName").Rect({0.5f, 0.5f}, {800.0f, 90.0f}, {0.0f, -90.0f}).Text("", 56).text();
                              popup->txt_des = ui::Node(fresh, "TxtDes").Rect({0.5f, 0.5f}, {800.0f, 140.0f}, {0.0f, -200.0f}).Text("", parts::kFont).text();
                              popup->btnUnlock = parts::WideButton(fresh, "BtnUnlock", "UNLOCK", "icon_building_hammer");
                              // Starts hidden so that the two faces do not overlap before Show has
                              // picked one.
                              ui::Node soon = ui::Node(body, "ComingSoon").Stretch().Active(false);
                              popup->objComingSoon = soon.go();
                              popup->txt_commingSoon = ui::Node(soon, "TxtComingSoon").Rect({0.5f, 0.5f}, {800.0f, 200.0f}).Text("", parts::kBigFont).text();
                              return root.go();
                          }};
}

// --- area complete -----------------------------------------------------------------------

void UIBuildingAreaComplete::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    engine::Ref<UIBuildingAreaComplete> self(this);
    engine::DOVirtual::DelayedCall(kShowSeconds, [self] {
        if (self) self->OnAnimDone();
    }, false).SetId(this);
}

void UIBuildingAreaComplete::OnAnimDone() {
    // The action is taken out before it is called, so a second call finds nothing to run. It runs
    // before Hide, which means that the area's finale starts while this popup is still open.
    std::function<void()> done = std::exchange(onAnimDone, nullptr);
    if (done) done();
    Hide();
}

void UIBuildingAreaComplete::OnDisable() { engine::DOTween::Kill(this); }

engine::Prefab UIBuildingAreaComplete::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIBuildingAreaComplete>();
                              ui::Node body = parts::Body(root, popup);
                              popup->txtTitle = parts::Title(body, "AREA COMPLETE!");
                              ui::Node(body, "Character").Rect({0.5f, 0.5f}, {420.0f, 420.0f}, {0.0f, -40.0f}).Image("art_trophy_gold").Clickless();
                              return root.go();
                          }};
}

// --- new special chapter -----------------------------------------------------------------

void UIBuildingNewEvent::Start() {
    engine::Ref<UIBuildingNewEvent> self(this);
    if (engine::Button* go = btnContinue.get())
        go->onClick.AddListener([self] {
            if (self) self->ClickGo();
        });
}

// Stores the event's time span and fills in the texts of the special chapter. The id is an index:
// a table of three entries accepts 0 to 2, and anything else leaves the texts and banner
// untouched.
void UIBuildingNewEvent::Setup(std::int32_t chapterID, std::int64_t startTime, std::int64_t endTime) {
    // The times are stored ahead of the table check, so the countdown has its values even when the
    // chapter is not found.
    startTimeEvent = startTime;
    endTimeEvent = endTime;
    if (!buildingQuest || chapterID < 0 || static_cast<std::size_t>(chapterID) >= buildingQuest->data.size()) {
        engine::Log::Warning("UIBuildingNewEvent: no special chapter " + std::to_string(chapterID) + " in the table");
        return;
    }
    const DB_ChapterQuest& entry = buildingQuest->data[static_cast<std::size_t>(chapterID)];
    if (engine::Text* t = txtChapter.get()) t->set_text(ChapterText(entry.title));
    if (engine::Text* t = txtDes.get()) t->set_text(ChapterText(entry.description));
    if (engine::Image* banner = imgChapter.get(); banner && entry.bannerChapter.size() > 1) banner->set_sprite(entry.bannerChapter[1]);
}

void UIBuildingNewEvent::Update() {
    // Passes the start and the length of the event, not its end: a start of 1000 and an end of
    // 4600 give a length of 3600.
    UIExtention::CountTime(txtTime.get(), startTimeEvent, endTimeEvent - startTimeEvent);
}

// Closes the popup first and then hands over to the main screen. If there is no manager or the
// main screen is not active, the click just closes the popup.
void UIBuildingNewEvent::ClickGo() {
    Hide();
    if (UIManager* u = UIManager::Instance())
        if (MainScreenUI* menu = u->GetScreenActive<MainScreenUI>()) menu->UnlockBuilding();
}

engine::Prefab UIBuildingNewEvent::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIBuildingNewEvent>();
                              // Chapter ids given to Setup index this special table, not the
                              // normal one that the new-chapter popup reads.
                              popup->buildingQuest = &BuildingChapters::Special();
                              ui::Node body = parts::Body(root, popup);
                              // The title and description start empty because Setup writes them
                              // once the chapter is known.
                              popup->txtChapter = parts::Title(body, "");
                              popup->imgChapter = ui::Node(body, "Banner").Rect({0.5f, 0.5f}, {700.0f, 380.0f}, {0.0f, 150.0f}).Image("banner_special").Clickless().image();
                              popup->txtDes = ui::Node(body, "TxtDes").Rect({0.5f, 0.5f}, {800.0f, 140.0f}, {0.0f, -100.0f}).Text("", parts::kFont).text();
                              popup->txtTime = ui::Node(body, "TxtTime").Rect({0.5f, 0.5f}, {600.0f, 80.0f}, {0.0f, -220.0f}).Text("", parts::kFont).text();
                              popup->btnContinue = parts::WideButton(body, "BtnContinue", "GO", "icon_play");
                              return root.go();
                          }};
}
