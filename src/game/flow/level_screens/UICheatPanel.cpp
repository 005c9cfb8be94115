#include "flow/level_screens/UICheatPanel.h"
