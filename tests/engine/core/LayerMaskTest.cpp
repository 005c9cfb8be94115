// The app names its layers; the engine's own stay as they are.

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"

using engine::LayerMask;

TEST(LayerMaskTest, TheAppNamesOnlyItsOwnLayers) {
    constexpr int kSpare = 20;
    ASSERT_EQ(LayerMask::LayerToName(kSpare), "");
    EXPECT_TRUE(LayerMask::SetLayerName(kSpare, "Spare"));
    EXPECT_EQ(LayerMask::NameToLayer("Spare"), kSpare);
    EXPECT_EQ(LayerMask::GetMask({"Spare"}).value, 1u << kSpare);

    // Layers 0 and 5 already carry engine names, kFirstAppLayer - 1 is the last index below the
    // app's range, and -1 and kLayerCount lie just outside the table, so each edge of the check is
    // probed.
    for (const int layer : {0, 5, LayerMask::kFirstAppLayer - 1, -1, LayerMask::kLayerCount}) {
        SCOPED_TRACE(layer);
        EXPECT_FALSE(LayerMask::SetLayerName(layer, "Taken"));
    }
    EXPECT_EQ(LayerMask::NameToLayer("Taken"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");

    // Names are static state that outlasts this test, so the empty name gives layer 20 back.
    EXPECT_TRUE(LayerMask::SetLayerName(kSpare, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Spare"), -1);
}
