// The seasonal event of the current battle pass lives in the preference
// store, so every manager (and the next launch) reads the same one.

#include "meta/BattlePassManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;

TEST(BattlePassManagerTest, CurrentEventIsKeptInThePreferenceStore) {
    Sandbox sandbox;
    auto* manager = engine::GameObject::Create("BattlePassManager")->AddComponent<BattlePassManager>();
    EXPECT_EQ(manager->currentEvent(), SpecialEventType::None);

    manager->currentEvent(SpecialEventType::Noel);
    EXPECT_EQ(PlayerPrefs::GetInt("current_battle_pass_event", -1), 2);
    auto* other = engine::GameObject::Create("BattlePassManager")->AddComponent<BattlePassManager>();
    EXPECT_EQ(other->currentEvent(), SpecialEventType::Noel);

    PlayerPrefs::SetInt("current_battle_pass_event", 1);
    EXPECT_EQ(manager->currentEvent(), SpecialEventType::Halloween);
}
