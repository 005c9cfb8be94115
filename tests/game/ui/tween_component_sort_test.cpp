/*
 * Checks how nested canvases and particle effects get a drawing order counted from the popup or
 * top canvas they sit under. The fixture builds two root canvases of orders 10 and 30 and lists
 * them with a manager, which finds the root above a transform. The controls add that root's order
 * to the order their object was given at set-up. Tests therefore build the object hidden, give it
 * its own order and then show it, since showing it applies the sum. The inherited canvas is not
 * listed, so it serves as a place without a root.
 */
#include <gtest/gtest.h>

#include "UiGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "ui/ControlSortIdCanvas.h"
#include "ui/ControlSortIdParticle.h"
#include "ui/SortIdParticleManager.h"

using engine::GameObject;

namespace {

class SortIdTest : public UiGameTest {
protected:
    void SetUp() override {
        popupRoot = engine::ui::Canvas("PopupCanvas", {1080.0f, 1920.0f}, 0.0f, 10).Get<engine::Canvas>();
        topRoot = engine::ui::Canvas("TopCanvas", {1080.0f, 1920.0f}, 0.0f, 30).Get<engine::Canvas>();
        manager = GameObject::Create("SortIdParticleManager")->AddComponent<SortIdParticleManager>();
        manager->roots = {popupRoot, topRoot};
    }
    // A nested canvas of its own order, set up before it wakes.
    engine::Canvas* Nested(GameObject* parent, int order, ControlSortIdCanvas** control) {
        // Inactive from the start, so that adding the control does not wake it before the canvas
        // has its order. Woken earlier, it could record a default other than the order passed in.
        GameObject* go = engine::ui::Node(parent, "Nested").Active(false).go();
        auto* nested = go->AddComponent<engine::Canvas>();
        nested->set_overrideSorting(true);
        nested->set_sortingOrder(order);
        *control = go->AddComponent<ControlSortIdCanvas>();
        go->SetActive(true);
        return nested;
    }
    engine::Canvas* popupRoot = nullptr;
    engine::Canvas* topRoot = nullptr;
    SortIdParticleManager* manager = nullptr;
};

TEST_F(SortIdTest, ManagerAnswersTheOrderOfTheFirstRootAboveAChild) {
    GameObject* deep = engine::ui::Node(engine::ui::Node(popupRoot->gameObject(), "A"), "B").go();
    EXPECT_EQ(SortIdParticleManager::Instance(), manager);
    // The search climbs from B through A to the popup canvas. The next check starts at a root
    // itself, which counts as its own root.
    EXPECT_EQ(manager->GetSortingOrder(deep->transform()), 10);
    EXPECT_EQ(manager->GetSortingOrder(topRoot->transform()), 30);
    // No listed root lies above the canvas, and null has none either. The answer is then 0, which
    // leaves an own order unchanged when added to it.
    EXPECT_EQ(manager->GetSortingOrder(canvas->transform()), 0);
    EXPECT_EQ(manager->GetSortingOrder(nullptr), 0);
}

TEST_F(SortIdTest, NestedCanvasSortsAboveItsRootAndReturnsToItsOwnOrderWithoutOne) {
    ControlSortIdCanvas* control = nullptr;
    engine::Canvas* nested = Nested(popupRoot->gameObject(), 2, &control);
    EXPECT_EQ(control->defaultOrderInLayer, 2);
    EXPECT_EQ(control->idxRoot, 10);
    // 2 of its own plus 10 of the popup root. From here on the canvas holds the sum, and
    // defaultOrderInLayer holds the own order.
    EXPECT_EQ(nested->sortingOrder(), 12);

    // Moved under the top canvas and shown again.
    nested->gameObject()->SetActive(false);
    nested->transform()->SetParent(topRoot->transform());
    nested->gameObject()->SetActive(true);
    // 30 + 2, counted from the recorded 2. Counting from the current 12 would give 42, and the
    // order would grow with each showing.
    EXPECT_EQ(nested->sortingOrder(), 32);

    // Under no root of the manager: back to its own order.
    nested->gameObject()->SetActive(false);
    nested->transform()->SetParent(canvas->transform());
    nested->gameObject()->SetActive(true);
    EXPECT_EQ(control->idxRoot, 0);
    EXPECT_EQ(nested->sortingOrder(), 2);
}

TEST_F(SortIdTest, NestedCanvasUnderNoRootKeepsItsOrder) {
    ControlSortIdCanvas* control = nullptr;
    engine::Canvas* nested = Nested(canvas, 4, &control);
    EXPECT_EQ(nested->sortingOrder(), 4);
    EXPECT_EQ(control->idxRoot, 0);
}

TEST_F(SortIdTest, ParticleEffectsSortAboveTheirRootFromTheirOwnOrders) {
    GameObject* holder = engine::ui::Node(popupRoot->gameObject(), "Fx").Active(false).go();
    auto* control = holder->AddComponent<ControlSortIdParticle>();
    std::vector<engine::ParticleSystemRenderer*> renderers;
    for (int order : {3, 5}) {
        GameObject* effect = GameObject::Create("Effect", holder->transform());
        control->fx.emplace_back(effect->AddComponent<engine::ParticleSystem>());
        renderers.push_back(effect->AddComponent<engine::ParticleSystemRenderer>());
        renderers.back()->sortingOrder = order;
    }
    // An effect without a renderer is passed over.
    control->fx.emplace_back(GameObject::Create("Bare", holder->transform())->AddComponent<engine::ParticleSystem>());
    holder->SetActive(true);
    // The defaults line up with fx by index, so the effect without a renderer still takes a slot,
    // with 0.
    EXPECT_EQ(control->defaultOrderInLayer, (std::vector<int>{3, 5, 0}));
    // 3 + 10 = 13 and 5 + 10 = 15: both effects draw above the popup canvas and keep their order
    // among themselves.
    EXPECT_EQ(renderers[0]->sortingOrder, 13);
    EXPECT_EQ(renderers[1]->sortingOrder, 15);
}

TEST_F(SortIdTest, ParticleControlWithoutEffectsDoesNothing) {
    GameObject* holder = engine::ui::Node(popupRoot->gameObject(), "Fx").Active(false).go();
    auto* control = holder->AddComponent<ControlSortIdParticle>();
    holder->SetActive(true);
    // The holder sits under the popup root of order 10, yet idxRoot keeps 0: with an empty fx list
    // no root order is stored.
    EXPECT_EQ(control->idxRoot, 0);
}

} // namespace
