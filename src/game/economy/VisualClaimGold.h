#pragma once
// The drawing of gold: a bigger heap of coins for a bigger amount, and the
// amount counting up from 0.

#include <vector>

#include "economy/VisualClaimBase.h"
#include "engine/assets/Sprite.h"

namespace engine {
class RectTransform;
}

class VisualClaimGold : public VisualClaimBase {
    COMPONENT(, VisualClaimGold)
public:
    // The count-up waits 0.02 s per coin, at most 0.2 s.
    static constexpr float kDelayPerCoin = 0.02f;
    static constexpr float kMaxDelay = 0.2f;
    // A gold line with this icon id shows the third heap.
    static constexpr int kBigHeapIconId = 10;

    std::vector<zentrik::sdk::RES_type> listRestype;
    // One heap per milestone.
    std::vector<engine::Sprite> listSprite;
    std::vector<int> milestones;
    engine::Ref<engine::RectTransform> bgText;
    // Seconds the count-up takes.
    int timeDuration = 1;

    void Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
              int star) override;
    bool CanVisual(zentrik::sdk::RES_type type) override;

    // The heap for the amount: the last milestone it reaches; -1 for none.
    int SpriteIndex(int amount) const;

protected:
    void OnDestroy() override;
};
