// The game tooltip: where it opens, the reward rows and their plus signs,
// keeping inside the view, the pass form's overlay, and closing at a touch.

#include "ui/GameTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/game/ui/UiGameFixture.h"
#include "board/ResPinRopeUI.h"
#include "board/VisualResHeart.h"
#include "ui/PoolTooltipResUI.h"
#include "ui/ResGeneralUI.h"
#include "ui/ResUIImp.h"
#include "ui/TooltipResUI.h"
#include "ui/UIManager.h"

using zentrik::sdk::RES_type;

namespace {

// The placement test writes these sizes into its sums as 150 and 50, half the width and half the
// height, so a new size here needs new sums there.
constexpr float kContentWidth = 300.0f;
constexpr float kContentHeight = 100.0f;
constexpr int kMargin = 10;
// Where the content sits from its anchor point, by side (Up, Right, Down, Left).
const glm::vec2 kArrowOffsets[4] = {{0.0f, 20.0f}, {25.0f, 0.0f}, {0.0f, -20.0f}, {-25.0f, 0.0f}};
// The overlay template's colour: orange, "FFAA00FF".
constexpr glm::vec4 kOverlayColor{1.0f, 170.0f / 255.0f, 0.0f, 1.0f};

// A reward row: the line's view (its amount text) and a plus sign.
engine::Prefab RowTemplate() {
    return {"TooltipRow", [](engine::Transform* parent) {
                auto row = engine::ui::Node(parent, "Row").Rect({0.5f, 0.5f}, {100.0f, 40.0f});
                auto visual = engine::ui::Node(row, "Visual").Rect({0.5f, 0.5f}, {80.0f, 40.0f});
                auto* view = visual.go()->AddComponent<ResUIImp>();
                view->textValue = engine::ui::Node(visual, "Amount").Stretch().Text("", 20).text();
                auto plus = engine::ui::Node(row, "Plus").Rect({1.0f, 0.5f}, {20.0f, 20.0f});
                auto* r = row.go()->AddComponent<TooltipResUI>();
                r->visual = view;
                r->plusSymbols = plus.rect();
                return row.go();
            }};
}

// Only the colour should survive from this template: it goes into the colour tag of the overlay's
// text, while size and alignment are replaced by those of the notice.
engine::Prefab OverlayTemplate() {
    return {"BpText", [](engine::Transform* parent) {
                return engine::ui::Node(parent, "BpText").Stretch().Text("", 14, engine::TextAnchor::UpperLeft,
                                                                          kOverlayColor).go();
            }};
}

class GameTooltipTest : public UiGameTest {
protected:
    GameTooltipTest() {
        // The manager comes first, because the tooltip finds the canvas, and with it the camera
        // for choosing a side, through it.
        manager = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager->canvas = canvas->GetComponent<engine::Canvas>();
        tooltip = Build();
    }

    // Wires a complete tooltip. The component sits on a root that stays active, while the holder
    // below it carries what is seen and is switched on and off. One test calls this again after
    // destroying the first tooltip.
    GameTooltip* Build() {
        auto root = engine::ui::Node(canvas, "GameTooltip").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
        auto* t = root.go()->AddComponent<GameTooltip>();
        auto holder = engine::ui::Node(root, "Holder").Rect({0.5f, 0.5f}, {10.0f, 10.0f});
        holder.go()->SetActive(false);
        t->holder = holder.go();
        const char* arrowNames[4] = {"ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"};
        for (int i = 0; i < 4; ++i) {
            auto arrow = engine::ui::Node(holder, arrowNames[i]).Rect({0.5f, 0.5f}, {20.0f, 20.0f});
            arrow.go()->SetActive(false);
            t->arrows[static_cast<std::size_t>(i)] = {arrow.go(), kArrowOffsets[i]};
        }
        auto content = engine::ui::Node(holder, "Content").Rect({0.5f, 0.0f}, {kContentWidth, kContentHeight});
        auto* layout = content.go()->AddComponent<engine::VerticalLayoutGroup>();
        layout->set_padding({kMargin, kMargin, kMargin, kMargin});
        layout->set_childControlHeight(false);
        layout->set_childForceExpandHeight(false);
        t->holderContent = content.rect();
        t->verticalLayoutGroup = layout;
        t->textContent = engine::ui::Node(content, "Notice").Rect({0.5f, 0.5f}, {280.0f, 30.0f}).Text("", 18).text();
        auto grid = engine::ui::Node(content, "Grid").Rect({0.5f, 0.5f}, {280.0f, 40.0f});
        auto* g = grid.go()->AddComponent<engine::GridLayoutGroup>();
        g->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        g->set_cellSize({100.0f, 40.0f});
        t->gridLayoutGroup = g;
        // The special row hangs in the content beside the grid and does not come from the pool, so
        // GridRows does not count it.
        t->specialResUI = engine::Instantiate<TooltipResUI>(RowTemplate(), content.rect());
        t->bpTextPrefab = OverlayTemplate();
        auto pool = engine::ui::Node(root, "Pool");
        pool.go()->SetActive(false);
        auto* p = pool.go()->AddComponent<PoolTooltipResUI>();
        p->prefab = RowTemplate();
        // Rows taken from the pool go under the grid, where the layout places them and GridRows
        // looks for them.
        p->holder = grid.go()->transform();
        t->PoolTooltipResUI = p;
        return t;
    }

