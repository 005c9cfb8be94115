/*
 * Builds the global ranking view and feeds it from the record held by the ranking manager. Build
 * only creates the nodes and links them: a RankingGlobalPanel gets the podium rows, the pooled
 * list and the player's own row. Initialized then binds the manager and runs ShowGlobal, which
 * chooses a stored or generated record, works out the player's rank and passes both to the panel.
 * The gift claim is a separate path whose answer comes back through a callback into ClaimGiftDone.
 * The manager reference is shared by both paths, so it has to be bound before either can do its
 * work.
 */
#include "online/UIRanking.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "flow/VerticalScrollWithHorizontalPass.h"
#include "flow/GameManager.h"
#include "online/DataUser.h"
#include "online/RankingGlobalPanel.h"
#include "online/RankingManager.h"
#include "online/ServerHub.h"
#include "online/UIRankUser.h"
#include "online/UserManager.h"
#include "ui/ScrollPool.h"

namespace ui = engine::ui;

namespace {

// Layout of the ranking view (canvas units of the 1080 x 1920 reference screen).
constexpr int kTopBarHeight = 160;
constexpr int kTitleHeight = 110;
constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 110.0f;
constexpr float kRowGap = 10.0f;
constexpr int kNameFont = 40;
constexpr int kRankFont = 40;
constexpr int kTitleFont = 56;

constexpr glm::vec4 kRowColor{0.16f, 0.25f, 0.42f, 1.0f};
constexpr glm::vec4 kPlayerRowColor{0.12f, 0.20f, 0.33f, 1.0f};
constexpr glm::vec4 kPlayerMarkColor{0.20f, 0.62f, 0.36f, 1.0f};
constexpr glm::vec4 kPlayerRankColor{1.0f, 0.86f, 0.30f, 1.0f};
// Indexed by podium row, so entry 0 colours "Top1". The array size follows kPodiumRows: raising
// that count without adding colours still compiles and leaves the extra rows without a chosen
// colour.
constexpr glm::vec4 kPodiumColors[UIRanking::kPodiumRows] = {
    {0.95f, 0.74f, 0.20f, 1.0f}, {0.70f, 0.74f, 0.80f, 1.0f}, {0.80f, 0.50f, 0.25f, 1.0f}};
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};

// One ranking line: background, the player's mark, and the visual part
// (rank, avatar, flag, name, level) that the rank-change animation scales.
engine::Prefab RankRow(std::string name, glm::vec4 background) {
    // The name and colour are captured by value because the builder runs later, whenever the
    // prefab is instantiated, long after this call has returned.
    return engine::Prefab{name, [name, background](engine::Transform* parent) {
                              ui::Node row = ui::Node(parent, name)
                                                 .Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
                                                 .Pivot({0.5f, 1.0f})
                                                 .Size({kRowWidth, kRowHeight})
                                                 .Image("", background);
                              auto* user = row.go()->AddComponent<UIRankUser>();
                              user->imgBg = row.image();
                              // The mark hangs on the row itself and not on Visual, so scaling
                              // Visual leaves the mark and the background at full size.
                              user->objPlayer = ui::Node(row, "ObjPlayer").Stretch().Image("", kPlayerMarkColor).Clickless().Active(false).go();
                              ui::Node visual = ui::Node(row, "Visual").Stretch();
                              user->visual = visual.go()->transform();
                              // HolderOther and HolderPlayer place their rank text on the same
                              // spot. They start with only HolderOther active, so the two texts do
                              // not overlap in a fresh row.
                              ui::Node other = ui::Node(visual, "HolderOther").Stretch();
                              user->holderOther = other.go();
                              user->txtRanking =
                                  ui::Node(other, "TxtRank").Rect({0.0f, 0.5f}, {150.0f, 80.0f}, {85.0f, 0.0f}).Text("", kRankFont).Clickless().text();
                              ui::Node mine = ui::Node(visual, "HolderPlayer").Stretch().Active(false);
                              user->holderPlayer = mine.go();
                              user->txtRankPlayer = ui::Node(mine, "TxtRankPlayer")
                                                        .Rect({0.0f, 0.5f}, {150.0f, 80.0f}, {85.0f, 0.0f})
                                                        .Text("", kRankFont, engine::TextAnchor::MiddleCenter, kPlayerRankColor)
                                                        .Clickless()
                                                        .text();
                              // Shares its offset of 85 with both rank texts and starts hidden, as
                              // it takes the place of a number.
                              user->imgRank = ui::Node(visual, "ImgRank")
                                                  .Rect({0.0f, 0.5f}, {90.0f, 90.0f}, {85.0f, 0.0f})
                                                  .Image("", kPlayerRankColor)
                                                  .Active(false)
                                                  .image();
                              user->imgAvatar =
                                  ui::Node(visual, "ImgAvatar").Rect({0.0f, 0.5f}, {90.0f, 90.0f}, {210.0f, 0.0f}).Image().Clickless().image();
                              user->imgCountry =
                                  ui::Node(visual, "ImgCountry").Rect({0.0f, 0.5f}, {60.0f, 40.0f}, {295.0f, 0.0f}).Image().Clickless().image();
                              user->txtName = ui::Node(visual, "TxtName")
                                                  .Rect({0.0f, 0.5f}, {420.0f, 80.0f}, {550.0f, 0.0f})
                                                  .Text("", kNameFont, engine::TextAnchor::MiddleLeft)
                                                  .Clickless()
                                                  .text();
                              user->txtLevel = ui::Node(visual, "TxtLevel")
                                                   .Rect({1.0f, 0.5f}, {200.0f, 80.0f}, {-120.0f, 0.0f})
                                                   .Text("", kNameFont, engine::TextAnchor::MiddleRight)
                                                   .Clickless()
                                                   .text();
                              return row.go();
                          }};
}

} // namespace

