#pragma once
// One ad class of the maker's Android plugin as the simulated device has it
// (the AdMob, Meta, myTarget, Yandex and MAX objects). Each object is made
// with (activity, listener) and keeps its own state: the ads it loaded, by
// format and placement (one per format for the objects without placements).
// Its methods have the plugin's names and Java types; a call of other types
// raises java.lang.NoSuchMethodError. Every call is recorded (java()).
//
// The ads come from a SimulatedAdNetwork, which scripts each format and ad
// unit (fill, load time, show failure, reward, time on screen, close) and
// draws a shown ad on the phone's screen until the player closes it. This
// class adds what the plugin itself reports, scripted per format and unit
// (Answer): the serving network's name, the error texts, a show refused at
// once, the revenue of an impression and a click of the player.
//
// The object answers on its own PluginThread, each answer at the wall-clock
// time (engine::Clock) the network's script gives: a load loadSeconds after
// it was asked, a show's close showSeconds after it showed. A failing
// listener call (no such method, a failure of the game's side) is logged on
// that thread, which goes on with the next answer.
//
// Tests: Settle() waits until every answer that is due has been delivered.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/PluginThread.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedAdObject {
public:
    // How the plugin object names its callbacks and orders their arguments.
    enum class Dialect {
        // (int code, placement, id, network ...) for every format: AdMob.
        Coded,
        // The same without the network's name but in the revenue: Meta.
        CodedNoNetwork,
        // The same with the network before the id in onShowed and a revenue
        // of seven values: MAX.
        CodedMax,
        // No code, placement or id; the format in the method's name:
        // myTarget and Yandex.
        Named,
    };

    // The plugin's ad-type codes these objects serve.
    static constexpr int kBanner = 0, kBannerCl = 1, kBannerRect = 2, kNativeFull = 3, kFull = 4, kGift = 5,
                         kNativeCl = 6, kOpenAd = 7, kBnNt = 10, kFullRwInter = 11, kFullRwRw = 12, kRectNt = 13,
                         kNativeIcFull = 30;
    // The network format of a code, by which the network's scripts and
    // records name it: "banner", "banner_cl", "rect", "native_full",
    // "full", "gift", "native_cl", "open_ad", "bnnt", "full_rw_inter",
    // "full_rw_rw", "rect_nt", "native_ic_full".
    static const char* FormatOf(int code);

    // What the plugin reports of one unit beyond the network's script.
    struct Answer {
        std::string network = "admob";
        // The error of a load that found no ad, and of a failed show.
        std::optional<std::string> loadError = std::string("No fill");
        std::optional<std::string> showError = std::string("Ad failed to show");
        // The show answers false at once, though an ad is loaded.
        bool refuseShow = false;
        // The revenue of the impression: precision, currency and value in
        // micros (without one: the network's paid value in micros).
        int precisionType = 1;
        std::string currencyCode = "USD";
        std::optional<std::int64_t> valueMicros;
        // The player clicks the ad once it is on screen.
        bool click = false;
    };

    // What one Java method does.
    enum class Op { Record, Load, Show, ShowBanner, LoadShowBanner, HideBanner, DestroyBanner, Clear };
    struct Method {
        const char* name;
        std::vector<JType> params;
        JType returns = JType::Void;
        Op op = Op::Record;
        int code = 0;
        // The argument holding the placement and the ad-unit id (-1: none).
        int placementArg = -1;
        int unitArg = -1;
        // The argument holding a banner's position (-1: none).
        int positionArg = -1;
    };

    SimulatedAdObject(std::string className, Dialect dialect, std::vector<Method> methods, std::string defaultNetwork,
                      ads::SimulatedAdNetwork* network = nullptr);
    ~SimulatedAdObject();
    SimulatedAdObject(const SimulatedAdObject&) = delete;
    SimulatedAdObject& operator=(const SimulatedAdObject&) = delete;

    void Register();
    void Unregister();

    const std::string& className() const;
    SimulatedJavaClass& java();
    ads::SimulatedAdNetwork& network();
    PluginThread& pluginThread();

    // The plugin's answers of one unit (by ad-type code and ad-unit id), of
    // every unit of a code, and of every other unit.
    void SetAnswer(int code, const std::string& unitId, Answer answer);
    void SetFormatAnswer(int code, Answer answer);
    void SetDefaultAnswer(Answer answer);

    // Objects made so far (the constructor calls), alive or not.
    int ObjectCount() const;
    // Waits until the network and this object have delivered every answer
    // that is due by the clock.
    void Settle();
    // Forgets answers, objects' ads and calls; drops answers not delivered.
    void Reset();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace platform::android
