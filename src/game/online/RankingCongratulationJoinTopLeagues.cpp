/*
 * Builds the congratulation popup hidden, fills in the medal when it is shown, and hides it again
 * from the close button. Build makes the widgets and the medal list that Show picks from. Whoever
 * wants to know about the closing sets OnHide before the player presses the button.
 */
#include "online/RankingCongratulationJoinTopLeagues.h"

#include <algorithm>
#include <cstddef>

#include <glm/vec4.hpp>

#include "engine/ui/UiBuilder.h"
#include "online/DataLeagues.h"

namespace ui = engine::ui;

namespace {
// Layout (canvas units of the 1080 x 1920 reference screen).
constexpr glm::vec2 kCongratsBodySize{860.0f, 900.0f};
constexpr float kCongratsMedalSize = 320.0f;
constexpr int kCongratsTitleFont = 68;
constexpr float kCongratsDimAlpha = 0.75f;
} // namespace

void RankingCongratulationJoinTopLeagues::Start() {
    // The listener holds a checked reference, not a bare this, so a click after the component is
    // gone does nothing.
    engine::Ref<RankingCongratulationJoinTopLeagues> self(this);
    if (engine::Button* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void RankingCongratulationJoinTopLeagues::Show(const DataLeagues&, int position) {
    gameObject()->SetActive(true);
    // The empty check must come first: with no medals the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow. With three medals, position 5 gives index 2 and -1
    // gives index 0.
    if (engine::Image* medal = imgRank.get(); medal && !spRank.empty())
        medal->set_sprite(spRank[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(spRank.size()) - 1))]);
}

void RankingCongratulationJoinTopLeagues::Close() {
    gameObject()->SetActive(false);
    // The action is taken out and the member cleared before the call, so the action may set a new
    // OnHide or show the popup again without its work being wiped afterwards.
    std::function<void()> hidden = std::move(OnHide);
    OnHide = nullptr;
    if (hidden) hidden();
}

RankingCongratulationJoinTopLeagues* RankingCongratulationJoinTopLeagues::Build(engine::Transform* parent) {
    ui::Node root = ui::Node(parent, "RankingCongratulationJoinTopLeagues")
                        .Stretch()
                        .Image("bg_dim", {0.0f, 0.0f, 0.0f, kCongratsDimAlpha});
    auto* view = root.go()->AddComponent<RankingCongratulationJoinTopLeagues>();
    ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, kCongratsBodySize).Image("bg_popup");
    ui::Node(body, "TxtTitle").Rect({0.5f, 1.0f}, {kCongratsBodySize.x, 140.0f}, {0.0f, -110.0f}).Text("Congratulations!", kCongratsTitleFont).Clickless();
    ui::Node(body, "Glow").Rect({0.5f, 0.45f}, {kCongratsMedalSize * 1.6f, kCongratsMedalSize * 1.6f}).Image("glow_yellow").Clickless();
    view->imgRank = ui::Node(body, "ImgRank").Rect({0.5f, 0.45f}, {kCongratsMedalSize, kCongratsMedalSize}).Image("icon_rank_1").Clickless().image();
    // The order matters: Show uses the place as the index, so first place is index 0.
    view->spRank = {engine::Sprite{"icon_rank_1"}, engine::Sprite{"icon_rank_2"}, engine::Sprite{"icon_rank_3"}};
    view->btnClose = ui::Node(body, "BtnClose")
                         .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                         .Image("btn_close")
                         .Button()
                         .button();
    root.go()->SetActive(false);
    return view;
}
