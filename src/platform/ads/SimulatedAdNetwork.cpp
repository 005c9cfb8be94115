/*
 * Answers ad loads and shows from scripts, with the scripts, held ads and shows guarded by one
 * mutex and the callbacks posted to a worker thread. Load raises a per-unit count of held ads;
 * Show lowers it by one and registers a running show; CloseShow later posts the reward and close
 * events that Show left out. Accept then filters events by show id, so overlapping sources of the
 * same event do no harm. Delays are only written into the answers, and nothing here waits for
 * them.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <vector>

namespace platform::ads {

// Built on the first call; the language guarantees a single construction even when several threads
// arrive together.
SimulatedAdNetwork& SimulatedAdNetwork::Default() {
    static SimulatedAdNetwork network;
    return network;
}

SimulatedAdNetwork::SimulatedAdNetwork() : thread_("ad network") {}

void SimulatedAdNetwork::SetScript(const std::string& format, const std::string& unitId, Script script) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[{format, unitId}] = script;
}

void SimulatedAdNetwork::SetFormatScript(const std::string& format, Script script) {
    std::lock_guard<std::mutex> lock(mutex_);
    formatScripts_[format] = script;
}

void SimulatedAdNetwork::SetDefaultScript(Script script) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultScript_ = script;
}

// The most specific script wins: unit, then format, then default. This takes the mutex itself, and
// std::mutex is not recursive, so Load and Show call it before they lock.
SimulatedAdNetwork::Script SimulatedAdNetwork::ScriptFor(const std::string& format, const std::string& unitId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto found = scripts_.find({format, unitId}); found != scripts_.end()) return found->second;
    if (auto found = formatScripts_.find(format); found != formatScripts_.end()) return found->second;
    return defaultScript_;
}

void SimulatedAdNetwork::Load(const std::string& format, const std::string& unitId, LoadCallback answer) {
    const Script script = ScriptFor(format, unitId);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({"load", format, unitId, ""});
        // The ad is held from this moment, before the answer is delivered and whatever loadSeconds
        // says. Two filled loads of one unit give a count of 2, enough for two shows.
        if (script.fill) ++loaded_[{format, unitId}];
    }
    thread_.Post([script, answer = std::move(answer)] {
        if (answer) answer({script.fill, script.fill ? script.paidValue : 0.0, script.loadSeconds});
    });
}

bool SimulatedAdNetwork::Show(const std::string& format, const std::string& unitId, ShowCallback answer) {
    return Show(format, unitId, "", std::move(answer));
}

bool SimulatedAdNetwork::Show(const std::string& format, const std::string& unitId, const std::string& placement,
                              ShowCallback answer) {
    const Script script = ScriptFor(format, unitId);
    int showId = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({"show", format, unitId, placement});
        auto held = loaded_.find({format, unitId});
        // The request is already recorded, so a refused show still appears in Requests().
        if (held == loaded_.end() || held->second < 1) return false;
        // A count of 2 drops to 1 and stays; a count of 1 drops to 0 and its entry is removed.
        if (--held->second == 0) loaded_.erase(held);
        showId = ++lastShowId_;
        RunningShow& show = shows_[showId];
        show.ad = {showId, format, unitId, placement, script.showSeconds, script.closedByScript};
        show.script = script;
        // Copied, not moved: the first events are posted with answer below, and CloseShow needs
        // this copy for the later ones.
        show.answer = answer;
        // A banner is registered as not on screen, so OnScreen skips it and CloseShow refuses its
        // id.
        show.onScreen = !script.showFails && format != kFormatBanner;
    }
    std::vector<ShowAnswer> events;
    if (script.showFails) {
        events.push_back({ShowEvent::Failed, 0.0, 0.0f, showId});
    } else {
        // With showSeconds 5 and closedByScript, reward and reportClose set, the batch is Shown
        // and Paid at 0, then Rewarded and Closed at 5. Without closedByScript it ends after Paid.
        events.push_back({ShowEvent::Shown, 0.0, 0.0f, showId});
        events.push_back({ShowEvent::Paid, script.paidValue, 0.0f, showId});
        // Only a scripted player closes the ad by itself; otherwise the
        // reward and the close wait for CloseShow.
        if (script.closedByScript && script.reward)
            events.push_back({ShowEvent::Rewarded, 0.0, script.showSeconds, showId});
        if (script.closedByScript && script.reportClose)
            events.push_back({ShowEvent::Closed, 0.0, script.showSeconds, showId});
    }
    thread_.Post([events = std::move(events), answer = std::move(answer)] {
        if (answer) answer(events);
    });
    return true;
}

std::optional<SimulatedAdNetwork::OnScreenAd> SimulatedAdNetwork::OnScreen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Ids only grow and the map is sorted by id, so walking backwards meets the latest show first.
    for (auto show = shows_.rbegin(); show != shows_.rend(); ++show)
        if (show->second.onScreen) return show->second.ad;
    return std::nullopt;
}

bool SimulatedAdNetwork::CloseShow(int showId) {
    std::vector<ShowAnswer> events;
    ShowCallback answer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto show = shows_.find(showId);
        if (show == shows_.end() || !show->second.onScreen) return false;
        RunningShow& running = show->second;
        // Cleared under the lock, so a second call for the same show returns false and posts
        // nothing.
        running.onScreen = false;
        if (running.script.reward) events.push_back({ShowEvent::Rewarded, 0.0, 0.0f, showId});
        if (running.script.reportClose) events.push_back({ShowEvent::Closed, 0.0, 0.0f, showId});
        answer = std::move(running.answer);
    }
    // With neither a reward nor a reported close there is nothing to post, yet the ad has left the
    // screen and the call still succeeds.
    if (!events.empty())
        thread_.Post([events = std::move(events), answer = std::move(answer)] {
            if (answer) answer(events);
        });
    return true;
}

bool SimulatedAdNetwork::Accept(int showId, ShowEvent event) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto show = shows_.find(showId);
    // Real ids start at 1, so 0, the default in ShowAnswer, stands for no registered show and
    // passes. Other unknown ids, such as those forgotten by Reset, are refused.
    if (show == shows_.end()) return showId == 0;
    RunningShow& running = show->second;
    // Once ended, a show refuses every kind of event, including a late reward.
    if (running.ended) return false;
    switch (event) {
    case ShowEvent::Rewarded:
        if (running.rewarded) return false;
        running.rewarded = true;
        return true;
    case ShowEvent::Closed:
    case ShowEvent::Failed:
        running.ended = true;
        running.onScreen = false;
        // The show is over: nothing of it is needed any more.
        running.answer = nullptr;
        return true;
    case ShowEvent::Shown:
    case ShowEvent::Paid:
        return true;
    }
    return true;
}

bool SimulatedAdNetwork::HasAd(const std::string& format, const std::string& unitId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto held = loaded_.find({format, unitId});
    return held != loaded_.end() && held->second > 0;
}

bool SimulatedAdNetwork::ShowBannerView(BannerView view) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back({"show", view.format, view.unitId, view.placement});
    auto held = loaded_.find({view.format, view.unitId});
    if (held == loaded_.end() || held->second < 1) return false;
    // Dropping the owner's old view keeps one view per owner; its replacement goes to the end of
    // the order.
    std::erase_if(bannerViews_, [&view](const BannerView& shown) { return shown.owner == view.owner; });
    bannerViews_.push_back(std::move(view));
    return true;
}

void SimulatedAdNetwork::HideBannerView(const std::string& owner) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(bannerViews_, [&owner](const BannerView& shown) { return shown.owner == owner; });
}

std::vector<SimulatedAdNetwork::BannerView> SimulatedAdNetwork::BannerViews() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerViews_;
}

// Returns a copy, so the caller can read it without the lock while other threads add requests.
std::vector<SimulatedAdNetwork::Request> SimulatedAdNetwork::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// A unit is listed once per matching request, so repeats stay and refused shows count.
std::vector<std::string> SimulatedAdNetwork::UnitsAsked(const std::string& kind, const std::string& format) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> units;
    for (const Request& request : requests_)
        if (request.kind == kind && request.format == format) units.push_back(request.unitId);
    return units;
}

void SimulatedAdNetwork::Reset() {
    // Called before locking, since an answer running on that thread may itself need the mutex.
    thread_.Stop();
    std::lock_guard<std::mutex> lock(mutex_);
    bannerViews_.clear();
    scripts_.clear();
    formatScripts_.clear();
    defaultScript_ = Script{};
    loaded_.clear();
    requests_.clear();
    // lastShowId_ keeps its value, so a later show cannot be mistaken for one from before the
    // reset.
    shows_.clear();
}

} // namespace platform::ads
