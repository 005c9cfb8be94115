#pragma once
// The map size chosen in the level creator. The creator mode is dormant in
// this game: the numbers read 0 and do not change.

#include "engine/event/Event.h"

namespace Qorvane::CreatorMode {

class MapProfileData {
public:
    engine::Event<int> OnMapNumberChanged;

    int MapNumber() const { return 0; }
    void set_MapNumber(int value) {}
    int MinNumber() const { return 0; }
    void set_MinNumber(int value) {}
    int MaxNumber() const { return 0; }
    void set_MaxNumber(int value) {}

    void SetMapNumber(int value) {}
    void IncreaseMapNumber() {}
    void DecreaseMapNumber() {}
};

} // namespace Qorvane::CreatorMode
