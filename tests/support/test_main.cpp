// The main of every test program: the game registers its words with the
// engine first, as the app does at start-up, then the tests run. Saves are
// written at once (the tests read the disk right after them); the tests of
// the write queue turn it on.

#include <gtest/gtest.h>

#include "engine/io/QueuedWrites.h"
#include "flow/GameSetup.h"

int main(int argc, char** argv) {
    GameSetup::Register();
    engine::SetWritesQueued(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
