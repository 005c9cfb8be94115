/*
 * Checks how a list of row components is grown, filled and hidden to match its data. A fill makes
 * missing rows from a prefab under the holder, calls the setup with each row in use and its index,
 * and deactivates the rows left over. Showing a row is the setup's task, so new rows stay inactive
 * until Show activates them. The fixture's Fill prepares the starting rows through the count form,
 * and the tests then run further fills on the same rows list.
 */
#include "core/MasterHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "tests/support/Sandbox.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

using engine::GameObject;

namespace {

class ListRow : public engine::Component {
    COMPONENT(, ListRow)
public:
    int awakes = 0;
    int setups = 0;
    int shownAt = -1;

protected:
    // Counts wake-ups, which come when the row's object first becomes active, so the tests can
    // tell when a new row was activated.
    void Awake() override { ++awakes; }
};

const engine::Prefab kRowPrefab{"ListRow", [](engine::Transform* parent) {
                                    GameObject* go = GameObject::Create("ListRow", parent);
                                    go->AddComponent<ListRow>();
                                    return go;
                                }};

class InitListObjTest : public SandboxTest {
protected:
    // Member initialisers run after the SandboxTest base is constructed, so the base is ready when
    // this object is made.
    GameObject* holder = GameObject::Create("holder");
    std::vector<ListRow*> rows;

    // Shows and fills a row, as the game's list setups do.
    static void Show(ListRow* row, int index) {
        row->gameObject()->SetActive(true);
        ++row->setups;
        row->shownAt = index;
    }

    void Fill(int count) { master::MasterHelper::InitListObj<ListRow>(count, kRowPrefab, &rows, holder->transform(), Show); }
};

TEST_F(InitListObjTest, FewerEntriesThanRowsHidesTheRest) {
    Fill(5);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<ListRow*> before = rows;
    const std::vector<int> data = {10, 20, 30};
    std::vector<int> setupIndices;
    master::MasterHelper::InitListObj(&data, kRowPrefab, &rows, holder->transform(), [&](ListRow* row, int i) {
        setupIndices.push_back(i);
        Show(row, i);
    });
    // The same pointers in the same order: rows are reused, not rebuilt.
    EXPECT_EQ(rows, before);
    EXPECT_EQ(setupIndices, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rows[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) << i;
    for (int i = 3; i < 5; ++i) EXPECT_FALSE(rows[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(holder->transform()->childCount(), 5);
}

TEST_F(InitListObjTest, MoreEntriesThanRowsMakesInactiveCopiesUnderTheHolder) {
    Fill(3);
    const std::vector<int> data = {1, 2, 3, 4, 5};
    std::vector<bool> activeAtSetup;
    std::vector<int> awakesAtSetup;
    master::MasterHelper::InitListObj(&data, kRowPrefab, &rows, holder->transform(), [&](ListRow* row, int i) {
        activeAtSetup.push_back(row->gameObject()->activeSelf());
        awakesAtSetup.push_back(row->awakes);
        // Row 4 is left unshown so that the last check sees what the fill does by itself.
        if (i != 4) Show(row, i);
    });
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(holder->transform()->childCount(), 5);
    EXPECT_EQ(rows[3]->transform()->parent(), holder->transform());
    // Rows 0 to 2 are still active from Fill(3), while 3 and 4 have just been made.
    EXPECT_EQ(activeAtSetup, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(awakesAtSetup, (std::vector<int>{1, 1, 1, 0, 0})) << "a new row wakes only when first shown";
    EXPECT_EQ(rows[3]->awakes, 1);
    EXPECT_FALSE(rows[4]->gameObject()->activeSelf()) << "rows are never shown by the fill itself";
}

TEST_F(InitListObjTest, NullListsAndSetups) {
    master::MasterHelper::InitListObj<ListRow>(2, kRowPrefab, nullptr, holder->transform(), Show);
    EXPECT_EQ(holder->transform()->childCount(), 2) << "the copies exist though the caller cannot see them";

    // Show activates both rows here, giving the null data list below something to hide.
    Fill(2);
    // The cast gives the null pointer an element type to deduce; a null list acts like an empty
    // one.
    master::MasterHelper::InitListObj(static_cast<const std::vector<int>*>(nullptr), kRowPrefab, &rows,
                                      holder->transform(), Show);
    for (ListRow* row : rows) EXPECT_FALSE(row->gameObject()->activeSelf());

    // There is no setup to call, yet the third row is still made.
    master::MasterHelper::InitListObj<ListRow>(3, kRowPrefab, &rows, holder->transform(), nullptr);
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(InitListObjTest, TweenFormFillsTheRowsAndHandsBackAnEmptySequence) {
    Fill(4);
    const std::vector<int> data = {7, 8};
    engine::Sequence entrance =
        master::MasterHelper::InitListObjTween(&data, kRowPrefab, &rows, holder->transform(), Show);
    EXPECT_EQ(rows[1]->shownAt, 1);
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf());
    ASSERT_TRUE(entrance.IsActive());
    EXPECT_FLOAT_EQ(entrance.Duration(), 0.0f) << "nothing in it until the caller appends";

    // The caller fills it with the rows' entrance.
    engine::Transform* row = rows[0]->transform();
    entrance.Append(engine::DOScale(row, 2.0f, 0.5f));
    // 20 frames of 0.05 s make 1 s, well past the 0.5 s the scaling takes.
    engine_.RunFrames(20, 0.05f);
    EXPECT_FLOAT_EQ(row->localScale().x, 2.0f);
    // Tweens are ended through a static call, so none is left to run on into another test.
    engine::DOTween::KillAll();
}

} // namespace
