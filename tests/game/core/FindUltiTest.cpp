/*
 * Checks the two name searches of FindUlti on one small tree. Both go depth first and return the
 * first match, but FindAllChild also considers the starting object, while FindChildDirect begins
 * with its children. Several objects share the name "Item" or contain it, so the object returned
 * reveals the order of the walk and whether inactive branches were entered.
 */
#include "core/FindUlti.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;

namespace {

// root
//   Panel
//     ItemDeep
//   Hidden (inactive)
//     Item          (active itself)
//   Item
class FindUltiTest : public SandboxTest {
protected:
    // Members are initialised in the order they are declared, so a parent must stand above its
    // children. The order among siblings matters too: the searches meet Panel, then Hidden, then
    // Item.
    GameObject* root = GameObject::Create("root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* itemDeep = GameObject::Create("ItemDeep", panel->transform());
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    GameObject* hiddenItem = GameObject::Create("Item", hidden->transform());
    GameObject* item = GameObject::Create("Item", root->transform());

    // Runs after the members are built, so Hidden is switched off with its child already in place
    // and that child keeps its own active flag.
    FindUltiTest() { hidden->SetActive(false); }
};

TEST_F(FindUltiTest, FindChildDirectWithoutInactiveNeverReturnsAnythingBelowAnInactiveChild) {
    // The child's own flag is still set, so testing that flag alone would return it. The search
    // has to stop at Hidden and leave out its whole subtree.
    ASSERT_TRUE(hiddenItem->activeSelf());
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), "Item", false), item);
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), "Hidden", false), nullptr);
    EXPECT_EQ(FindUlti::FindChildDirect(hidden->transform(), "Item", false), hiddenItem)
        << "the object searched from is not itself skipped";
}

TEST_F(FindUltiTest, FindChildDirectWalksEachChildsSubtreeBeforeTheNextChild) {
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), "Item"), hiddenItem);
    // The last argument accepts a name that merely contains the text. ItemDeep under Panel then
    // matches before the walk reaches Hidden, whereas the exact search above passes it by.
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), "Item", true, true), itemDeep);
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), "root"), nullptr) << "the object itself is not a candidate";
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), "Missing"), nullptr);
}

TEST_F(FindUltiTest, FindAllChildSearchesTheWholeTreeItselfFirst) {
    EXPECT_EQ(FindUlti::FindAllChild(root->transform(), "root"), root);
    EXPECT_EQ(FindUlti::FindAllChild(root->transform(), "Item"), hiddenItem) << "inactive objects count";
    EXPECT_EQ(FindUlti::FindAllChild(root->transform(), "oo", true), root);
    EXPECT_EQ(FindUlti::FindAllChild(root->transform(), "Deep", true), itemDeep);
    EXPECT_EQ(FindUlti::FindAllChild(root->transform(), "Deep"), nullptr);
}

TEST_F(FindUltiTest, MissingTransformOrNameWarns) {
    engine::LogCapture log;
    EXPECT_EQ(FindUlti::FindAllChild(nullptr, "Item"), nullptr);
    EXPECT_EQ(FindUlti::FindAllChild(root->transform(), ""), nullptr);
    EXPECT_EQ(FindUlti::FindChildDirect(nullptr, "Item"), nullptr);
    EXPECT_EQ(FindUlti::FindChildDirect(root->transform(), ""), nullptr);
    // Four refused searches, one warning apiece: a null transform and an empty name for both
    // methods.
    ASSERT_EQ(log.Lines().size(), 4u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_EQ(line.text, "Transform or name is null/empty!");
    }
}

} // namespace
