/*
 * Runs a coroutine on each enable that refreshes the time text until the double-reward window
 * closes.
 */
#include "economy/TimeDoubleReward.h"

#include "economy/DoubleRewardManager.h"
#include "engine/core/GameObject.h"
#include "ui/UIExtention.h"

void TimeDoubleReward::OnEnable() { StartCoroutine(CountDown()); }

engine::Routine TimeDoubleReward::CountDown() {
    while (DoubleRewardManager::isActiveTime()) {
        if (txtTime)
            UIExtention::SetTextTime2(txtTime.get(), DoubleRewardManager::timeDuration() / DoubleRewardManager::kMsPerSecond);
        co_await engine::WaitForSeconds(kTickSeconds);
    }
    // With the window already closed on enable, the loop is skipped and the object hides without
    // writing a time.
    gameObject()->SetActive(false);
    if (OnDisableAction) OnDisableAction();
}
