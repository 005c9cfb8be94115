#pragma once
// The PvP challenge's scene singleton. It keeps what the menu flow reads of
// the mode: whether the player has ever started a challenge search (kept in
// the preferences), which decides when the mode is introduced.
//
// Main thread only.

#include "core/Singleton.h"

class ModePVPChallengeManager : public Singleton<ModePVPChallengeManager> {
    COMPONENT(, ModePVPChallengeManager)
public:
    // Preference of the first-search counter.
    static constexpr const char* kKeyCountUserPlayModePVPChallengeTutorial =
        "count_user_play_mode_pvp_challenge_tutorial_notify";

    // 0 until the player first starts a challenge search, then 1.
    static int CountUserPlayModePVPChallengeTutorial();
    static void CountUserPlayModePVPChallengeTutorial(int value);
};
