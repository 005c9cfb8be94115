#pragma once
// The install-attribution client: it is started with a developer key and an
// app id, tells a listener the install's conversion data (or why there is
// none), and takes events, ad-revenue records and cross-promotion clicks and
// impressions. The game reaches the installed client through Current();
// tests install a SimulatedAttribution of their own (or read the built-in one).
// Main thread only: the client calls its listener on the main thread.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::services {

// The notices of the attribution client.
class ConversionDataListener {
public:
    virtual ~ConversionDataListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// Who mediated a paid ad impression.
enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax, Custom, DirectMonetization };

// One paid ad impression as the client records it.
struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

class Attribution {
public:
    using TextMap = std::map<std::string, std::string>;
    // A callback text's members in their order; a value that is not text is
    // given as its JSON text.
    using ValueList = std::vector<std::pair<std::string, std::string>>;

    virtual ~Attribution() = default;

    virtual void setIsDebug(bool debug) = 0;
    virtual void setHost(std::string_view prefix, std::string_view domain) = 0;
    // The listener (may be null) gets the conversion-data notices once started.
    virtual void initSDK(std::string_view devKey, std::string_view appId, ConversionDataListener* listener) = 0;
    virtual void startSDK() = 0;
    // The listener goes away: no notice reaches it any more.
    virtual void removeListener(ConversionDataListener* listener) = 0;
    virtual void SendEvent(std::string_view name, const TextMap& values) = 0;
    virtual void logAdRevenue(const AdRevenueData& revenue, const TextMap& additionalParameters) = 0;
    // The members of a conversion-data text; empty when it is no JSON object.
    virtual ValueList CallbackStringToDictionary(std::string_view text) = 0;
    virtual void AFLog(std::string_view method, std::string_view text) = 0;
    // A click on a cross-promoted app (its store page opens), and one showing.
    virtual void attributeAndOpenStore(std::string_view appId, std::string_view campaign, const TextMap& values) = 0;
    virtual void recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                              const TextMap& values) = 0;

    static Attribution& Current();
    // Installs a client; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(Attribution* client);
};

} // namespace platform::services
