/*
 * Spawns the reward items one at a time from a coroutine and destroys its own object when the
 * routine ends or the group is disabled.
 */
#include "economy/RewardUIGroup.h"

#include "economy/RewardUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

void RewardUIGroup::Initialize(const std::vector<DataResource>& lines) { StartCoroutine(ShowItems(lines)); }

// The list is taken by value because the coroutine outlives the call that started it.
engine::Routine RewardUIGroup::ShowItems(std::vector<DataResource> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto* item = engine::Instantiate<RewardUI>(rewardUIPrefab, transform())) {
            item->Initialize(lines[i]);
            item->Fly();
            item->gameObject()->SetActive(true);
            float x = 0.0f;
            if (lines.size() > 1) {
                x = static_cast<float>(engine::Random::Range(kMinOffset, kMaxOffset));
                // Even indexes go left (-50 to -99), odd ones right (50 to 99).
                if (i % 2 == 0) x = -x;
            }
            if (engine::RectTransform* rect = item->RectTF()) rect->set_anchoredPosition({x, 0.0f});
        }
        co_await engine::WaitForSeconds(kItemInterval);
    }
    // With the interval after the last item this makes 1.3 s, just over the 1.2 s that
    // RewardUI::Fly runs.
    co_await engine::WaitForSeconds(kEndWait);
    engine::Object::Destroy(gameObject());
}

void RewardUIGroup::OnDisable() { engine::Object::Destroy(gameObject()); }
