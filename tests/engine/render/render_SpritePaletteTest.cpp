// A sprite is round when its name holds a word the app registered, in any case.

#include <gtest/gtest.h>

#include "engine/render/SpritePalette.h"

using namespace engine;

TEST(SpritePaletteTest, RegisteredWordsMakeSpritesRound) {
    EXPECT_EQ(LookOfSprite("cart_wheel").shape, SpriteShape::RoundedRect);
    AddRoundSpriteWord("Wheel");
    EXPECT_EQ(LookOfSprite("cart_WHEEL_big").shape, SpriteShape::Disc);
    // The colour comes from the name as before.
    EXPECT_EQ(LookOfSprite("wheel_red").color, LookOfSprite("panel_red").color);
    EXPECT_TRUE(LookOfSprite("wheel_red").namedColor);
}