    // The rect is anchored to the canvas's lower left corner, so the argument is directly a
    // position on the 1080 x 1920 canvas.
    engine::RectTransform* Anchor(glm::vec2 at) {
        return engine::ui::Node(canvas, "Anchor").Rect({0.0f, 0.0f}, {40.0f, 40.0f}, at).rect();
    }
    static std::vector<DataResource> Lines(int n) {
        std::vector<DataResource> lines;
        for (int i = 0; i < n; ++i) lines.emplace_back(RES_type::GOLD, i + 1);
        return lines;
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioSettings::Recorder()->plays()) n += r.clip == clip;
        return n;
    }
    // Active reward rows in the grid, in order.
    std::vector<TooltipResUI*> GridRows() {
        std::vector<TooltipResUI*> rows;
        for (const auto& child : tooltip->gridLayoutGroup->gameObject()->children())
            if (child->activeSelf())
                if (auto* row = child->GetComponent<TooltipResUI>()) rows.push_back(row);
        return rows;
    }
    // The frame between press and release lets the tooltip react to the press on its own before
    // the release arrives.
    void Tap(glm::vec2 at) {
        engine::Input::InjectPointerDown(at);
        Frames(1);
        engine::Input::InjectPointerUp(at);
        Frames(1);
    }
    engine::Transform* HolderTf() { return tooltip->holder->transform(); }

    UIManager* manager = nullptr;
    GameTooltip* tooltip = nullptr;
};

