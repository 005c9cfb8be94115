// The reward preview bubbles: placed at their anchor, kept inside the view,
// popped open and closed at the next touch.

#include "ui/GroupResUI.h"
#include "ui/GroupResUI2.h"
#include "ui/GroupResUI3.h"
#include "ui/ListResUI.h"
#include "ui/ResUI.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/game/ui/UiGameFixture.h"

using zentrik::sdk::RES_type;

namespace {

class PreviewBubbleTest : public UiGameTest {
protected:
    // The entry is a bare ResUI without a claim item, so it draws nothing. That is enough here, as
    // these tests look only at how many entries there are and where the list stands.
    static engine::Prefab Entry() {
        return {"Entry", [](engine::Transform* parent) {
                    auto node = engine::ui::Node(parent, "Entry").Rect({0.5f, 0.5f}, {100.0f, 100.0f});
                    node.go()->AddComponent<ResUI>();
                    return node.go();
                }};
    }
    // Cells of 100 with 20 between them make three entries 3 x 100 + 2 x 20 = 340 wide, the same
    // as the width given to the rect.
    ListResUI* List(engine::GameObject* parent, const char* name) {
        auto node = engine::ui::Node(parent, name).Rect({0.5f, 0.5f}, {340.0f, 120.0f});
        auto* grid = node.go()->AddComponent<engine::GridLayoutGroup>();
        grid->set_cellSize({100.0f, 100.0f});
        grid->set_spacing({20.0f, 0.0f});
        auto* list = node.go()->AddComponent<ListResUI>();
        list->resPf = Entry();
        return list;
    }
    // The bubble is left inactive after wiring; Initialized is what shows it. The canvas serves as
    // the view, so the limits tested below are the canvas edges.
    GroupResUI* Bubble() {
        auto root = engine::ui::Node(canvas, "Bubble").Stretch();
        root.go()->SetActive(false);
        auto* bubble = root.go()->AddComponent<GroupResUI>();
        auto holder = engine::ui::Node(root, "Holder").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
        bubble->holder = holder.rect();
        bubble->listResUI = List(holder, "List");
        bubble->arrow = engine::ui::Node(holder, "Arrow").Rect({0.5f, 0.5f}, {20.0f, 20.0f}).rect();
        bubble->rectView = dynamic_cast<engine::RectTransform*>(canvas->transform());
        bubble->offsetArrow = {0.0f, -30.0f};
        return bubble;
    }
    // Anchored at the bottom left corner of the canvas, so x and y can be compared directly with
    // the positions the tests expect.
    engine::RectTransform* Anchor(float x, float y) {
        return engine::ui::Node(canvas, "Anchor").Rect({0.0f, 0.0f}, {10.0f, 10.0f}, {x, y}).rect();
    }
    // Gold appears twice on purpose: lines of the same kind are not merged, so three lines give
    // three entries.
    const std::vector<DataResource> three{{RES_type::GOLD, 1}, {RES_type::Ticket, 2}, {RES_type::GOLD, 3}};
};

TEST_F(PreviewBubbleTest, ListKeptInsideTheViewArrowAtTheAnchor) {
    // Three cells of 100 with 20 between: half width 170.
    struct Row {
        float anchorX;
        float listX;
    };
    // The view is 1080 wide. At anchor 1000 the list would end at 1170, so it is moved back to
    // centre 910; at 50 it would start at -120, so it is moved to 170; at 540 it fits and stays
    // centred on the anchor.
    for (const Row& r : {Row{1000.0f, 1080.0f - 170.0f}, Row{50.0f, 170.0f}, Row{540.0f, 540.0f}}) {
        GroupResUI* bubble = Bubble();
        // Anchor and offset are given before Initialized, which opens the bubble at the place they
        // describe.
        bubble->SetAnchorPreview(Anchor(r.anchorX, 800.0f));
        bubble->SetOffset(0.0f, 100.0f);
        bubble->Initialized(three);
        EXPECT_TRUE(bubble->gameObject()->activeSelf());
        Frames(5); // popped open
        EXPECT_NEAR(bubble->listResUI->transform()->position().x, r.listX, 1e-3f) << r.anchorX;
        EXPECT_NEAR(bubble->listResUI->transform()->position().y, 900.0f, 1e-3f);
        EXPECT_NEAR(bubble->arrow->position().x, r.anchorX, 1e-3f) << "the arrow stays at the anchor";
        // The arrow takes both offsets: 800 of the anchor plus 100 of the bubble less 30 of its
        // own is 870. Its x ignores the shift of the list, so it keeps pointing at the anchor even
        // when the list was pushed inwards.
        EXPECT_NEAR(bubble->arrow->position().y, 870.0f, 1e-3f);
        EXPECT_EQ(bubble->listResUI->ListRes().size(), 3u);
        engine::Object::Destroy(bubble->gameObject());
        Frames(1);
    }
}

TEST_F(PreviewBubbleTest, PopsOpenAndClosesAtTheNextTouch) {
    GroupResUI* bubble = Bubble();
    bubble->SetAnchorPreview(Anchor(540.0f, 800.0f));
    bubble->Initialized(three);
    // Checked before any frame: the holder is put to scale 0 within Initialized, so the bubble is
    // never drawn at full size before it pops open.
    EXPECT_EQ(bubble->holder->localScale(), glm::vec3(0.0f));
    Frames(4); // 0.2 s
    EXPECT_NEAR(bubble->holder->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(bubble->holder->gameObject()->activeSelf());
    // The touch lies far from the bubble, at a corner of the screen; a touch anywhere closes it.
    // Only the holder is checked to be switched off, not the root.
    engine::Input::InjectPointerDown({10.0f, 10.0f});
    Frames(1);
    EXPECT_FALSE(bubble->holder->gameObject()->activeSelf());
    // Releases the pointer again, so the press does not stay behind in the static input state.
    engine::Input::InjectPointerUp({10.0f, 10.0f});
}

TEST_F(PreviewBubbleTest, ContentFitsTenUnitsInsideTheViewAtTheEndOfTheFrame) {
    auto root = engine::ui::Node(canvas, "Bubble2").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
    root.go()->SetActive(false);
    auto* bubble = root.go()->AddComponent<GroupResUI2>();
    auto holder = engine::ui::Node(root, "Holder").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
    bubble->holder = holder.rect();
    bubble->holderContent = engine::ui::Node(holder, "Content").Rect({0.5f, 0.5f}, {400.0f, 100.0f}).rect();
    bubble->listResUI = List(bubble->holderContent->gameObject(), "List");
    bubble->rectView = dynamic_cast<engine::RectTransform*>(canvas->transform());
    // The offset is set first because SetAnchorPreview moves the bubble at once, with no frame in
    // between, and uses the offset stored by then: 700 + 50 = 750.
    bubble->SetOffset(0.0f, 50.0f);
    bubble->SetAnchorPreview(Anchor(1000.0f, 700.0f));
    EXPECT_NEAR(bubble->transform()->position().x, 1000.0f, 1e-3f);
    EXPECT_NEAR(bubble->transform()->position().y, 750.0f, 1e-3f) << "the offset moves it from the anchor";
    bubble->Initialized(three);
    Frames(5);
    // The content is 400 wide. Centred on 1000 it would end at 1200, so its centre goes to 1080 -
    // 10 - 200 = 870. Only the content is moved.
    EXPECT_NEAR(bubble->holderContent->position().x, 1080.0f - 10.0f - 200.0f, 1e-3f) << "ends 10 units inside";

    bubble->SetAnchorPreview(Anchor(30.0f, 700.0f));
    // Opens the bubble again with the entries it already has; the fit must be worked out anew,
    // because at anchor 30 the content would start at -170 and has to move to 210.
    bubble->ClickPreview();
    Frames(5);
    EXPECT_NEAR(bubble->holderContent->position().x, 10.0f + 200.0f, 1e-3f) << "starts 10 units inside";

    auto root3 = engine::ui::Node(canvas, "Bubble3").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
    auto* bubble3 = root3.go()->AddComponent<GroupResUI3>();
    auto holder3 = engine::ui::Node(root3, "Holder").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
    bubble3->holder = holder3.rect();
    bubble3->listResUI1 = List(holder3, "L1");
    bubble3->listResUI2 = List(holder3, "L2");
    bubble3->rectView = dynamic_cast<engine::RectTransform*>(canvas->transform());
    // Each group of lines goes to its own list, the first to L1 and the second to L2, so the two
    // entry counts must not mix. The third argument is left empty.
    bubble3->Initialized(three, {{RES_type::Ticket, 1}}, {});
    EXPECT_EQ(bubble3->listResUI1->ListRes().size(), 3u);
    EXPECT_EQ(bubble3->listResUI2->ListRes().size(), 1u);
}

} // namespace
