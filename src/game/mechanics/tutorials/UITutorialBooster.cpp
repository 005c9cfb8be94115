#include "mechanics/tutorials/UITutorial.h"

#include "engine/core/Log.h"

void UITutorial::TutBoosterScissor() { engine::Log::Info("UITutorial: scissors tutorial"); }
void UITutorial::TutBoosterFreeTime() { engine::Log::Info("UITutorial: freeze-time tutorial"); }
void UITutorial::TutBoosterShuffle() { engine::Log::Info("UITutorial: flip-board tutorial"); }
void UITutorial::TutBoosterHammer() { engine::Log::Info("UITutorial: hammer tutorial"); }