TEST_F(GameTooltipTest, OpensOnTheSideWithRoomAtTheDefaultDistance) {
    struct Case {
        const char* name;
        glm::vec2 anchor;
        bool withParent;
        bool withCamera;
        TooltipDirection expected;
        glm::vec2 offset;
    };
    // The canvas is 1920 high, so the choice turns on its middle at 960: an anchor at 400 opens up
    // and one at 1500 opens down. The parent at 1700 lies above the 1500 anchor and turns that
    // case to Up, and without a camera the answer is Up as well.
    const Case cases[] = {
        {"lower half", {540.0f, 400.0f}, false, true, TooltipDirection::Up, {0.0f, 100.0f}},
        {"upper half", {540.0f, 1500.0f}, false, true, TooltipDirection::Down, {0.0f, -100.0f}},
        {"below its parent", {540.0f, 1500.0f}, true, true, TooltipDirection::Up, {0.0f, 100.0f}},
        {"no camera", {540.0f, 1500.0f}, false, false, TooltipDirection::Up, {0.0f, 100.0f}},
    };
    auto* parent = engine::ui::Node(canvas, "Parent").Rect({0.0f, 0.0f}, {10.0f, 10.0f}, {540.0f, 1700.0f}).rect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->canvas = c.withCamera ? canvas->GetComponent<engine::Canvas>() : nullptr;
        // Clears the camera that an earlier show may have left here; otherwise the case without a
        // camera could still use it.
        tooltip->currentCamera = nullptr;
        engine::RectTransform* anchor = Anchor(c.anchor);
        tooltip->ShowTooltip(anchor, c.withParent ? parent : nullptr, TooltipDirection::Auto, Lines(1));
        EXPECT_TRUE(tooltip->isShow);
        EXPECT_EQ(tooltip->tooltipDirection, c.expected);
        EXPECT_EQ(tooltip->offset, c.offset);
        EXPECT_NEAR(tooltip->transform()->position().x, c.anchor.x + c.offset.x, 1e-3f);
        EXPECT_NEAR(tooltip->transform()->position().y, c.anchor.y + c.offset.y, 1e-3f);
        const int arrow = c.expected == TooltipDirection::Up ? 0 : 2;
        EXPECT_EQ(tooltip->currentArrow, arrow);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(tooltip->arrows[i].arrowObject->activeSelf(), static_cast<int>(i) == arrow) << i;
        // Opening upward pins the content by the middle of its lower edge, so it extends away from
        // the anchor; opening downward pins it by the upper edge.
        const glm::vec2 pivot = c.expected == TooltipDirection::Up ? glm::vec2(0.5f, 0.0f) : glm::vec2(0.5f, 1.0f);
        EXPECT_EQ(tooltip->holderContent->pivot(), pivot);
        EXPECT_EQ(tooltip->holderContent->anchorMin(), pivot);
        EXPECT_NEAR(tooltip->holderContent->anchoredPosition().y, kArrowOffsets[arrow].y, 1e-4f);
        // A show is ignored while the tooltip is open, so without this the next case would still
        // see the result of this one.
        tooltip->Hide();
    }
    manager->canvas = canvas->GetComponent<engine::Canvas>();

    // A given offset is kept whatever the side; a side given is not chosen.
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Left, 0.0f, 0.0f, "", "hello");
    // Offsets of 0, 0 count as none given, so the default distance of 100 is laid out along the
    // chosen side, here to the left.
    EXPECT_EQ(tooltip->offset, glm::vec2(-100.0f, 0.0f));
    EXPECT_EQ(tooltip->holderContent->pivot(), glm::vec2(1.0f, 0.5f));
    EXPECT_NEAR(tooltip->holderContent->anchoredPosition().x, -25.0f, 1e-4f);
    EXPECT_TRUE(tooltip->arrows[3].arrowObject->activeSelf());
    tooltip->Hide();
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Right, 30.0f, 40.0f, "", "hello");
    EXPECT_EQ(tooltip->offset, glm::vec2(30.0f, 40.0f));
    EXPECT_FALSE(tooltip->arrows[3].arrowObject->activeSelf()) << "the previous arrow is hidden";
    EXPECT_TRUE(tooltip->arrows[1].arrowObject->activeSelf());
    EXPECT_NEAR(tooltip->transform()->position().x, 570.0f, 1e-3f);
    EXPECT_NEAR(tooltip->transform()->position().y, 440.0f, 1e-3f);
}

TEST_F(GameTooltipTest, PopsInWithItsSoundAndASecondShowIsIgnoredUntilTheNextTouch) {
    // Opened by a button, as the game does.
    engine::RectTransform* anchor = Anchor({540.0f, 400.0f});
    // The show runs inside the button's click, so this also checks that the touch that opens the
    // tooltip does not close it again.
    engine::ui::Node::Of(anchor->gameObject()).Image().Button([&] {
        tooltip->ShowTooltip(anchor, nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "", "first");
    });
    ASSERT_TRUE(engine::ui::Click(anchor->gameObject()));
    EXPECT_TRUE(tooltip->isShow);
    EXPECT_TRUE(tooltip->holder->activeSelf());
    // The holder is active at once but scaled to zero, so nothing can be seen before the pop-in
    // starts at the end of the frame.
    EXPECT_EQ(HolderTf()->localScale(), glm::vec3(0.0f));
    Frames(6); // end of frame, then 0.2 s of pop-in
    EXPECT_NEAR(HolderTf()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Plays("SFX_Tool_Tip"), 1);

    // This anchor is in the upper half, where Auto would choose Down. Text and direction both
    // staying as they were shows that the ignored call returned before it touched either.
    tooltip->ShowTooltip(Anchor({540.0f, 1500.0f}), nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "", "second");
    EXPECT_EQ(tooltip->textContent->text(), "first");
    EXPECT_EQ(tooltip->tooltipDirection, TooltipDirection::Up);
    Frames(6);
    EXPECT_EQ(Plays("SFX_Tool_Tip"), 1);

    // The next touch anywhere closes the first.
    engine::Input::InjectPointerDown({100.0f, 1800.0f});
    Frames(1);
    // Checked before the release is injected: the press alone closes the tooltip.
    EXPECT_FALSE(tooltip->isShow);
    EXPECT_FALSE(tooltip->holder->activeSelf());
    engine::Input::InjectPointerUp({100.0f, 1800.0f});
    Frames(1);

    // Held open while blocked; Hide lifts the block.
    tooltip->ShowTooltip(anchor, nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "", "again");
    // BlockHide is static, so it outlives a single tooltip. While it is set, touches do not close
    // the tooltip, but a direct Hide both closes it and clears the flag, which keeps the block
    // from reaching the next show.
    GameTooltip::BlockHide = true;
    Tap({100.0f, 1800.0f});
    EXPECT_TRUE(tooltip->isShow);
    tooltip->Hide();
    EXPECT_FALSE(GameTooltip::BlockHide);
    EXPECT_FALSE(tooltip->holder->activeSelf());
}

