/*
 * Draws a chapter's decorations on a three-column grid and animates how they are built, previewed
 * and replayed. Template builds the area and fills groupAnim; Initialize then links the screen and
 * shows what the saved data lists as built. Group turns a quest id into its decoration, Show puts
 * that decoration into a plain visible state, and BuiltList reads the saved choices, which the
 * code here never writes. Initialize, BuildObject, Replay and the start and cancel of a preview
 * first kill the tweens tagged with the area, so tagged steps of an earlier show do not run into
 * the new one.
 */
#include "meta/UIBuildingArea.h"

#include <algorithm>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuilding.h"

namespace {

// The looks of a decoration's options, in option order.
const std::vector<glm::vec4> kOptionColors{
    {0.93f, 0.62f, 0.30f, 1.0f}, {0.36f, 0.62f, 0.90f, 1.0f}, {0.55f, 0.80f, 0.40f, 1.0f}, {0.85f, 0.45f, 0.70f, 1.0f}};
// The look of a decoration whose option is being chosen.
constexpr glm::vec4 kPreviewDim{0.6f, 0.6f, 0.6f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Canvas units of the room's grid of decorations.
constexpr float kDecorationSize = 240.0f;
// Columns 0, 1 and 2 land at x = -300, 0 and 300; with decorations 240 wide that leaves gaps of 60
// units.
constexpr float kGridStepX = 300.0f;
constexpr float kGridStepY = 300.0f;
constexpr float kGridTop = 380.0f;
constexpr int kGridColumns = 3;
constexpr float kStarSize = 60.0f;

} // namespace

// The id is the index into groupAnim. The sign is tested before the cast, since a negative id
// would turn into a huge index. An id in range that belongs to no quest still returns a group, one
// with no decorations, so callers that loop over it simply do nothing.
UIBuildingArea::GroupBuildingAnim* UIBuildingArea::Group(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= groupAnim.size()) {
        engine::Log::Warning("UIBuildingArea: chapter " + std::to_string(chapterId) + " has no decoration " +
                             std::to_string(id) + "; skipped");
        return nullptr;
    }
    return &groupAnim[static_cast<std::size_t>(id)];
}

// Besides showing the decoration, this sets its scale back to 1, which undoes a grow-in that was
// cut short. Callers that want the grow-in must therefore set the scale to 0 after this call, not
// before.
void UIBuildingArea::Show(GroupBuildingAnim& group, std::int32_t option) {
    for (BuildingAnim& anim : group.anim) {
        engine::Image* image = anim.decoration.get();
        if (!image) continue;
        image->gameObject()->SetActive(true);
        image->transform()->set_localScale(glm::vec3(1.0f));
        // An option outside the look list falls back to the first look. With four looks, options 0
        // to 3 pass, while 4 or -1 logs a warning and shows look 0.
        if (option < 0 || static_cast<std::size_t>(option) >= anim.optionColors.size()) {
            engine::Log::Warning("UIBuildingArea: decoration of chapter " + std::to_string(chapterId) +
                                 " has no option " + std::to_string(option) + "; the first one shows");
            option = 0;
        }
        // With no looks at all even index 0 is out of range, so the image keeps the colour it has.
        if (!anim.optionColors.empty()) image->set_color(anim.optionColors[static_cast<std::size_t>(option)]);
    }
}

void UIBuildingArea::HideAll() {
    for (GroupBuildingAnim& group : groupAnim)
        for (BuildingAnim& anim : group.anim)
            if (engine::Image* image = anim.decoration.get()) image->gameObject()->SetActive(false);
}

