/*
 * Builds the tier panel in code and fills it for a given pair of tiers. Build creates the nodes
 * hidden and stores references to them in the component, with one group per tier; Initialied then
 * reads those groups to set pictures and marks, and starts a tween that feeds SetProgress. Groups
 * are indexed from 0 while tier numbers start at 1, so the code converts between them by one
 * throughout. Filling and showing are separate: Initialied does not make the panel visible, Show
 * does.
 */
#include "online/RankingOrderPanel.h"

#include <algorithm>
#include <cstddef>
#include <array>
#include <string>

#include <glm/vec4.hpp>

#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tweener.h"
#include "online/LeagueLook.h"
#include "online/UIRanking.h"
#include "ui/ButtonLook.h"
#include "ui/GameLook.h"

namespace ui = engine::ui;

namespace {

// The tiers from Bronze up: their names and the stem of their pictures
// ("league_plate_<stem>", "league_cup_<stem>", "league_emblem_<stem>").
constexpr std::array<const char*, 6> kOrderTierNames = {"Bronze", "Silver", "Gold", "Platinum", "Emerald", "Diamond"};
// Runs parallel to kOrderTierNames: the same index must mean the same tier in both, and index i
// stands for tier number i + 1. Build makes one row per entry.
constexpr std::array<const char*, 6> kOrderTierStems = {"bronze", "silver", "gold", "platinum", "emerald", "diamond"};

// Layout (canvas units of the 1080 x 1920 reference screen).
constexpr glm::vec2 kOrderBodySize{900.0f, 1500.0f};
constexpr glm::vec2 kOrderTitlePlateSize{640.0f, 150.0f};
constexpr float kOrderTitleBelowTop = 110.0f;
constexpr float kOrderEmblemSize = 120.0f;
constexpr float kOrderCupSize = 150.0f;
constexpr float kOrderCupsBelowTop = 300.0f;
constexpr float kOrderCupSpacing = 220.0f;
// The lower edge of the first row, measured from the bottom of the body. The progress track starts
// at the same height, which keeps the bar level with the rows.
constexpr float kOrderRowsAbove = 260.0f;
constexpr float kOrderRowHeight = 120.0f;
constexpr float kOrderRowGap = 14.0f;
constexpr float kOrderRowWidth = 640.0f;
// Moves the rows off centre to make room for the bar. In the 900-wide body a row runs from 190 to
// 830, while the bar, centred at 110, runs from 92 to 128.
constexpr float kOrderRowRightOfCentre = 60.0f;
constexpr float kOrderBarWidth = 36.0f;
constexpr float kOrderBarLeft = 110.0f;
constexpr float kOrderRowIconSize = 90.0f;
constexpr int kOrderRowFont = 48;
constexpr int kOrderButtonFont = 52;

void ShowOrderPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A tier's picture of that kind ("plate", "cup" or "emblem").
std::string TierPicture(const char* kind, const std::string& stem) { return std::string("league_") + kind + "_" + stem; }

} // namespace

