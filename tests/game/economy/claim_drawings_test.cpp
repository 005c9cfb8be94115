// The claim item's drawings: durations as hours and minutes with their font
// sizes, skins as "New Skin", single items without an amount, and gold with
// its heap by milestone counting up after a short wait.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "economy/VisualClaimBoosterUnlimited.h"
#include "economy/VisualClaimDefault.h"
#include "economy/VisualClaimGold.h"
#include "economy/VisualClaimHeartUnlimited.h"
#include "economy/VisualClaimLargeAmount.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::RES_type;

namespace {

class ClaimDrawingsTest : public SandboxTest {
protected:
    // Gives a drawing just the two parts these tests read, the icon and the amount text, as
    // children of its object. Kinds, prefix, milestones and sprites are left for the test to set
    // before Init.
    template <typename Drawing>
    Drawing* Make() {
        engine::GameObject* go = engine::GameObject::Create("Drawing");
        auto* drawing = go->AddComponent<Drawing>();
        drawing->icon = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
        drawing->txtAmount = engine::GameObject::Create("Txt", go->transform())->AddComponent<engine::Text>();
        return drawing;
    }
};

} // namespace

TEST_F(ClaimDrawingsTest, DurationsAreWholeMinutesAndHoursSizedByTheirLength) {
    auto* heart = Make<VisualClaimHeartUnlimited>();
    auto* booster = Make<VisualClaimBoosterUnlimited>();
    heart->listRestype = {RES_type::UnlimitedHeart};
    EXPECT_TRUE(heart->CanVisual(RES_type::UnlimitedHeart));
    EXPECT_FALSE(heart->CanVisual(RES_type::Heart));
    // Left-over seconds are dropped, so 90 is still 1m. Whole hours show no minutes, and minutes
    // after an hour are padded: 3660 gives 1h01m. The font shrinks with the length of the text: up
    // to three characters 44, five 40, six 36, seven 32.
    const std::vector<std::pair<int, std::pair<const char*, int>>> cases{
        {59, {"0m", 44}},    {60, {"1m", 44}},       {90, {"1m", 44}},        {3599, {"59m", 44}},
        {3600, {"1h", 44}},  {3660, {"1h01m", 40}},  {5400, {"1h30m", 40}},   {7200, {"2h", 44}},
        {7320, {"2h02m", 40}}, {37800, {"10h30m", 36}}, {361800, {"100h30m", 32}}};
    // Unlimited hearts are granted in milliseconds (a shop pack's hour is
    // 3600000); other lines hold seconds.
    for (const auto& [seconds, expected] : cases) {
        // Both drawings must show the same text for the same duration although their lines use
        // different units. The largest case in milliseconds, 361800 x 1000 = 361800000, still fits
        // an int.
        const std::pair<VisualClaimBase*, DataResource> drawn[] = {
            {heart, DataResource(RES_type::UnlimitedHeart, seconds * 1000)},
            {booster, DataResource(RES_type::BOOSTER_Hammer, seconds)}};
        for (const auto& [drawing, line] : drawn) {
            drawing->Init(line, nullptr, nullptr, 0);
            EXPECT_EQ(drawing->txtAmount->text(), expected.first) << seconds;
            EXPECT_EQ(drawing->txtAmount->fontSize(), expected.second) << seconds;
        }
    }
}

TEST_F(ClaimDrawingsTest, SkinsAreNewAndSingleItemsShowNoAmount) {
    auto* plain = Make<VisualClaimDefault>();
    plain->prefix = "x";
    // For ropes and pins the fixed words replace prefix and number alike, while the Ticket line
    // further down gets both, as x3.
    plain->Init(DataResource(RES_type::ROPE_7, 1), nullptr, nullptr, 0);
    EXPECT_EQ(plain->txtAmount->text(), "New Skin");
    plain->Init(DataResource(RES_type::PIN_2, 1), nullptr, nullptr, 0);
    EXPECT_EQ(plain->txtAmount->text(), "New Skin");
    plain->Init(DataResource(RES_type::Ticket, 3), nullptr, nullptr, 0);
    EXPECT_EQ(plain->txtAmount->text(), "x3");

    auto* large = Make<VisualClaimLargeAmount>();
    large->prefix = "x";
    large->listRestype = {RES_type::ROPE_7};
    // This drawing takes the same rope kind but goes by the amount: a single item hides the text
    // object, and two show x2, not the skin words.
    large->Init(DataResource(RES_type::ROPE_7, 1), nullptr, nullptr, 0);
    EXPECT_FALSE(large->txtAmount->gameObject()->activeSelf());
    large->Init(DataResource(RES_type::ROPE_7, 2), nullptr, nullptr, 0);
    // The object is used again after it was hidden, so Init has to switch the text back on as well
    // as off.
    EXPECT_TRUE(large->txtAmount->gameObject()->activeSelf());
    EXPECT_EQ(large->txtAmount->text(), "x2");
}

TEST_F(ClaimDrawingsTest, GoldShowsTheHeapOfItsMilestoneAndCountsUpAfterAShortWait) {
    auto* gold = Make<VisualClaimGold>();
    gold->listRestype = {RES_type::GOLD};
    // Milestones and sprites are matched by position. The highest milestone reached wins: 1500 is
    // past 1000 and takes the third sprite, 3 is past 0 alone and takes the first.
    gold->milestones = {0, 100, 1000};
    gold->listSprite = {engine::Sprite("gold_small"), engine::Sprite("gold_mid"), engine::Sprite("gold_big")};
    gold->Init(DataResource(RES_type::GOLD, 1500), nullptr, nullptr, 0);
    EXPECT_EQ(gold->icon->sprite().name, "gold_big");
    EXPECT_EQ(gold->txtAmount->text(), "1500") << "the full amount until the count-up starts";
    // 10 x 0.019 = 0.19 s, just short of the wait, so the full amount must still stand.
    engine_.RunFrames(10, 0.019f);
    EXPECT_EQ(gold->txtAmount->text(), "1500") << "the count-up waits 0.2 s";
    // Another 30 x 0.02 = 0.6 s brings the total to 0.79 s, in the middle of the count. The 60
    // frames after that reach 1.99 s, by when it must have ended on the exact amount.
    engine_.RunFrames(30, 0.02f);
    EXPECT_NE(gold->txtAmount->text(), "1500");
    engine_.RunFrames(60, 0.02f);
    EXPECT_EQ(gold->txtAmount->text(), "1500");

    gold->Init(DataResource(RES_type::GOLD, 3), nullptr, nullptr, 0);
    EXPECT_EQ(gold->icon->sprite().name, "gold_small");
    // Two frames of 0.05 s make 0.1 s: past the short wait of 0.06 s, but still inside the 0.2 s
    // that the large amount waited.
    engine_.RunFrames(1, 0.05f);
    engine_.RunFrames(1, 0.05f);
    EXPECT_NE(gold->txtAmount->text(), "3") << "a small amount starts after 0.06 s";

    // With the lowest milestone at 10, an amount of 5 reaches none. The sprite must then be
    // emptied, not left as the small heap from the previous Init.
    gold->milestones = {10, 100, 1000};
    gold->Init(DataResource(RES_type::GOLD, 5), nullptr, nullptr, 0);
    EXPECT_TRUE(gold->icon->sprite().IsEmpty()) << "below every milestone: no heap";
}