// Returns a copy of the list, so callers can loop over it or pass it on without holding on to the
// saved data. A view looks for the record with this area's chapter id first; when there is none,
// it falls back to the chapter in progress of the same kind.
std::vector<DataChapter::ObjectUnlock> UIBuildingArea::BuiltList(bool forView) const {
    DataBuilding& data = BuildingManager::Instance()->GetDataBuilding();
    // Dereferenced without a test, so dataChapterSpecial must be set before an area asks for its
    // list, even for a normal chapter.
    const DataBuildingSpecial& special = *data.dataChapterSpecial;
    if (forView) {
        if (specialArea) {
            for (const DataChapterSpecial& c : special.chapterPlay)
                if (c.id == chapterId && c.listObjectUnlock) return *c.listObjectUnlock;
        } else if (data.chapterCompleteNew) {
            for (const DataChapter& c : *data.chapterCompleteNew)
                if (c.id == chapterId && c.listObjectUnlock) return *c.listObjectUnlock;
        }
    }
    // A view goes by specialArea, the kind the area was built as; the playing screen goes by
    // isSpecial, the kind passed to Initialize.
    if ((forView ? specialArea : isSpecial) && special.currentChapter && special.currentChapter->listObjectUnlock)
        return *special.currentChapter->listObjectUnlock;
    // A special view with neither a record nor a current list ends here with nothing built;
    // without this line it would show the decorations of the normal chapter.
    if (forView && specialArea) return {};
    return data.currentChapter.listObjectUnlock.value_or(std::vector<DataChapter::ObjectUnlock>{});
}

// isSpecial has to be set before BuiltList(false) is called, because that picks the list by it.
// Hiding everything first makes a repeated call start from a clean room: a decoration that is no
// longer in the list disappears.
void UIBuildingArea::Initialize(UIBuilding* screen, bool special) {
    uiBuilding = engine::Ref<UIBuilding>(screen);
    isSpecial = special;
    engine::DOTween::Kill(this);
    HideAll();
    for (const DataChapter::ObjectUnlock& entry : BuiltList(false))
        if (GroupBuildingAnim* group = Group(entry.id)) Show(*group, entry.selected);
}