// Gives the same rank for the same fetch time, so reopening the view does not make the number
// jump. It changes only when the stored time changes.
int UIRanking::FallbackRank(std::int64_t lastFetchMs) {
    const auto bits = static_cast<std::uint64_t>(lastFetchMs);
    // Folds both halves of the time into the 32-bit seed: 0x100000002 gives 2 ^ 1 = 3.
    const auto seed = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
    std::mt19937 generator(seed);
    // Both ends count, so the span is 99998 - 5000 + 1 = 94999. The remainder is 0 to 94998 and
    // the result 5000 to 99998. The standard fixes the output of mt19937 but not that of its
    // distributions, so the plain remainder keeps the rank equal across standard libraries.
    constexpr std::uint32_t span = kFallbackRankMax - kFallbackRankMin + 1;
    return kFallbackRankMin + static_cast<int>(generator() % span);
}

// Null entries do not count: 100 entries of which one is null make 99, and the record is replaced.
bool UIRanking::NeedsGenerated(const DataRankingGlobal* ranking) {
    if (!ranking) return true;
    std::vector<const DataUser*> entries;
    for (const auto& user : ranking->top_100)
        if (user) entries.push_back(user.get());
    // The count has to be tested first, since front() may not be called on an empty vector.
    return static_cast<int>(entries.size()) < kTopCount || entries.front()->level < 1;
}

// Does nothing once a manager is bound. While there is none, each call tries again, so a view
// opened before the game manager exists can still bind later.
void UIRanking::BindManager() {
    if (manager) return;
    if (GameManager* game = GameManager::Instance()) manager = game->GetManagerComponent<RankingManager>();
}

// Binding comes first because ShowGlobal gives up without a manager.
void UIRanking::Initialized(bool) {
    BindManager();
    ShowGlobal();
}

void UIRanking::ResetPlayer() {
    if (RankingGlobalPanel* panel = rankGlobal.get()) panel->Show();
}

// Keeps the callback and activates the view, but does not fill the list; that happens through
// Initialized.
void UIRanking::Show(std::function<void()> hide) {
    onHide = std::move(hide);
    gameObject()->SetActive(true);
    BindManager();
}

// The panel is hidden before anything can fail, so without a manager no old rows stay on screen.
void UIRanking::ShowGlobal() {
    if (engine::GameObject* loading = objLoading.get()) loading->SetActive(false);
    RankingGlobalPanel* panel = rankGlobal.get();
    if (panel) panel->Hide();
    RankingManager* ranking = manager.get();
    if (!ranking) {
        engine::Log::Error("UIRanking: no ranking manager under the game manager; the ranking stays empty");
        return;
    }
    std::shared_ptr<DataRankingGlobal> record = ranking->GetRankingGlobal();
    // A null record also counts as one to replace. If there is no UserManager, the short or null
    // record is kept and the steps below cope with it.
    if (NeedsGenerated(record.get())) {
        GameManager* game = GameManager::Instance();
        UserManager* users = game ? game->GetManagerComponent<UserManager>() : nullptr;
        if (users) {
            record = users->GetFakeRankingGlobal();
            // Hands the generated list to the manager as its record, in place of the one just
            // rejected.
            ranking->SetRankingGlobal(record);
        }
    }
    // This rank stands unless the record places the current player below.
    int rank = FallbackRank(ServerHub::lastTimeGetRankingGlobal());
    // Null entries of a reply or a damaged file are dropped; at most the top 100 is shown.
    std::vector<std::shared_ptr<DataUser>> list;
    if (record)
        for (const auto& user : record->top_100)
            if (user && static_cast<int>(list.size()) < kTopCount) list.push_back(user);
    if (record && record->player_rank) {
        master::DataUserManager* data = master::DataUserManager::Instance();
        const std::shared_ptr<DataUser> me = data ? data->GetDataUser() : nullptr;
        // The uuid must match because the record may carry the rank of another identity; in that
        // case the fallback rank stays.
        if (me && record->player_rank->player_uuid == me->player_uuid)
            rank = record->player_rank->Get<int>(RankingManager::kRank);
    }
    if (panel) {
        // The panel gets its rows and rank before it is shown. The list may be empty here, and the
        // rank is still passed.
        panel->Initialied(this, list, rank);
        panel->Show();
    }
    // A fresh list only replaces the stored record, which the next opening shows.
    ranking->RequestGetRankGlobal([](std::shared_ptr<DataRankingGlobal>) {});
}