void RankingOrderPanel::Start() {
    engine::Ref<RankingOrderPanel> self(this);
    if (engine::Button* button = btnContinue.get())
        button->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

// Ends the progress tween, which Initialied tags with this panel as its id.
void RankingOrderPanel::OnDestroy() { engine::DOTween::Kill(this); }

void RankingOrderPanel::Show() { gameObject()->SetActive(true); }

void RankingOrderPanel::Hide() { gameObject()->SetActive(false); }

// Turns the current tier number into a group index: with six groups, tier 3 gives 2, 0 gives 0 and
// 7 gives 5. The result is -1 only when there are no groups, so callers must test for that before
// indexing.
int RankingOrderPanel::ActiveGroup() const {
    if (groupRank.empty()) return -1;
    return std::clamp(static_cast<int>(curLeagues) - 1, 0, static_cast<int>(groupRank.size()) - 1);
}

// Takes the tier number counted from 1, not the group index. An entry whose is_claimed is not 1
// does not count.
bool RankingOrderPanel::Claimed(int tier) const {
    return std::any_of(dataClaimGiftLeagues.begin(), dataClaimGiftLeagues.end(), [tier](const DataClaimGiftLeagues& claim) {
        return static_cast<int>(claim.leagues_rank_id) == tier && claim.is_claimed == 1;
    });
}

// The value is counted in tier steps from 0, not as a fraction: with six groups, 2 fills a third
// of the bar. Each call also switches on the highlight of the current tier, which Initialied has
// switched off for every row, so the highlight comes with the tween.
void RankingOrderPanel::SetProgress(float value) {
    if (engine::Image* bar = imgProgress.get())
        bar->set_fillAmount(groupRank.empty() ? 0.0f : value / static_cast<float>(groupRank.size()));
    if (const int active = ActiveGroup(); active >= 0) ShowOrderPart(groupRank[static_cast<std::size_t>(active)].objActive, true);
}

void RankingOrderPanel::Initialied(UIRanking* owner, ELeaguesRank previous, ELeaguesRank current,
                                   const std::vector<DataClaimGiftLeagues>* claims) {
    uiRanking = owner;
    prevLeagues = previous;
    curLeagues = current;
    // The claims are copied, so the caller's list need not outlive this call.
    dataClaimGiftLeagues = claims ? *claims : std::vector<DataClaimGiftLeagues>();
    // ActiveGroup reads curLeagues, so the new tier must be stored before this.
    const int active = ActiveGroup();
    if (active >= 0) {
        const GroupOrderRank& group = groupRank[static_cast<std::size_t>(active)];
        if (engine::Image* title = imgTitleLeagues.get()) title->set_sprite(group.spTextTitle);
        if (engine::Image* plate = imgBgTitle.get()) plate->set_sprite(group.spBgTitle);
        for (const engine::Ref<engine::Image>& cup : imgCup)
            if (cup) cup->set_sprite(group.spBgCup);
    }
    // Not clamped, unlike ActiveGroup: a tier number of 0 gives -1, and then no row is lit or gets
    // the arrow.
    const int currentIndex = static_cast<int>(current) - 1;
    for (int i = 0; i < static_cast<int>(groupRank.size()); ++i) {
        GroupOrderRank& group = groupRank[static_cast<std::size_t>(i)];
        // Only the bright name is switched. The grey one lies in the same place with the same text
        // and stays on, so tiers above the current one show grey.
        if (engine::Text* lit = group.txtActive.get()) lit->gameObject()->SetActive(i <= currentIndex);
        ShowOrderPart(group.objActive, false);
        const bool claimed = Claimed(i + 1);
        // Tick and gift share one spot at the right end of the row, so exactly one of them is
        // shown.
        ShowOrderPart(group.objTick, claimed);
        ShowOrderPart(group.objGift, !claimed);
        ShowOrderPart(group.objActive2, i == currentIndex);
    }
    // Stops a run still going from an earlier call; otherwise two tweens would set the same bar in
    // turn.
    engine::DOTween::Kill(this);
    engine::Ref<RankingOrderPanel> self(this);
    // Tier numbers less one become tier steps: from tier 2 to tier 3 the value runs from 1 to 2,
    // and with six groups the bar goes from 1/6 to 2/6. Equal tiers leave it at one value. The id
    // is what lets Kill(this) find this tween.
    engine::DOVirtual::Float(static_cast<float>(previous) - 1.0f, static_cast<float>(current) - 1.0f, kProgressSeconds,
                             [self](float value) {
                                 if (self) self->SetProgress(value);
                             })
        .SetId(this);
}

// Creates the whole panel under the parent and returns the component. The title plate, the emblem
// and the three large cups are made without a picture; they get theirs from the current tier's
// group in Initialied.
RankingOrderPanel* RankingOrderPanel::Build(engine::Transform* parent) {
    ui::Node root = ui::Node(parent, "RankingOrderPanel").Stretch().Image("bg_dim", league_look::Colour(GameLook::kShade, 0.75f));
    auto* panel = root.go()->AddComponent<RankingOrderPanel>();
    ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, kOrderBodySize).Image("bg_popup");

    ui::Node plate = ui::Node(body, "ImgBgTitle").Rect({0.5f, 1.0f}, kOrderTitlePlateSize, {0.0f, -kOrderTitleBelowTop}).Image();
    panel->imgBgTitle = plate.image();
    panel->imgTitleLeagues =
        ui::Node(plate, "ImgTitleLeagues").Rect({0.5f, 0.5f}, {kOrderEmblemSize, kOrderEmblemSize}).Image().Clickless().image();
    // Places three cups at -220, 0 and 220 from the centre, named ImgCup0 to ImgCup2.
    for (int i = -1; i <= 1; ++i)
        panel->imgCup.emplace_back(ui::Node(body, "ImgCup" + std::to_string(i + 1))
                                       .Rect({0.5f, 1.0f}, {kOrderCupSize, kOrderCupSize},
                                             {static_cast<float>(i) * kOrderCupSpacing, -kOrderCupsBelowTop})
                                       .Image()
                                       .Clickless()
                                       .image());

    // Six rows of 120 with five gaps of 14 make 790; the last subtraction removes the gap after
    // the top row. At 2/6 the bar is about 263 high, close to the lower edge of the third row at
    // 268.
    const float rowsHeight = static_cast<float>(kOrderTierNames.size()) * (kOrderRowHeight + kOrderRowGap) - kOrderRowGap;
    ui::Node track = ui::Node(body, "ProgressTrack")
                         .Anchors({0.0f, 0.0f}, {0.0f, 0.0f})
                         .Pivot({0.5f, 0.0f})
                         .Size({kOrderBarWidth, rowsHeight})
                         .Pos({kOrderBarLeft, kOrderRowsAbove})
                         .Image("", league_look::Colour(GameLook::kPanelEdge));
    ui::Node fill = ui::Node(track, "ImgProgress").Stretch().Image("", league_look::Colour(GameLook::kAccent)).Clickless();
    engine::Image* progress = fill.image();
    // The bar is filled upwards from the bottom because the rows are stacked that way, with Bronze
    // lowest.
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Vertical;
    progress->fillOrigin = static_cast<int>(engine::Image::OriginVertical::Bottom);
    progress->set_fillAmount(0.0f);
    panel->imgProgress = progress;

    for (std::size_t i = 0; i < kOrderTierNames.size(); ++i) {
        const std::string stem = kOrderTierStems[i];
        // Each row stands 134 above the one before: the first at 260, the sixth at 930, its top at
        // 1050.
        ui::Node row = ui::Node(body, std::string("Group") + kOrderTierNames[i])
                           .Anchors({0.5f, 0.0f}, {0.5f, 0.0f})
                           .Pivot({0.5f, 0.0f})
                           .Size({kOrderRowWidth, kOrderRowHeight})
                           .Pos({kOrderRowRightOfCentre, kOrderRowsAbove + static_cast<float>(i) * (kOrderRowHeight + kOrderRowGap)})
                           .Image("", league_look::Colour(GameLook::kPanelLight));
        GroupOrderRank group;
        group.objActive = ui::Node(row, "ObjActive").Stretch().Image("", league_look::Colour(GameLook::kAccent, 0.35f)).Clickless().Active(false).go();
        ui::Node(row, "ImgCup").Rect({0.0f, 0.5f}, {kOrderRowIconSize, kOrderRowIconSize}, {60.0f, 0.0f}).Image(TierPicture("cup", stem)).Clickless();
        group.txtDeactive = ui::Node(row, "TxtDeactive")
                                .Rect({0.0f, 0.5f}, {300.0f, 80.0f}, {270.0f, 0.0f})
                                .Text(kOrderTierNames[i], kOrderRowFont, engine::TextAnchor::MiddleLeft, league_look::Colour(GameLook::kButtonGrey))
                                .Clickless()
                                .text();
        group.txtActive = ui::Node(row, "TxtActive")
                              .Rect({0.0f, 0.5f}, {300.0f, 80.0f}, {270.0f, 0.0f})
                              .Text(kOrderTierNames[i], kOrderRowFont, engine::TextAnchor::MiddleLeft, league_look::Colour(GameLook::kText))
                              .Clickless()
                              .text();
        group.objActive2 =
            ui::Node(row, "ObjActive2").Rect({0.0f, 0.5f}, {60.0f, 60.0f}, {-40.0f, 0.0f}).Image("icon_arrow").Clickless().Active(false).go();
        group.objTick =
            ui::Node(row, "ObjTick").Rect({1.0f, 0.5f}, {kOrderRowIconSize, kOrderRowIconSize}, {-70.0f, 0.0f}).Image("icon_tick_green").Clickless().Active(false).go();
        ui::Node gift = ui::Node(row, "ObjGift").Rect({1.0f, 0.5f}, {kOrderRowIconSize, kOrderRowIconSize}, {-70.0f, 0.0f});
        group.objGift = gift.go();
        group.btnClaimGift = ui::Node(gift, "BtnClaimGift").Stretch().Image("icon_gift").Button().button();
        // The picture names are settled here once per tier, so Initialied only has to copy the
        // sprites of the current group.
        group.spBgTitle = engine::Sprite{TierPicture("plate", stem)};
        group.spBgCup = engine::Sprite{TierPicture("cup", stem)};
        group.spTextTitle = engine::Sprite{TierPicture("emblem", stem)};
        // The order of insertion matters: ActiveGroup and Initialied find a tier by its place in
        // this list.
        panel->groupRank.push_back(std::move(group));
    }

    ui::Node button = ui::Node(body, "BtnContinue").Rect({0.5f, 0.0f}, {480.0f, 150.0f}, {0.0f, 120.0f}).Image("btn_green").Button();
    ButtonLook::IconBeside(button, "icon_tick_white", ui::Node(button, "Txt").Stretch().Text("Continue", kOrderButtonFont).text());
    panel->btnContinue = button.button();
    root.go()->SetActive(false);
    return panel;
}
