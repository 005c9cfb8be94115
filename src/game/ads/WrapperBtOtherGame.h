#pragma once
// The single rotating other-game button: at start-up and whenever it shows
// again it shows the current promoted game, and once 90 s have passed since
// that game was chosen, the next one. It shows only a game whose first
// picture is in the download cache.

#include <cstdint>
#include <optional>

#include "ads/PromoGame.h"
#include "engine/ui/UiBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/PromoGameOb.h"

class WrapperBtOtherGame : public engine::Component {
    COMPONENT(, WrapperBtOtherGame)
public:
    // A chosen game shows at least this long (ms of the device clock).
    static constexpr std::int64_t kRotationMs = 90'000;

    // The chosen game and when it was chosen are the process's: the home
    // tab is built anew after each level, and its button goes on rotating.
    static inline std::int64_t timeShoPromogame = 0;
    engine::Ref<zentrik::sdk::PromoGame> gameOther;
    static inline std::optional<zentrik::sdk::PromoGameOb> gameProCurr;
    bool isfirst = true;

    void showPromoGame();

    // Puts the rotating button into slot (placed by the caller): the
    // button, hidden until a game shows, with its picture inside a frame.
    static WrapperBtOtherGame* Build(engine::ui::Node& slot);

protected:
    void Start() override;
    void OnEnable() override;

private:
    // Makes the game the shown one with the cached picture's texture (a
    // download when there is none).
    void ShowWith(const zentrik::sdk::PromoGameOb& game, const std::shared_ptr<engine::Texture2D>& texture);

    // Counts the calls, so a cached picture read for an earlier one is dropped.
    std::uint64_t serial_ = 0;
};