void UIRanking::RequestClaimGift() {
    if (engine::GameObject* loading = objLoading.get()) loading->SetActive(true);
    RankingManager* ranking = manager.get();
    if (!ranking) return;
    // The answer may come after the view is destroyed, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<UIRanking> self(this);
    ranking->RequestClaimGiftRank([self](int status) {
        if (UIRanking* me = self.get()) me->ClaimGiftDone(status);
    });
}

// The loading mark goes away for every status. Only a status of 1 or more, with the manager still
// alive, goes on to the claim.
void UIRanking::ClaimGiftDone(int status) {
    if (engine::GameObject* loading = objLoading.get()) loading->SetActive(false);
    RankingManager* ranking = manager.get();
    if (status < 1 || !ranking) return;
    master::Observer::Notify(master::ObserverName::end_leagues, false, true);
    // The score is passed on before ClaimGiftLeagues runs, while the rank index below is read
    // after it. Without a DataManager only the score step is skipped.
    if (DataManager* data = engine::FindObjectOfType<DataManager>())
        data->ScoreLeagues(ranking->GetDataLeagues()->scoreLeaguesInServer);
    ranking->ClaimGiftLeagues();
    RankingManager::lastRankLeaguesToDay(ranking->getIdxRankLeagues());
}

// Returns a wired but empty view: the manager is unbound and the rows are blank until Initialized
// is called.
UIRanking* UIRanking::Build(ui::Node& page) {
    ui::Node root = ui::Node(page, "UIRanking").Stretch({0, 0, kTopBarHeight, 0});
    auto* ranking = root.go()->AddComponent<UIRanking>();
    ui::Node(root, "TxtTitle")
        .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
        .Pivot({0.5f, 1.0f})
        .Size({0.0f, static_cast<float>(kTitleHeight)})
        .Text("Global ranking", kTitleFont)
        .Clickless();
    ranking->objLoading = ui::Node(root, "ObjLoading").Rect({0.5f, 0.5f}, {400.0f, 80.0f}).Text("...", kTitleFont).Active(false).go();

    ui::Node panelNode = ui::Node(root, "RankingGlobalPanel").Stretch({0, 0, kTitleHeight, 0});
    auto* panel = panelNode.go()->AddComponent<RankingGlobalPanel>();
    panel->uiRanking = ranking;
    ranking->rankGlobal = panel;

    // Each podium row brings the gap below it, so the height is 3 * (110 + 10) = 360 and the rows
    // start at 0, -120 and -240.
    const float podiumHeight = kPodiumRows * (kRowHeight + kRowGap);
    ui::Node podium = ui::Node(panelNode, "Podium").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, podiumHeight});
    for (int i = 0; i < kPodiumRows; ++i) {
        auto* top = engine::Instantiate<UIRankUser>(RankRow("Top" + std::to_string(i + 1), kPodiumColors[i]),
                                                    podium.go()->transform());
        engine::RectTransformOf(top)->set_anchoredPosition({0.0f, -static_cast<float>(i) * (kRowHeight + kRowGap)});
        panel->userRankTop.emplace_back(top);
    }

    // Room for the player's row with one gap under it and one above: 110 + 2 * 10 = 130.
    const int below = static_cast<int>(kRowHeight + 2.0f * kRowGap);
    // The image is invisible (alpha 0) but, unlike the labels, not Clickless, so drags that start
    // between rows still reach the list.
    ui::Node view = ui::Node(panelNode, "List").Stretch({0, 0, static_cast<int>(podiumHeight), below}).Image("", kClear);
    view.With<engine::RectMask2D>();
    ui::Node content = ui::Node(view, "Content").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 0.0f});
    // On the menu's ranking page a sideways drag on the list turns the pages.
    auto* scroll = view.go()->AddComponent<VerticalScrollWithHorizontalPass>();
    scroll->content = content.rect();
    scroll->horizontal = false;
    auto* pool = ui::Node(panelNode, "ListPool").go()->AddComponent<ScrollPool>();
    // The panel and the pool share one prefab, so list rows have the same parts as the podium rows
    // and the player's row.
    panel->userRankingPf = RankRow("UserRanking", kRowColor);
    pool->prefab = panel->userRankingPf;
    pool->scrollRect = scroll;
    pool->content = content.rect();
    pool->holder = content.rect();
    pool->itemSpacing = kRowGap;
    panel->scroll = pool;

    // RankRow anchors a row to the top centre, so this one is moved to the bottom centre. Raised
    // by one gap, it covers 10 to 120 units from the bottom, inside the 130 kept free below the
    // list.
    auto* mine = engine::Instantiate<UIRankUser>(RankRow("MyRank", kPlayerRowColor), panelNode.go()->transform());
    engine::RectTransform* mineBox = engine::RectTransformOf(mine);
    mineBox->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    mineBox->set_pivot({0.5f, 0.0f});
    mineBox->set_anchoredPosition({0.0f, kRowGap});
    panel->myRank = mine;
    return ranking;
}
