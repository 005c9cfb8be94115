// The claim item picks the drawing for a line's kind and draws only that one.

#include "economy/RewardVisualClaim.h"

#include <gtest/gtest.h>

#include "economy/VisualClaimBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::RES_type;

namespace {

// A drawing for gold lines only.
class GoldOnlyVisual : public VisualClaimBase {
    COMPONENT(, GoldOnlyVisual)
public:
    // Just the kind test is replaced; showing the line stays with the base class.
    bool CanVisual(RES_type type) override { return type == RES_type::GOLD; }
};

TEST(RewardVisualClaim, DrawsTheLineWithTheFirstDrawingThatTakesItsKind) {
    Sandbox sandbox;
    engine::GameObject* root = engine::GameObject::Create("Claim");
    auto* claim = root->AddComponent<RewardVisualClaim>();
    auto* fallback = engine::GameObject::Create("Default", root->transform())->AddComponent<VisualClaimBase>();
    auto* gold = engine::GameObject::Create("Gold", root->transform())->AddComponent<GoldOnlyVisual>();
    auto* gold2 = engine::GameObject::Create("Gold2", root->transform())->AddComponent<GoldOnlyVisual>();
    // Gold alone gets an icon. The fallback has none and must still cope when it draws the Ticket
    // line below.
    gold->icon = engine::GameObject::Create("Icon", gold->transform())->AddComponent<engine::Image>();
    claim->visualDefault = fallback;
    // Both listed drawings take gold, so their order decides: the first must win and the second
    // must stay hidden.
    claim->listVisual = {gold, gold2};

    EXPECT_EQ(claim->GetVisual(RES_type::GOLD), gold);
    EXPECT_EQ(claim->GetVisual(RES_type::Ticket), fallback) << "no listed drawing: the default";

    DataResource line(RES_type::GOLD, 300);
    line.icon(engine::Sprite("gold_big"));
    claim->Initialize(line);
    EXPECT_EQ(claim->DataResource().amount, 300);
    EXPECT_TRUE(gold->gameObject()->activeSelf());
    EXPECT_FALSE(gold2->gameObject()->activeSelf());
    EXPECT_FALSE(fallback->gameObject()->activeSelf());

    // The same item is filled again with another kind, so the drawing shown for the previous line
    // has to be switched off as the new one comes on.
    claim->Initialize(DataResource(RES_type::Ticket, 2));
    EXPECT_TRUE(fallback->gameObject()->activeSelf());
    EXPECT_FALSE(gold->gameObject()->activeSelf());

    // Without a default, a Heart line finds no drawing at all. The item must still store the line
    // and leave the gold drawing hidden, instead of showing one that does not fit.
    claim->visualDefault = nullptr;
    claim->Initialize(DataResource(RES_type::Heart, 60)); // nothing draws it: no crash
    EXPECT_EQ(claim->DataResource().resType, RES_type::Heart);
    EXPECT_FALSE(gold->gameObject()->activeSelf());
}

} // namespace
