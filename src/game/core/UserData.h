#pragma once
// Skin and setting preferences of the earlier save layout, read and written
// straight in the preference store. Only GET_ID_ITEM_USING is still used (by
// the skin collection); the rest keep their keys so old values stay readable.

#include <string>

#include "core/ItemType.h"

namespace Vornic {

class UserData {
public:
    UserData() = delete;

    static constexpr const char* kKeyMaterialRopeCurrent = "ID_MATERIAL_ROPE_CURRENT";
    static constexpr const char* kKeyBackgroundCurrent = "ID_BACKGROUND_CURRENT";
    static constexpr const char* kKeyModelKnotCurrent = "ID_MODEL_KNOT_CURRENT";
    static constexpr const char* kPrefixIsBought = "IS_BOUGHT_";
    static constexpr const char* kPrefixItemUsing = "ID_ITEM_USING_";
    static constexpr const char* kKeyCoinPlayer = "COIN_PLAYER";
    static constexpr const char* kKeyMusicEnable = "MUSIC_ENABLE";
    static constexpr const char* kKeySoundEnable = "SOUND_ENABLE";
    static constexpr const char* kKeyVibrateEnable = "VIBRATE_ENABLE";

    static int MATERIAL_ROPE_CURRENT();
    static void set_MATERIAL_ROPE_CURRENT(int value);
    static int BACKGROUND_CURRENT();
    static void set_BACKGROUND_CURRENT(int value);
    static int MODEL_KNOT_CURRENT();
    static void set_MODEL_KNOT_CURRENT(int value);

    // Item id 0 of every kind is owned from the start.
    static bool IS_BOUGHT(ItemType type, int id);

    // The in-use item of a kind ("ID_ITEM_USING_" + kind name, shared with
    // the player record).
    static void SET_ID_ITEM_USING(ItemType type, int id);
    static int GET_ID_ITEM_USING(ItemType type);

    static int COIN_PLAYER();
    static void set_COIN_PLAYER(int value);
    static void addCoin(int bonus);

    // Switches: on when the stored value is exactly 1 (on by default).
    static bool MUSIC_ENABLE();
    static void set_MUSIC_ENABLE(bool value);
    static bool SOUND_ENABLE();
    static void set_SOUND_ENABLE(bool value);
    static bool VIBRATE_ENABLE();
    static void set_VIBRATE_ENABLE(bool value);
};

} // namespace Vornic
