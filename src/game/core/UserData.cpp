/*
 * Reads and writes whole numbers in PlayerPrefs under fixed or kind-built keys, with no copy in
 * memory, so a getter sees what was stored last. Ids and coins that were not stored yet read as 0.
 * The three switches go through one pair of helpers and so share their default and encoding.
 */
#include "core/UserData.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Vornic {

using engine::PlayerPrefs;

namespace {

// A stored 2 counts as off here, while IS_BOUGHT takes any nonzero value as true.
bool GetSwitch(const char* key) { return PlayerPrefs::GetInt(key, 1) == 1; }
void SetSwitch(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// The kind's name is part of the stored key, so renaming an ItemType value would lose the choice
// saved under the old name.
std::string ItemUsingKey(ItemType type) { return UserData::kPrefixItemUsing + engine::EnumToString(type); }

} // namespace

int UserData::MATERIAL_ROPE_CURRENT() { return PlayerPrefs::GetInt(kKeyMaterialRopeCurrent, 0); }
void UserData::set_MATERIAL_ROPE_CURRENT(int value) { PlayerPrefs::SetInt(kKeyMaterialRopeCurrent, value); }
int UserData::BACKGROUND_CURRENT() { return PlayerPrefs::GetInt(kKeyBackgroundCurrent, 0); }
void UserData::set_BACKGROUND_CURRENT(int value) { PlayerPrefs::SetInt(kKeyBackgroundCurrent, value); }
int UserData::MODEL_KNOT_CURRENT() { return PlayerPrefs::GetInt(kKeyModelKnotCurrent, 0); }
void UserData::set_MODEL_KNOT_CURRENT(int value) { PlayerPrefs::SetInt(kKeyModelKnotCurrent, value); }

bool UserData::IS_BOUGHT(ItemType type, int id) {
    // Answered before the store is read, so a 0 stored for this id would change nothing.
    if (id == 0) return true;
    const std::string key = kPrefixIsBought + engine::EnumToString(type) + "_" + std::to_string(id);
    return PlayerPrefs::GetInt(key, 0) != 0;
}

void UserData::SET_ID_ITEM_USING(ItemType type, int id) { PlayerPrefs::SetInt(ItemUsingKey(type), id); }
int UserData::GET_ID_ITEM_USING(ItemType type) { return PlayerPrefs::GetInt(ItemUsingKey(type), 0); }

int UserData::COIN_PLAYER() { return PlayerPrefs::GetInt(kKeyCoinPlayer, 0); }
void UserData::set_COIN_PLAYER(int value) { PlayerPrefs::SetInt(kKeyCoinPlayer, value); }
// A negative bonus takes coins away: from 10, a bonus of -4 stores 6.
void UserData::addCoin(int bonus) { set_COIN_PLAYER(COIN_PLAYER() + bonus); }

bool UserData::MUSIC_ENABLE() { return GetSwitch(kKeyMusicEnable); }
void UserData::set_MUSIC_ENABLE(bool value) { SetSwitch(kKeyMusicEnable, value); }
bool UserData::SOUND_ENABLE() { return GetSwitch(kKeySoundEnable); }
void UserData::set_SOUND_ENABLE(bool value) { SetSwitch(kKeySoundEnable, value); }
bool UserData::VIBRATE_ENABLE() { return GetSwitch(kKeyVibrateEnable); }
void UserData::set_VIBRATE_ENABLE(bool value) { SetSwitch(kKeyVibrateEnable, value); }

} // namespace Vornic
