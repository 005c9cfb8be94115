/*
 * Sends pointer input through the EventSystem and checks which object is hit and which notices
 * reach it. Target puts boxes on the fixture's canvas, TopAt asks for the frontmost hit, and
 * Recorder writes notices to a log owned by the test. Hit tests query RaycastAll directly, while
 * taps and drags go through the ui driver or through Input followed by engine_.Step(). Canvas and
 * screen are both 1080 x 1920, so canvas units equal pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"

using namespace engine;

namespace {

// Writes down every pointer notice it hears, as "name:notice".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    COMPONENT(, Recorder)
public:
    // The log is borrowed, not owned: it must stay valid for as long as notices can arrive.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // The object's name comes first, so objects sharing a log can be told apart, as in
    // "Button:down".
    void Note(const char* what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // TopAt and several tests use EventSystem::current() without a null check, so one has to
        // exist before they run.
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
    }

    // A 200 x 200 box at the canvas centre (screen 540, 960), catching touches.
    ui::Node Target(const ui::Node& parent, const char* name, glm::vec2 pos = {0, 0}) {
        return ui::Node(parent, name).Rect({0.5f, 0.5f}, {200, 200}, pos).Image();
    }

    GameObject* TopAt(glm::vec2 p) {
        // Hits come back sorted with the topmost first, so the front one is what a touch would
        // reach.
        const auto hits = EventSystem::current()->RaycastAll(p);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }

    static constexpr glm::vec2 kCentre{540, 960};
    // Holds no object until SetUp builds the canvas.
    ui::Node canvas_ = ui::Node::Of(nullptr);
};

} // namespace

TEST_F(EventSystemTest, TheLaterSiblingIsOnTop) {
    ui::Node below = Target(canvas_, "Below");
    ui::Node above = Target(canvas_, "Above", {50, 0});
    // Below spans x 440 to 640 and Above 490 to 690, so both cover x = 540 and the list holds two
    // hits.
    EXPECT_EQ(TopAt(kCentre), above.go());
    EXPECT_EQ(TopAt({450, 960}), below.go());       // only Below reaches this far left
    EXPECT_EQ(EventSystem::current()->RaycastAll(kCentre).size(), 2u);
    // First sibling means drawn first, which puts Above behind Below; the new order counts without
    // a Step in between.
    above.rect()->SetAsFirstSibling();
    EXPECT_EQ(TopAt(kCentre), below.go());
    EXPECT_EQ(TopAt({100, 100}), nullptr);
}

TEST_F(EventSystemTest, AHigherSortingOrderWinsOverDrawOrder) {
    ui::Node front = ui::Canvas("Front", {1080, 1920}, 0.0f, 5);
    ui::Node x = Target(front, "X");
    // Back is made after Front, so creation order alone would favour Y; the sorting order 5
    // against 0 has to decide.
    ui::Node back = ui::Canvas("Back", {1080, 1920}, 0.0f, 0);
    Target(back, "Y");
    EXPECT_EQ(TopAt(kCentre), x.go());

    // A nested canvas with its own order rises above its root's siblings.
    ui::Node panel = Target(back, "Panel");
    auto* nested = panel.go()->AddComponent<Canvas>();
    nested->set_overrideSorting(true);
    // 9 beats Front's 5 although the root of this panel has order 0.
    nested->set_sortingOrder(9);
    EXPECT_EQ(TopAt(kCentre), panel.go());
}

TEST_F(EventSystemTest, HitsSkipWhatDoesNotCatchTouches) {
    ui::Node below = Target(canvas_, "Below");
    struct Case {
        const char* name;
        void (*setup)(ui::Node&);
    } cases[] = {
        {"raycast target off", [](ui::Node& n) { n.image()->set_raycastTarget(false); }},
        {"group lets touches through",
         [](ui::Node& n) { n.Group().Get<CanvasGroup>()->blocksRaycasts = false; }},
        {"inactive", [](ui::Node& n) { n.Active(false); }},
        {"graphic disabled", [](ui::Node& n) { n.image()->set_enabled(false); }},
        {"scaled to nothing", [](ui::Node& n) { n.go()->transform()->set_localScale(glm::vec3(0.0f)); }},
        {"flat along x", [](ui::Node& n) { n.go()->transform()->set_localScale(glm::vec3(0.0f, 1.0f, 1.0f)); }},
    };
    // Each setup takes away one thing a graphic needs to catch a touch, and the touch then has to
    // fall through to Below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Node above = Target(canvas_, "Above");
        // Checked before the setup, so a case cannot pass merely because Above was not catching in
        // the first place.
        ASSERT_EQ(TopAt(kCentre), above.go());
        c.setup(above);
        EXPECT_EQ(TopAt(kCentre), below.go());
        Object::DestroyImmediate(above.go());
    }
}

TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsStillCatches) {
    ui::Node group = ui::Node(canvas_, "Group").Stretch().Group();
    group.Get<CanvasGroup>()->blocksRaycasts = false;
    ui::Node inner = Target(group, "Inner");
    // The box itself is unchanged; the parent group alone lets the touch through.
    EXPECT_EQ(TopAt(kCentre), nullptr);
    inner.Group().Get<CanvasGroup>()->ignoreParentGroups = true;
    // The inner group cuts itself off from the outer one, and its own blocksRaycasts was left at
    // the default, which catches.
    EXPECT_EQ(TopAt(kCentre), inner.go());
}

TEST_F(EventSystemTest, MasksClipTouches) {
    ui::Node view = ui::Node(canvas_, "View").Rect({0.5f, 0.5f}, {200, 200});
    view.With<RectMask2D>();
    ui::Node item = Target(view, "Item", {150, 0});     // half outside the view
    // The view ends at x = 640 and the item spans 590 to 790. At 620 the touch is inside both; at
    // 700 it is on the item but clipped by the mask.
    EXPECT_EQ(TopAt({620, 960}), item.go());
    EXPECT_EQ(TopAt({700, 960}), nullptr);
}

TEST_F(EventSystemTest, NoticesReachTheNearestHandlerInOrder) {
    std::vector<std::string> log;
    ui::Node button = Target(canvas_, "Button");
    button.go()->AddComponent<Recorder>(&log);
    ui::Node label = ui::Node(button, "Label").Stretch().Text("Play");   // hit first, handles nothing
    ASSERT_EQ(TopAt(kCentre), label.go());
    ui::ClickAt(kCentre);
    // The label is hit but has no handler, so the notices climb to the button. Exit comes last,
    // because the touch is gone once it is lifted.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click",
                                             "Button:exit"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
    std::vector<std::string> log;
    Target(canvas_, "Button").go()->AddComponent<Recorder>(&log);
    Input::InjectPointerDown(kCentre);
    // Injected input is handled by the Step that follows it, so press and release fall in separate
    // frames.
    engine_.Step();
    Input::InjectPointerUp({100, 100});
    engine_.Step();
    // The pointer has left the button before it is lifted, so exit comes ahead of up. The pressed
    // object still gets its up, but no click.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:exit", "Button:up"}));
}

TEST_F(EventSystemTest, DragStartsBeyondTheThreshold) {
    std::vector<std::string> log;
    Target(canvas_, "Pad").go()->AddComponent<Recorder>(&log);
    // One unit short of the threshold: the finger moves, yet the press stays a click with no drag
    // notices.
    const float below = EventSystem::kDefaultDragThreshold - 1.0f;
    ui::Drag(kCentre, kCentre + glm::vec2(below, 0), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:enter", "Pad:down", "Pad:up", "Pad:click", "Pad:exit"}));
    log.clear();
    // Three moves of 20 give three drags, so the begin and the first drag belong to the same move.
    ui::Drag(kCentre, kCentre + glm::vec2(0, 60), 3);
    // The object that handles both keeps its click when released on it.
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:enter", "Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:drag",
                                             "Pad:up", "Pad:click", "Pad:end", "Pad:exit"}));
}

TEST_F(EventSystemTest, ADragOfTheParentCancelsTheChildsClick) {
    std::vector<std::string> log;
    ui::Node list = ui::Node(canvas_, "List").Stretch();
    list.go()->AddComponent<Recorder>(&log);   // handles drags (and everything else)
    int clicks = 0;
    ui::Node button = Target(list, "Button").Button([&] { ++clicks; });
    ui::Drag(kCentre, kCentre + glm::vec2(0, 50), 2);
    // The button took the press and the list takes the drag. Because these are different objects,
    // the press is dropped when the drag begins; in the test before, one object handled both and
    // kept its click.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.button()->isPointerDown());
    // The list hears no down or up, since the press went to the button, the nearer handler.
    EXPECT_EQ(log, (std::vector<std::string>{"List:enter", "List:begin", "List:drag", "List:drag", "List:end",
                                             "List:exit"}));
    // A cancelled press leaves nothing behind: the next plain tap clicks again.
    ui::ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractable) {
    int clicks = 0;
    ui::Node button = Target(canvas_, "Button").Button([&] { ++clicks; });
    // The result of ui::Click tells whether the touch reached the object, not whether the button
    // acted on it.
    EXPECT_TRUE(ui::Click(button.go()));
    EXPECT_EQ(clicks, 1);
    button.button()->set_interactable(false);
    ui::Click(button.go());
    EXPECT_EQ(clicks, 1);
    button.button()->set_interactable(true);
    canvas_.Group().Get<CanvasGroup>()->interactable = false;
    EXPECT_TRUE(ui::Click(button.go()));   // reached, but the group says no
    EXPECT_EQ(clicks, 1);
    canvas_.Get<CanvasGroup>()->interactable = true;

    // Covered by a popup's blocker, the button cannot be reached.
    ui::Node blocker = ui::Node(canvas_, "Blocker").Stretch().Image("", {0, 0, 0, 0.5f});
    // The blocker is the later sibling and covers the whole canvas, so it is hit in place of the
    // button.
    EXPECT_FALSE(ui::Click(button.go()));
    EXPECT_EQ(clicks, 1);
    Object::DestroyImmediate(blocker.go());
    ui::Click(button.go());
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PointerOverUiOnlyWhileTouchingIt) {
    Target(canvas_, "Panel");
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    Input::InjectPointerDown(kCentre);
    engine_.Step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    Input::InjectPointerMove({100, 100});
    engine_.Step();
    // The finger is still down here, but at a point outside the panel.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    Input::InjectPointerUp({100, 100});
    engine_.Step();
    engine_.Step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObject) {
    ui::Node popup = Target(canvas_, "Popup");
    // The button asks for its own object's removal while its click is still being delivered. After
    // the Step below nothing is left to hit.
    popup.Button([&] { Object::Destroy(popup.go()); });
    ui::Click(popup.go());
    engine_.Step();
    EXPECT_EQ(TopAt(kCentre), nullptr);
}