TEST_F(GameTooltipTest, RowsTakeColumnsPlusSignsAndTheShortColumnShift) {
    struct Case {
        int lines;
        bool special;
        int columns;
        std::vector<bool> plus;     // plus sign shown after each row
        std::vector<float> visualX; // the row view's shift
    };
    // A plus sign joins a row to the next one in its column, so the last row of a column has none.
    // Five lines split into three and two: the third and fifth rows have no sign, and the shorter
    // second column is shifted by 70. Six lines split evenly and need no shift. Four lines stay in
    // one column, but together with a special line they form two columns of two.
    const Case cases[] = {
        {1, false, 1, {false}, {0.0f}},
        {4, false, 1, {true, true, true, false}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {5, false, 2, {true, true, false, true, false}, {0.0f, 0.0f, 0.0f, 70.0f, 70.0f}},
        {4, true, 2, {true, false, true, false}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {6, false, 2, {true, true, false, true, true, false}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {7, false, 2, {true, true, true, false, true, true, false}, {0.0f, 0.0f, 0.0f, 0.0f, 70.0f, 70.0f, 70.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines" << (c.special ? " and a special one" : ""));
        std::optional<DataResource> special;
        if (c.special) special = DataResource(RES_type::Ticket, 9);
        tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, Lines(c.lines), special,
                             "", "rewards");
        EXPECT_EQ(tooltip->gridLayoutGroup->constraintCount(), c.columns);
        EXPECT_TRUE(tooltip->gridLayoutGroup->gameObject()->activeSelf());
        const auto rows = GridRows();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.lines));
        ASSERT_EQ(tooltip->cacheResUI.size(), static_cast<std::size_t>(c.lines));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i], tooltip->cacheResUI[i].get()) << "rows in line order";
            EXPECT_EQ(rows[i]->data.amount, static_cast<int>(i) + 1);
            EXPECT_EQ(rows[i]->plusSymbols->gameObject()->activeSelf(), c.plus[i]) << "row " << i;
            EXPECT_FLOAT_EQ(rows[i]->visual->transform()->localPosition().x, c.visualX[i]) << "row " << i;
            EXPECT_TRUE(rows[i]->visual->gameObject()->activeSelf());
            // Gold is written as a bare number, while the Ticket in the special row below gets an
            // x in front.
            EXPECT_EQ(rows[i]->visual->TextValue()->text(), std::to_string(i + 1));
        }
        EXPECT_EQ(tooltip->specialResUI->gameObject()->activeSelf(), c.special);
        if (c.special) {
            EXPECT_EQ(tooltip->specialResUI->visual->TextValue()->text(), "x9");
        }
        tooltip->Hide();
        // Hide has to give the rows back and empty cacheResUI, or the next case would find old
        // rows among its own.
        EXPECT_TRUE(GridRows().empty()) << "every row went back to the pool";
        EXPECT_TRUE(tooltip->cacheResUI.empty());
    }

    // Without lines the grid is hidden; a notice-only tooltip keeps no lines.
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "", "notice");
    EXPECT_FALSE(tooltip->gridLayoutGroup->gameObject()->activeSelf());
    EXPECT_FALSE(tooltip->specialResUI->gameObject()->activeSelf());
    EXPECT_TRUE(tooltip->items.empty());
    EXPECT_FALSE(tooltip->specialItem.has_value());
    // The pool reuses its rows: seven were made once for the largest list.
    EXPECT_EQ(tooltip->PoolTooltipResUI->Pool().CountAll(), 7);
}