void UIBuildingArea::UnlockNewChapter() {
    engine::GameObject* fx = fx_UnlockChapter.get();
    if (!fx) return;
    fx->SetActive(true);
    // The effect grows from nothing to full size with a slight overshoot, then is switched off
    // again, so the next unlock can start it afresh.
    fx->transform()->set_localScale(glm::vec3(0.0f));
    engine::Ref<engine::GameObject> shown(fx);
    engine::DOScale(fx->transform(), 1.0f, kAppearSeconds).SetEase(engine::Ease::OutBack).SetId(this).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

// Grows one decoration in, waits, then sends the stars and reports through onDone. An unknown id
// calls onDone at once, so a caller waiting for the build is not left hanging. Disabling the area
// during the wait cancels the call, and onDone does not run then.
void UIBuildingArea::BuildObject(std::int32_t id, std::int32_t option, std::function<void()> onDone) {
    engine::DOTween::Kill(this);
    GroupBuildingAnim* group = Group(id);
    if (!group) {
        if (onDone) onDone();
        return;
    }
    Show(*group, option);
    for (BuildingAnim& anim : group->anim)
        if (engine::Image* image = anim.decoration.get()) {
            // Show has just set the scale to 1, so it is put to 0 here, before the tween starts
            // from it.
            image->transform()->set_localScale(glm::vec3(0.0f));
            engine::DOScale(image->transform(), 1.0f, kAppearSeconds).SetEase(engine::Ease::OutBack).SetId(this);
        }
    engine::Ref<UIBuildingArea> self(this);
    // With the default timeShowFx the stars leave after 0.6 + 2.0 = 2.6 seconds. The group is
    // looked up again by id when the time comes, so no pointer into groupAnim is kept over the
    // wait.
    engine::DOVirtual::DelayedCall(kAppearSeconds + timeShowFx, [self, id, onDone] {
        if (!self) return;
        if (GroupBuildingAnim* shown = self->Group(id)) self->FlyStars(*shown);
        if (onDone) onDone();
    }, false).SetId(this);
}

void UIBuildingArea::FlyStars(GroupBuildingAnim& group) {
    UIBuilding* screen = uiBuilding.get();
    engine::RectTransform* target = screen ? screen->posBtnBuilding.get() : nullptr;
    if (!target) return;
    // The target position is read once, at launch; the stars do not follow the button if it moves
    // during the flight.
    const glm::vec3 end = target->position();
    for (engine::Ref<engine::RectTransform>& point : group.positionSpawnFx) {
        if (!point) continue;
        engine::ui::Node star = engine::ui::Node(gameObject(), "FxFly")
                                    .Rect({0.5f, 0.5f}, {kStarSize, kStarSize})
                                    .Image("icon_star")
                                    .Clickless();
        star.go()->transform()->set_position(point->position());
        // Remembered so that OnDisable can destroy stars that are still in the air or lingering.
        // Entries of stars already destroyed stay in the list as empty references until then.
        listFxFly.emplace_back(star.go());
        engine::Ref<UIBuilding> button(screen);
        engine::Ref<engine::GameObject> flying(star.go());
        engine::DOMove(star.go()->transform(), end, kFlySeconds).SetEase(engine::Ease::InQuad).SetId(this).OnComplete(
            [button, flying] {
                if (UIBuilding* s = button.get())
                    if (engine::Button* b = s->btnBuilding.get()) {
                        // Several stars can land close together. Ending the running punch and
                        // restoring the scale to 1 makes each punch start from the normal size;
                        // otherwise one that starts mid-punch would take the enlarged size as its
                        // base.
                        engine::DOTween::Kill(b->transform());
                        b->transform()->set_localScale(glm::vec3(1.0f));
                        engine::DOPunchScale(b->transform(), glm::vec3(0.5f), 0.3f, 5, 1.0f);
                    }
                engine::DOVirtual::DelayedCall(kStarLinger, [flying] {
                    if (flying) engine::Object::Destroy(flying.get());
                }, false);
            });
    }
}

// Hides the room and brings the built decorations back in list order, one every 0.25 seconds. The
// steps hold copies of id and option, so the list may go away once this returns. An empty list
// shows nothing but still reaches onDone after the closing interval.
void UIBuildingArea::Replay(const std::vector<DataChapter::ObjectUnlock>& built, float after,
                            std::function<void()> onDone) {
    engine::DOTween::Kill(this);
    HideAll();
    engine::Ref<UIBuildingArea> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    float at = 0.0f;
    for (const DataChapter::ObjectUnlock& entry : built) {
        const std::int32_t id = entry.id;
        const std::int32_t selected = entry.selected;
        sequence.InsertCallback(at, [self, id, selected] {
            if (!self) return;
            if (GroupBuildingAnim* group = self->Group(id)) {
                self->Show(*group, selected);
                for (BuildingAnim& anim : group->anim)
                    if (engine::Image* image = anim.decoration.get()) {
                        image->transform()->set_localScale(glm::vec3(0.0f));
                        engine::DOScale(image->transform(), 1.0f, kAppearSeconds).SetEase(engine::Ease::OutBack);
                    }
            }
        });
        at += kPreviewStep;
    }
    // The last decoration appears one step before `at`, so this interval outlasts its grow-in and
    // leaves `after` seconds on top. With four decorations `at` is 1.0, and BuildComplete with its
    // default of 3.0 appends 1.0 + 0.6 + 3.0 = 4.6 seconds.
    sequence.AppendInterval(at + kAppearSeconds + after);
    sequence.AppendCallback([onDone] {
        if (onDone) onDone();
    });
}

void UIBuildingArea::BuildComplete(std::function<void()> onDone) { Replay(BuiltList(false), timeShowFxComplete, std::move(onDone)); }

void UIBuildingArea::ViewComplete(std::function<void()> onDone) { Replay(BuiltList(true), 0.0f, std::move(onDone)); }

// Starts a preview by showing the decoration in its first look and then replacing that colour with
// grey. The grey must come after Show, which sets the colour itself; ViewOption later replaces it
// with the look of the option picked.
void UIBuildingArea::SetViewObject(std::int32_t idQuest) {
    engine::DOTween::Kill(this);
    GroupBuildingAnim* group = Group(idQuest);
    if (!group) return;
    Show(*group, 0);
    for (BuildingAnim& anim : group->anim)
        if (engine::Image* image = anim.decoration.get()) image->set_color(kPreviewDim);
}

void UIBuildingArea::ViewOption(std::int32_t idQuest, std::int32_t idOption) {
    if (GroupBuildingAnim* group = Group(idQuest)) Show(*group, idOption);
}

// Puts the decoration back as the saved list has it: one already built returns to its saved
// option, one not built yet is hidden again.
void UIBuildingArea::CancelViewOption(std::int32_t idQuest) {
    engine::DOTween::Kill(this);
    GroupBuildingAnim* group = Group(idQuest);
    if (!group) return;
    for (const DataChapter::ObjectUnlock& entry : BuiltList(false))
        if (entry.id == idQuest) {
            Show(*group, entry.selected);
            return;
        }
    for (BuildingAnim& anim : group->anim)
        if (engine::Image* image = anim.decoration.get()) image->gameObject()->SetActive(false);
}

// Stars are destroyed as well as the tweens killed, because a star whose flight is cancelled never
// reaches the landing step that would remove it.
void UIBuildingArea::OnDisable() {
    for (engine::Ref<engine::GameObject>& star : listFxFly)
        if (star) engine::Object::Destroy(star.get());
    listFxFly.clear();
    engine::DOTween::Kill(this);
}

engine::Prefab UIBuildingArea::Template(const DB_ChapterQuest& chapter, bool special) {
    const std::string name = std::string(special ? "BuildingChapter/Chapter_special_" : "BuildingChapter/Chapter_") +
                             std::to_string(chapter.id);
    // The chapter is captured by value, so the prefab can be instantiated after the caller's
    // chapter entry is gone.
    return engine::Prefab{name, [chapter, special, name](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              ui::Node root(parent, name);
                              root.Stretch().Image("", special ? glm::vec4{0.70f, 0.78f, 0.90f, 1.0f} : glm::vec4{0.86f, 0.78f, 0.64f, 1.0f});
                              auto* area = root.go()->AddComponent<UIBuildingArea>();
                              area->specialArea = special;
                              area->chapterId = chapter.id;
                              int count = 0;
                              // Sized by the highest quest id, not by the number of quests, as ids
                              // serve as indices. Ids 0, 1 and 3 give four slots, with slot 2 left
                              // empty.
                              for (const DB_GroupBuildingQuest& g : chapter.groupBuildingQuests)
                                  for (const DB_BuildingQuest& q : g.quests) count = std::max(count, q.id + 1);
                              area->groupAnim.resize(static_cast<std::size_t>(count));
                              for (const DB_GroupBuildingQuest& g : chapter.groupBuildingQuests)
                                  for (const DB_BuildingQuest& q : g.quests) {
                                      // Ids fill the grid row by row from the top. Id 0 sits at
                                      // (-300, 380); id 4 has column 1 and row 1, so it sits at
                                      // (0, 80).
                                      const glm::vec2 at{(static_cast<float>(q.id % kGridColumns) - 1.0f) * kGridStepX,
                                                         kGridTop - static_cast<float>(q.id / kGridColumns) * kGridStepY};
                                      ui::Node deco = ui::Node(root, "Decoration_" + std::to_string(q.id))
                                                          .Rect({0.5f, 0.5f}, {kDecorationSize, kDecorationSize}, at)
                                                          .Image("", kOptionColors.front())
                                                          .Clickless()
                                                          .Active(false);
                                      GroupBuildingAnim& group = area->groupAnim[static_cast<std::size_t>(q.id)];
                                      std::vector<glm::vec4> colors{kOptionColors.front()};
                                      // A quest with options gets all four looks, however many
                                      // options it lists; one without options has just the first.
                                      if (!q.options.empty()) colors.assign(kOptionColors.begin(), kOptionColors.end());
                                      group.anim.push_back(BuildingAnim{engine::Ref<engine::Image>(deco.image()), colors});
                                      ui::Node spawn = ui::Node(root, "Spawn_" + std::to_string(q.id))
                                                           .Rect({0.5f, 0.5f}, {10.0f, 10.0f}, at);
                                      group.positionSpawnFx.emplace_back(spawn.rect());
                                  }
                              area->fx_UnlockChapter = ui::Node(root, "FxUnlockChapter")
                                                           .Rect({0.5f, 0.5f}, {600.0f, 600.0f})
                                                           .Image("fx_glow_claim", {1.0f, 0.95f, 0.6f, 0.6f})
                                                           .Clickless()
                                                           .Active(false)
                                                           .go();
                              return root.go();
                          }};
}
