#pragma once
// The game's one HTTP request runner. Every request of the game's own
// services (the request objects, the level download, the event log, the
// network time) goes through it: each call starts a frame routine on the
// component that builds the request, sends it, waits without holding up the
// frame and calls the caller back once, on the main thread.
//
// Every request carries "Content-Type: application/json" and, for a
// non-empty token, "Authorization: Bearer <token>". A request succeeds when
// an answer arrived with a status below 400.
//
// An optional response cache keeps one file per address in the download
// cache folder: with isgetCache a cached answer longer than 5 characters is
// handed back after 0.2 s instead of a request, while the network is
// reachable; with isCache a successful answer is stored.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/net/HttpClient.h"

namespace Myapi {

class BaseApi;

class ApiManager : public engine::Component {
    COMPONENT(Myapi, ApiManager)
public:
    using Bytes = std::vector<std::uint8_t>;
    // (success, body text) or (false, the client's error text).
    using TextResult = std::function<void(bool, const std::string&)>;
    // (success, body bytes) or (false, no data).
    using DataResult = std::function<void(bool, const std::optional<Bytes>&)>;
    // (true, Unix ms) or (false, -1).
    using TimeResult = std::function<void(bool, std::int64_t)>;
    // Text fields or file parts of a form, in order.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr bool isLog = false;
    static constexpr const char* API_GIFT_CODE = "checkgiftcode?";
    // Cached answers and addresses this long or shorter are never used.
    static constexpr std::size_t kShortestCacheable = 5;
    // A cached answer is handed back after this many seconds, as a quick
    // request would answer.
    static constexpr float kCachedAnswerDelaySeconds = 0.2f;
    // Ticks of 100 ns from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;

    static inline engine::Ref<ApiManager> Instance;

    bool isLoading = false;
    std::vector<std::shared_ptr<BaseApi>> listApi;

    // The in-house app service's base address (a setting).
    static std::string baseAppUrl();

    void getRequest(const std::string& url, TextResult result, int timeout = 0, bool isgetCache = false,
                    bool isCache = false, const std::string& accessToken = {});
    void getRequest(const std::string& url, DataResult result, int timeout = 0, bool isgetCache = false,
                    bool isCache = false, const std::string& accessToken = {});
    // A POST without a body.
    void postRequest(const std::string& url, TextResult result, int timeout = 0, bool isgetCache = false,
                     bool isCache = false, const std::string& accessToken = {});
    // A POST of the text, form-encoded (EncodeFormText); the empty text sends no body.
    void postRequest(const std::string& url, const std::string& data, TextResult result, int timeout = 0,
                     bool isgetCache = false, bool isCache = false, const std::string& accessToken = {});
    // A POST of the bytes as they are.
    void postRequest(const std::string& url, const Bytes& data, TextResult result, int timeout = 0,
                     bool isgetCache = false, bool isCache = false, const std::string& accessToken = {});
    // A POST of a multipart form: the text fields, then the files (field
    // name to path), each read whole now. Either may be null.
    void postRequest(const std::string& url, const Fields* fields, const Fields* dicfiles, TextResult result,
                     int timeout = 0, bool isgetCache = false, bool isCache = false,
                     const std::string& accessToken = {});
    void putRequest(const std::string& url, const Bytes& data, TextResult result, int timeout = 0,
                    bool isgetCache = false, bool isCache = false, const std::string& accessToken = {});
    // The time read from the "date" header of the time page (a setting).
    void getTimeOnline(TimeResult result, int timeOut);

    template <typename T>
    std::shared_ptr<T> checkApi() const {
        for (const std::shared_ptr<BaseApi>& api : listApi)
            if (auto typed = std::dynamic_pointer_cast<T>(api)) return typed;
        return nullptr;
    }
    template <typename T>
    static bool isOfType(const BaseApi* api) {
        return dynamic_cast<const T*>(api) != nullptr;
    }

    // The cached answer of the address: empty text or no data when absent.
    static std::string getCache(const std::string& url);
    static std::optional<Bytes> getCacheData(const std::string& url);
    static void saveCache(const std::string& url, const std::string& text);
    static void saveCache(const std::string& url, const Bytes& data);
    static void setHeader(engine::HttpRequest& request, const std::string& accessToken);

    // The form encoding of a text POST's body, byte by byte over the UTF-8:
    // space as "%20"; control bytes, bytes above 0x7E and the characters
    // @&;:<>=?'/\!#%+$,{}|^[]"` as "%" and two lower-case hex digits.
    static std::string EncodeFormText(std::string_view text);
    // The Unix ms of a "date" header in the form "ddd, dd MMM yyyy HH:mm:ss GMT";
    // none when it is not exactly that.
    static std::optional<std::int64_t> ParseDate(std::string_view date);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Answer { Text, Bytes };
    void send(engine::HttpRequest request, Answer kind, TextResult text, DataResult data, int timeout,
              bool isgetCache, bool isCache, const std::string& accessToken);
    engine::Routine coRequest(engine::HttpRequest request, Answer kind, TextResult text, DataResult data,
                              bool isgetCache, bool isCache);
    engine::Routine coTimeOnline(engine::HttpRequest request, TimeResult result);

    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace Myapi
