#include "mechanics/tutorials/UITutorialBoosterPopup.h"

#include "engine/prefs/PlayerPrefs.h"

int UITutorialBoosterPopup::NumberBoosterAddTutorial() {
    return engine::PlayerPrefs::GetInt(kKeyNumberBoosterAddTutorial, kDefaultNumberBoosterAddTutorial);
}

void UITutorialBoosterPopup::NumberBoosterAddTutorial(int value) {
    engine::PlayerPrefs::SetInt(kKeyNumberBoosterAddTutorial, value);
}

std::string UITutorialBoosterPopup::ValueBooster() {
    return engine::PlayerPrefs::GetString(kKeyValueBooster, kDefaultValueBooster);
}

void UITutorialBoosterPopup::ValueBooster(std::string_view value) {
    engine::PlayerPrefs::SetString(kKeyValueBooster, value);
}