TEST_F(GameTooltipTest, ContentKeepsInsideTheViewBesideItsMargins) {
    // The view is the 1080 x 1920 canvas; the content 300 x 100 with margins
    // of 10, kept 20 units in: an edge may come to 10 units from the view's.
    struct Case {
        const char* name;
        glm::vec2 anchor;
        TooltipDirection direction;
        glm::vec2 contentAt; // the content's anchored position once placed
    };
    // The correction acts across the opening direction, since the default distance of 100 moves
    // the root only along it. At the left edge the centre may not come below 150 + 10 + 20 = 180;
    // the anchor is at 50, so the content moves by 130 and its edge ends at 30. The bottom case
    // does the same in y: 50 + 10 + 20 = 80, less 30, gives 50.
    const Case cases[] = {
        {"past the right edge", {1000.0f, 400.0f}, TooltipDirection::Up, {-(1000.0f + 150.0f + 10.0f - 20.0f - 1080.0f), 20.0f}},
        {"past the left edge", {50.0f, 400.0f}, TooltipDirection::Up, {(150.0f + 10.0f + 20.0f) - 50.0f, 20.0f}},
        {"room on both sides", {540.0f, 400.0f}, TooltipDirection::Up, {0.0f, 20.0f}},
        {"past the top edge", {400.0f, 1900.0f}, TooltipDirection::Right, {25.0f, -(1900.0f + 50.0f + 10.0f - 20.0f - 1920.0f)}},
        {"past the bottom edge", {600.0f, 30.0f}, TooltipDirection::Left, {-25.0f, (50.0f + 10.0f + 20.0f) - 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tooltip->ShowTooltip(Anchor(c.anchor), nullptr, c.direction, Lines(2));
        Frames(1);
        EXPECT_NEAR(tooltip->holderContent->anchoredPosition().x, c.contentAt.x, 1e-3f);
        EXPECT_NEAR(tooltip->holderContent->anchoredPosition().y, c.contentAt.y, 1e-3f);
        tooltip->Hide();
    }
}

TEST_F(GameTooltipTest, NoticeShowsTheValueOrTheLocalisedKeyAndHidesWhenEmpty) {
    MutilLanguage::Instance().dicStringCurr = {{"tip_unlock", "Unlocks at level {0}"}};
    engine::RectTransform* anchor = Anchor({540.0f, 400.0f});
    // The value is empty, so the key is looked up and the parameter fills its {0}.
    tooltip->ShowTooltip(anchor, nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "tip_unlock", "", "12");
    EXPECT_EQ(tooltip->textContent->text(), "Unlocks at level 12");
    EXPECT_TRUE(tooltip->textContent->gameObject()->activeSelf());
    tooltip->Hide();

    // Neither a key nor a value is given, so the notice is switched off although the reward lines
    // are shown.
    tooltip->ShowTooltip(anchor, nullptr, TooltipDirection::Auto, Lines(2), std::nullopt, "", "");
    EXPECT_FALSE(tooltip->textContent->gameObject()->activeSelf());
    tooltip->Hide();

    tooltip->ShowTooltip(anchor, nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "", "plain {0}", "12");
    EXPECT_EQ(tooltip->textContent->text(), "plain {0}") << "a value is shown as it is";
    EXPECT_TRUE(tooltip->textContent->gameObject()->activeSelf());
}

TEST_F(GameTooltipTest, PassFormOverlaysTheTransparentPartsInItsOwnColour) {
    engine::Text* notice = tooltip->textContent.get();
    // The size of 26 and the middle alignment differ from the template's 14 and upper left, so
    // finding them on the overlay proves that they were copied from the notice.
    notice->set_fontSize(26);
    notice->fontStyle = engine::Text::FontStyle::Bold;
    notice->alignment = engine::TextAnchor::MiddleCenter;
    notice->set_lineSpacing(1.2f);
    notice->set_resizeTextForBestFit(true);
    notice->resizeTextMinSize = 12;
    notice->resizeTextMaxSize = 30;
    notice->set_horizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    notice->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
    notice->set_raycastTarget(false);

    // Any capitalisation of the parameter picks the form, from either ShowTooltip.
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "",
                         "Get <color=#ffffff00>{0}</color> now", "Varnet PASS");
    EXPECT_TRUE(tooltip->isShow);
    // The word "pass" in the parameter selects this form. Here the {0} of a given value is filled
    // in, unlike in the plain form, where the value is shown as written.
    const std::string shown = "Get <color=#ffffff00>Varnet PASS</color> now";
    EXPECT_EQ(notice->text(), shown);
    engine::Text* overlay = tooltip->currentSpecialText.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), notice->transform());
    // The overlay holds the same words with the same text settings, so both texts lay out alike.
    // The notice leaves the tagged words transparent, and the overlay fills that gap with the
    // template's colour, written into the tag as hex.
    EXPECT_EQ(overlay->text(), "Get <color=#FFAA00FF>Varnet PASS</color> now");
    // An alpha of 0 hides the overlay's words outside the tag, so they are not drawn a second time
    // over the notice.
    EXPECT_EQ(overlay->color(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(overlay->fontSize(), 26);
    EXPECT_EQ(overlay->fontStyle, engine::Text::FontStyle::Bold);
    EXPECT_EQ(overlay->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(overlay->lineSpacing(), 1.2f);
    EXPECT_TRUE(overlay->resizeTextForBestFit());
    EXPECT_EQ(overlay->resizeTextMinSize, 12);
    EXPECT_EQ(overlay->resizeTextMaxSize, 30);
    EXPECT_EQ(overlay->horizontalOverflow(), engine::Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(overlay->verticalOverflow, engine::Text::VerticalWrapMode::Overflow);
    EXPECT_FALSE(overlay->raycastTarget());
    tooltip->Hide();
    Frames(1);
    EXPECT_EQ(tooltip->currentSpecialText.get(), nullptr);
    EXPECT_EQ(notice->transform()->childCount(), 0) << "the overlay is destroyed";

    // With a key, the localised text with the parameter.
    MutilLanguage::Instance().dicStringCurr = {{"tip_pass", "Buy the <color=#ffffff00>{0}</color>!"}};
    tooltip->ShowTooltipSpecial(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, 0.0f, 0.0f, "tip_pass",
                                "", "Pass");
    EXPECT_EQ(notice->text(), "Buy the <color=#ffffff00>Pass</color>!");
    ASSERT_NE(tooltip->currentSpecialText.get(), nullptr);
    EXPECT_EQ(tooltip->currentSpecialText->text(), "Buy the <color=#FFAA00FF>Pass</color>!");
    // Channels are rounded and not cut off: 0.5 * 255 = 127.5 gives 128, hex 80, and 0.25 * 255 =
    // 63.75 gives 64, hex 40.
    EXPECT_EQ(GameTooltip::ToHex({0.0f, 0.5f, 1.0f, 0.25f}), "0080FF40");
}

TEST_F(GameTooltipTest, PassFormFromARewardCallLeavesNoRowBehindAndPopsInOnce) {
    // The call starts as a reward tooltip with three lines, and its parameter then switches it to
    // the pass form. That form shows text only, so rows already taken from the pool have to go
    // back and the stored lines have to be dropped.
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, Lines(3), std::nullopt, "",
                         "{0}", {0.0f, 0.0f}, "varnet pass");
    EXPECT_TRUE(tooltip->isShow);
    EXPECT_TRUE(GridRows().empty()) << "the rows of the first pass went back to the pool";
    EXPECT_FALSE(tooltip->gridLayoutGroup->gameObject()->activeSelf());
    EXPECT_TRUE(tooltip->items.empty());
    Frames(6);
    // The call goes through showing twice, once for the rewards and once for the pass form, but
    // may start only one pop-in; a second would play the sound again.
    EXPECT_EQ(Plays("SFX_Tool_Tip"), 1);
    tooltip->Hide();

    // The next reward tooltip shows its own rows only.
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, Lines(2));
    EXPECT_EQ(GridRows().size(), 2u);
}

TEST_F(GameTooltipTest, ClosedOrDestroyedBeforeItPopsInStaysSilent) {
    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, Lines(2));
    tooltip->Hide();
    // The same six frames complete a pop-in in the earlier test, so silence here means that Hide
    // cancelled the start that was still pending.
    Frames(6);
    EXPECT_EQ(Plays("SFX_Tool_Tip"), 0);
    EXPECT_EQ(HolderTf()->localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(tooltip->holder->activeSelf());

    tooltip->ShowTooltip(Anchor({540.0f, 400.0f}), nullptr, TooltipDirection::Auto, Lines(2));
    // Two frames are enough for the sound to play but not for the tween to finish, so the tooltip
    // is destroyed in the middle of it.
    Frames(2); // popping in
    engine::Object::Destroy(tooltip->gameObject());
    Frames(1);
    // The tween is found by the tooltip's id and scales the holder below it, so it has to end with
    // the object instead of running on without its target.
    EXPECT_FALSE(engine::DOTween::IsTweening(engine::TweenId(tooltip)));
    Frames(5);
    EXPECT_EQ(Plays("SFX_Tool_Tip"), 1);

    // A call without an anchor is refused with one line.
    GameTooltip* other = Build();
    engine::LogCapture log;
    other->ShowTooltip(nullptr, nullptr, TooltipDirection::Auto, Lines(1));
    EXPECT_FALSE(other->isShow);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// A row with a skin view, a heart view and the general view: each line goes
// to the first view that takes it, and a reused row hides the view of its
// line before.
TEST_F(GameTooltipTest, ARowShowsEachLineInTheFirstViewThatTakesIt) {
    auto row = engine::ui::Node(canvas, "Row").Rect({0.5f, 0.5f}, {100.0f, 40.0f});
    auto* skin = engine::ui::Node(row, "VisualSkin").Stretch().go()->AddComponent<ResPinRopeUI>();
    skin->icon = engine::ui::Node(skin->gameObject(), "Icon").Stretch().Image("x").image();
    auto heartNode = engine::ui::Node(row, "VisualHeart").Stretch();
    auto* heart = heartNode.go()->AddComponent<ResGeneralUI>();
    auto* heartLook = heartNode.go()->AddComponent<VisualResHeart>();
    heartLook->icon = engine::ui::Node(heartNode, "Icon").Stretch().Image("icon_heart_unlimited").image();
    heart->visual = heartLook;
    auto* general = engine::ui::Node(row, "Visual").Stretch().go()->AddComponent<ResUIImp>();
    general->textValue = engine::ui::Node(general->gameObject(), "Amount").Stretch().Text("", 20).text();
    auto* r = row.go()->AddComponent<TooltipResUI>();
    r->visual = general;
    // These views are asked in order before the general one. Being listed is not enough, as the
    // view has a say too: the skin view has no kinds listed, yet takes ROPE_3 and leaves GOLD, and
    // the heart view is listed for Heart but passes that line on.
    r->kindViews = {{{}, skin}, {{RES_type::Heart, RES_type::UnlimitedHeart}, heart}};

    struct Case {
        DataResource line;
        ResUIBase* view;
    };
    // One row is reused for the whole list, so the order matters: heart after skin and general
    // after heart each have to hide the view shown before.
    const Case cases[] = {
        {{RES_type::ROPE_3, 1}, skin},
        {{RES_type::PIN_49, 1}, skin},
        {{RES_type::UnlimitedHeart, 900000}, heart},
        // The heart view cannot draw a lives line; the general view writes it.
        {{RES_type::Heart, 5400}, general},
        {{RES_type::GOLD, 40}, general},
        // The generic skin kinds are no numbered skin.
        {{RES_type::ROPE, 1}, general},
    };
    for (const Case& c : cases) {
        r->Init(&c.line, false);
        EXPECT_EQ(r->Shown(), c.view) << engine::EnumName(c.line.resType);
        // The casts give three different pointer types the one common type that the braced list
        // needs. Looking at each view, and not just the expected one, catches a view left on by
        // the line before.
        for (ResUIBase* view : {static_cast<ResUIBase*>(skin), static_cast<ResUIBase*>(heart),
                                static_cast<ResUIBase*>(general)})
            EXPECT_EQ(view->gameObject()->activeSelf(), view == c.view) << engine::EnumName(c.line.resType);
    }
    // That line is ROPE with an amount of 1, so the 40 written for the gold line has been
    // replaced.
    EXPECT_EQ(general->textValue->text(), "x1") << "the last line drawn";
    EXPECT_EQ(heartLook->icon->sprite().name, "icon_heart_unlimited") << "the heart keeps its own picture";
}

} // namespace
