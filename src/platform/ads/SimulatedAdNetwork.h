#pragma once
// The simulated ad-network package a phone's ad adapters talk to. Each ad
// unit (by format and ad-unit id) follows a script that tests set: whether
// a load fills, how long it takes, whether a show fails, whether a
// rewarded ad grants its reward, how long the ad stays on screen, whether
// its close is ever reported, and the value an impression is paid. An ad
// is shown only after a load filled it, and a show uses it up.
//
// A full-screen ad that went on screen plays for its scripted time, then
// shows its close button and stays there until the player closes it
// (CloseShow: the close button of the phone's ad screen was tapped), as a
// real network's ads do; a script may stand in for that player and close
// the ad as soon as its time is over. Its events carry the show's id, and
// the receiver lets each one through Accept, so a show reports its reward
// and its close at most once however it ended.
//
// Requests are answered on the network's own thread, as a real network's
// are; every answer carries the delay (seconds) after which the network
// would deliver it. Every load and show is recorded.
//
// Banners are views the network keeps on screen: a loaded banner unit is
// put up in its owner's slot (one view per adapter and format) and stays
// loaded while it is up, until the owner takes it down. The game's window
// draws the views the network holds.
//
// Threads: Load and Show may be called from any thread; the answers run on
// the network's thread. Tests call thread().WaitIdle() to have them.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/PluginThread.h"

namespace platform::ads {

class SimulatedAdNetwork {
public:
    // How one ad unit behaves.
    struct Script {
        // A load finds an ad, after loadSeconds.
        bool fill = true;
        float loadSeconds = 1.0f;
        // The ad fails to show (it is used up all the same).
        bool showFails = false;
        // A rewarded ad grants its reward before it closes.
        bool reward = true;
        // Seconds the ad plays before its close button shows (a rewarded
        // ad has earned its reward by then).
        float showSeconds = 5.0f;
        // The network reports the close; false: the close never arrives.
        bool reportClose = true;
        // A scripted player who closes the ad the moment its close button
        // shows: the reward and the close arrive showSeconds after the show
        // with no tap (and the phone's ad screen takes the ad away then,
        // even when its close is never reported). Off, the ad stays on
        // screen until CloseShow.
        bool closedByScript = false;
        // What an impression is paid (USD).
        double paidValue = 0.0;
    };

    struct Request {
        std::string kind;  // "load" or "show"
        std::string format;
        std::string unitId;
        // The placement the game asked a show for (empty for loads).
        std::string placement;
        bool operator==(const Request&) const = default;
    };

    // A banner on screen: the slot's owner (adapter and format), the unit
    // that filled it, the placement it was asked for and its position
    // (0 top, 1 bottom).
    struct BannerView {
        std::string owner;
        std::string format;
        std::string unitId;
        std::string placement;
        int position = 0;
        bool operator==(const BannerView&) const = default;
    };

    struct LoadAnswer {
        bool filled = false;
        double paidValue = 0.0;
        float delaySeconds = 0.0f;
    };
    // One event of a show, due delaySeconds after the show was asked.
    enum class ShowEvent { Shown, Failed, Paid, Rewarded, Closed };
    struct ShowAnswer {
        ShowEvent event = ShowEvent::Shown;
        double paidValue = 0.0;
        float delaySeconds = 0.0f;
        int showId = 0;
    };
    // A full-screen ad on the phone's screen.
    struct OnScreenAd {
        int showId = 0;
        std::string format;
        std::string unitId;
        std::string placement;
        // Seconds it plays before its close button shows.
        float showSeconds = 0.0f;
        // A scripted player closes it the moment its close button shows.
        bool closedByScript = false;
    };
    using LoadCallback = std::function<void(const LoadAnswer&)>;
    using ShowCallback = std::function<void(const std::vector<ShowAnswer>&)>;

    // The network every adapter of the game uses unless one is given.
    static SimulatedAdNetwork& Default();

    SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // The script of one unit, of every unit of a format, and of every other unit.
    void SetScript(const std::string& format, const std::string& unitId, Script script);
    void SetFormatScript(const std::string& format, Script script);
    void SetDefaultScript(Script script);
    Script ScriptFor(const std::string& format, const std::string& unitId) const;

    // Asks for an ad; the answer arrives on the network's thread.
    void Load(const std::string& format, const std::string& unitId, LoadCallback answer);
    // Shows a loaded ad: false at once when the unit holds none; otherwise
    // true, and the show's events arrive on the network's thread.
    bool Show(const std::string& format, const std::string& unitId, ShowCallback answer);
    bool Show(const std::string& format, const std::string& unitId, const std::string& placement,
              ShowCallback answer);
    // The full-screen ad on screen (the latest one shown); none when every
    // show ended. Banners never take the screen.
    std::optional<OnScreenAd> OnScreen() const;
    // The player closes the ad of the show now: its reward (when scripted)
    // and its close (unless the close is never reported) arrive at once on
    // the network's thread. False when the show is no longer on screen.
    bool CloseShow(int showId);
    // Whether an event of a show, due now, may reach the game: not after the
    // show's close or failure was let through, and a reward only once. A
    // close or failure takes the ad off the screen.
    bool Accept(int showId, ShowEvent event);
    // Whether the unit holds a loaded ad.
    bool HasAd(const std::string& format, const std::string& unitId) const;

    // Puts the unit's banner up in the view's owner slot, in place of what
    // the slot showed: false (and nothing changes) when the unit holds no
    // loaded ad. Recorded as a show.
    bool ShowBannerView(BannerView view);
    // Takes the owner's banner down; nothing when it shows none.
    void HideBannerView(const std::string& owner);
    // The banners on screen, in the order they went up (Reset takes them
    // all down).
    std::vector<BannerView> BannerViews() const;

    std::vector<Request> Requests() const;
    // Requests of one kind and format, in order.
    std::vector<std::string> UnitsAsked(const std::string& kind, const std::string& format) const;

    // The format of banners, which show in a strip, not on the full screen.
    static constexpr const char* kFormatBanner = "banner";

    // Forgets scripts, loaded ads and requests; answers not yet delivered are dropped.
    void Reset();
    android::PluginThread& thread() { return thread_; }

private:
    using Unit = std::pair<std::string, std::string>;
    struct RunningShow {
        OnScreenAd ad;
        Script script;
        ShowCallback answer;
        bool onScreen = true;
        bool rewarded = false;
        bool ended = false;
    };

    mutable std::mutex mutex_;
    std::map<Unit, Script> scripts_;
    std::vector<BannerView> bannerViews_;
    std::map<std::string, Script> formatScripts_;
    Script defaultScript_;
    std::map<Unit, int> loaded_;
    std::vector<Request> requests_;
    std::map<int, RunningShow> shows_;
    int lastShowId_ = 0;
    android::PluginThread thread_;
};

} // namespace platform::ads
