// The main of every test program: the game registers its words with the
// engine first, as the app does at start-up, then the tests run. Saves are
// written at once (the tests read the disk right after them); the tests of
// the write queue turn it on. The programs run on a plain English desktop,
// whatever the locale of the machine (a test sets another with ScopedLocale).

#include <gtest/gtest.h>

#include "engine/io/QueuedWrites.h"
#include "flow/GameSetup.h"
#include "ScopedLocale.h"

int main(int argc, char** argv) {
    ScopedLocale::PinPlainLocale();
    GameSetup::Register();
    engine::SetWritesQueued(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
