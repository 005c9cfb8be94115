// The main of every test program: the game registers its words with the
// engine first, as the app does at start-up, then the tests run.

#include <gtest/gtest.h>

#include "flow/GameSetup.h"

int main(int argc, char** argv) {
    GameSetup::Register();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
