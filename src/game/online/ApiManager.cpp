/*
 * Runs HTTP requests as coroutines and hands each outcome to the caller's callback. The get, post
 * and put calls only build a request; send adds headers and timeout and starts coRequest, which
 * answers from the file cache or the network and may save the answer. Text and byte answers share
 * that path, with the kind telling which of the two callbacks to use. The online time takes its
 * own route and comes from the date header of a web page. Awake must run before any request, since
 * it creates the HTTP client.
 */
#include "online/ApiManager.h"

#include <array>
#include <filesystem>
#include <span>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/io/AtomicFile.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "online/OnlineSettings.h"

namespace Myapi {

namespace {

// Largest cached answer read back, in bytes: the cached answers are short
// JSON texts and small files.
constexpr std::size_t kMaxCachedBytes = std::size_t{32} * 1024 * 1024;
// The boundary of the multipart forms: a text no field holds by chance.
constexpr const char* kFormBoundary = "----RopeGameFormBoundary7MA4YWxkTrZu0gW";

// Printable characters that EncodeFormText escapes. The percent sign is among them, so a literal %
// becomes %25 and cannot be mistaken for the start of an escape.
constexpr std::string_view kFormEscaped = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";

// The file name is built from the URL alone, so saveCache and getCacheData meet at the same file
// for the same URL.
std::string CacheFile(const std::string& url) {
    return zentrik::sdk::DownLoadUtil::pathCache() + "/" + zentrik::sdk::ImageLoader::url2nameData(url, 0);
}

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// Any status from 1 to 399 counts, redirects included. A status of 0 does not, nor does a
// connection error or a cancel, whatever the status.
bool Succeeded(const engine::HttpResponse& response) {
    if (response.result == engine::HttpResult::ConnectionError || response.result == engine::HttpResult::Cancelled)
        return false;
    return response.statusCode > 0 && response.statusCode < 400;
}

std::string ErrorText(const engine::HttpResponse& response) {
    return response.error.empty() ? "HTTP status " + std::to_string(response.statusCode) : response.error;
}

void Append(ApiManager::Bytes& body, std::string_view text) { body.insert(body.end(), text.begin(), text.end()); }

// The multipart form of the fields and files, each file read whole now.
ApiManager::Bytes FormBody(const ApiManager::Fields* fields, const ApiManager::Fields* files) {
    ApiManager::Bytes body;
    const std::string boundary = std::string("--") + kFormBoundary + "\r\n";
    if (fields)
        for (const auto& [name, value] : *fields) {
            Append(body, boundary);
            Append(body, "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n");
            Append(body, value);
            // This line break belongs to the boundary that follows, not to the field's value.
            Append(body, "\r\n");
        }
    if (files)
        for (const auto& [name, path] : *files) {
            // The size limit of cached answers applies to uploaded files too. A file that cannot
            // be read is logged, and its part is still written, with a name but no content.
            const std::optional<ApiManager::Bytes> content = engine::ReadFile(path, kMaxCachedBytes);
            if (!content) engine::Log::Error("travok: ApiManager-postRequest err=cannot read " + path);
            Append(body, boundary);
            Append(body, "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"" +
                             std::filesystem::path(path).filename().string() + "\"\r\n");
            Append(body, "Content-Type: application/octet-stream\r\n\r\n");
            if (content) body.insert(body.end(), content->begin(), content->end());
            Append(body, "\r\n");
        }
    // The two dashes after the boundary close the form; without them a reader would expect another
    // part.
    Append(body, std::string("--") + kFormBoundary + "--\r\n");
    return body;
}

// The length test comes first, so both characters exist before they are read. On failure the
// output keeps its old value.
bool TwoDigits(std::string_view s, std::size_t at, int& out) {
    if (at + 2 > s.size() || s[at] < '0' || s[at] > '9' || s[at + 1] < '0' || s[at + 1] > '9') return false;
    out = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years as well, where plain division would round towards zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: for 5 April, (153 * 1 + 2) / 5 = 31 days of March, plus 5 - 1, gives 35.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 itself the year is 1969, era 4 and doe 135080, so 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

} // namespace

std::string ApiManager::baseAppUrl() { return OnlineSettings::appServer; }

void ApiManager::Awake() {
    if (Instance && Instance.get() != this) return; // the first runner stays; this one idles
    Instance = this;
    isLoading = false;
    listApi.clear();
    http_ = std::make_unique<engine::HttpClient>();
}

void ApiManager::OnDestroy() {
    // Only the registered runner clears Instance; destroying a duplicate must not unregister the
    // one in use.
    if (Instance.get() == this) Instance = {};
    http_.reset();
}

std::string ApiManager::EncodeFormText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed: byte 0xC3 would then be negative and the shift below would
        // index kHex out of range. As unsigned it gives %c3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += "%20";
        } else if (byte < 0x20 || byte > 0x7E || kFormEscaped.find(c) != std::string_view::npos) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// Accepts one fixed-length GMT form with case-sensitive names and yields UTC milliseconds since
// 1970; any deviation gives none.
std::optional<std::int64_t> ApiManager::ParseDate(std::string_view s) {
    static constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // "ddd, dd MMM yyyy HH:mm:ss GMT" is exactly 29 characters.
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' ||
        s[22] != ':' || s.substr(25) != " GMT")
        return std::nullopt;
    int dayName = -1;
    for (std::size_t i = 0; i < kDays.size(); ++i)
        if (s.substr(0, 3) == kDays[i]) dayName = static_cast<int>(i);
    int month = -1;
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (s.substr(8, 3) == kMonths[i]) month = static_cast<int>(i) + 1;
    int day = 0, hi = 0, lo = 0, hour = 0, minute = 0, second = 0;
    if (dayName < 0 || month < 0 || !TwoDigits(s, 5, day) || !TwoDigits(s, 12, hi) || !TwoDigits(s, 14, lo) ||
        !TwoDigits(s, 17, hour) || !TwoDigits(s, 20, minute) || !TwoDigits(s, 23, second))
        return std::nullopt;
    const int year = hi * 100 + lo;
    const int monthDays = kMonthDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeap(year) ? 1 : 0);
    // 29 February passes only in a leap year, and a leap second written as :60 is refused.
    if (year < 1 || day < 1 || day > monthDays || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The named weekday must be the date's (1970-01-01 was a Thursday).
    if (((days % 7) + 7 + 4) % 7 != dayName) return std::nullopt;
    // For "Fri, 02 Jan 1970 01:01:01 GMT" days is 1: (1 * 24 + 1) * 60 + 1 = 1501 minutes, times
    // 60000, plus 1000, gives 90061000.
    return ((days * 24 + hour) * 60 + minute) * 60'000 + std::int64_t{second} * 1000;
}

// ---------------------------------------------------------------- cache

std::string ApiManager::getCache(const std::string& url) {
    const std::optional<Bytes> data = getCacheData(url);
    return data ? std::string(data->begin(), data->end()) : std::string();
}

std::optional<ApiManager::Bytes> ApiManager::getCacheData(const std::string& url) {
    const std::string file = CacheFile(url);
    std::error_code ec;
    // A missing file is an ordinary miss and is not logged; the error_code overload keeps a
    // file-system failure from throwing.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::optional<Bytes> data = engine::ReadFile(file, kMaxCachedBytes);
    if (!data) engine::Log::Info("travok: ApiManager-getCache err=cannot read " + file);
    return data;
}

void ApiManager::saveCache(const std::string& url, const std::string& text) {
    saveCache(url, Bytes(text.begin(), text.end()));
}

void ApiManager::saveCache(const std::string& url, const Bytes& data) {
    // URL and data must both be longer than the limit. coRequest applies the same limit to the
    // data it reads back.
    if (url.size() <= kShortestCacheable || data.size() <= kShortestCacheable) return;
    zentrik::sdk::DownLoadUtil::checkDirecCache();
    if (!engine::WriteFileAtomic(CacheFile(url), std::span<const std::uint8_t>(data)))
        engine::Log::Info("travok: ApiManager-saveCache err=cannot write " + CacheFile(url));
}

// ------------------------------------------------------------- requests

void ApiManager::setHeader(engine::HttpRequest& request, const std::string& accessToken) {
    auto& headers = request.headers;
    // The request may already carry a content type; dropping it first leaves a single header
    // instead of two.
    std::erase_if(headers, [](const auto& h) { return h.first == "Content-Type"; });
    headers.emplace_back("Content-Type", "application/json");
    if (!accessToken.empty()) headers.emplace_back("Authorization", "Bearer " + accessToken);
}

void ApiManager::getRequest(const std::string& url, TextResult result, int timeout, bool isgetCache, bool isCache,
                            const std::string& accessToken) {
    send(engine::HttpRequest::Get(url), Answer::Text, std::move(result), {}, timeout, isgetCache, isCache,
         accessToken);
}

void ApiManager::getRequest(const std::string& url, DataResult result, int timeout, bool isgetCache, bool isCache,
                            const std::string& accessToken) {
    send(engine::HttpRequest::Get(url), Answer::Bytes, {}, std::move(result), timeout, isgetCache, isCache,
         accessToken);
}

void ApiManager::postRequest(const std::string& url, TextResult result, int timeout, bool isgetCache, bool isCache,
                             const std::string& accessToken) {
    postRequest(url, std::string(), std::move(result), timeout, isgetCache, isCache, accessToken);
}

void ApiManager::postRequest(const std::string& url, const std::string& data, TextResult result, int timeout,
                             bool isgetCache, bool isCache, const std::string& accessToken) {
    // The text is percent-encoded here, while the byte overload below sends its data unchanged.
    send(engine::HttpRequest::Post(url, EncodeFormText(data), "application/json"), Answer::Text, std::move(result),
         {}, timeout, isgetCache, isCache, accessToken);
}

void ApiManager::postRequest(const std::string& url, const Bytes& data, TextResult result, int timeout,
                             bool isgetCache, bool isCache, const std::string& accessToken) {
    engine::HttpRequest request = engine::HttpRequest::Post(url, {}, "application/json");
    request.body = data;
    send(std::move(request), Answer::Text, std::move(result), {}, timeout, isgetCache, isCache, accessToken);
}

void ApiManager::postRequest(const std::string& url, const Fields* fields, const Fields* dicfiles, TextResult result,
                             int timeout, bool isgetCache, bool isCache, const std::string& accessToken) {
    engine::HttpRequest request = engine::HttpRequest::Post(url, {}, "application/json");
    request.body = FormBody(fields, dicfiles);
    send(std::move(request), Answer::Text, std::move(result), {}, timeout, isgetCache, isCache, accessToken);
}

void ApiManager::putRequest(const std::string& url, const Bytes& data, TextResult result, int timeout,
                            bool isgetCache, bool isCache, const std::string& accessToken) {
    send(engine::HttpRequest::Put(url, data), Answer::Text, std::move(result), {}, timeout, isgetCache, isCache,
         accessToken);
}

void ApiManager::send(engine::HttpRequest request, Answer kind, TextResult text, DataResult data, int timeout,
                      bool isgetCache, bool isCache, const std::string& accessToken) {
    setHeader(request, accessToken);
    request.timeoutSeconds = timeout > 0 ? static_cast<float>(timeout) : 0.0f;
    // The callbacks are copied, not moved, into the coroutine, because the failure path below
    // still needs them.
    if (StartCoroutine(coRequest(std::move(request), kind, text, data, isgetCache, isCache)) != 0) return;
    // An inactive runner cannot wait for an answer: the caller hears a failure.
    engine::Log::Error("travok: ApiManager cannot run requests while inactive");
    if (text) text(false, "The request runner is not active");
    if (data) data(false, std::nullopt);
}

engine::Routine ApiManager::coRequest(engine::HttpRequest request, Answer kind, TextResult text, DataResult data,
                                      bool isgetCache, bool isCache) {
    // Copied before the request is moved into the client, since saveCache needs it after the
    // answer.
    const std::string url = request.url;
    // The cache is consulted only while the network is reachable. A hit ends the routine after a
    // short wait without sending anything; a miss or a too short file falls through to the
    // network.
    if (isgetCache && Reachable()) {
        std::optional<Bytes> cached = getCacheData(url);
        if (cached && cached->size() > kShortestCacheable) {
            co_await engine::WaitForSeconds(kCachedAnswerDelaySeconds);
            if (kind == Answer::Bytes) {
                if (data) data(true, cached);
            } else if (text) {
                text(true, std::string(cached->begin(), cached->end()));
            }
            co_return;
        }
    }
    engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
    if (Succeeded(response)) {
        if (kind == Answer::Bytes) {
            if (data) data(true, response.body);
        } else if (text) {
            text(true, response.text());
        }
        // The body is still whole here because the callbacks above were not given it by move.
        if (isCache) saveCache(url, response.body);
    } else if (kind == Answer::Bytes) {
        if (data) data(false, std::nullopt);
    } else if (text) {
        text(false, ErrorText(response));
    }
}

void ApiManager::getTimeOnline(TimeResult result, int timeOut) {
    const std::string& page = OnlineSettings::timePage;
    if (page.empty()) {
        engine::Log::Info("travok: ApiManager-getTimeOnline: no time page set");
        if (result) result(false, -1);
        return;
    }
    // Built without send, so no JSON or bearer header is added and the cache stays out of it;
    // cached files hold only bodies, not the date header needed here.
    engine::HttpRequest request = engine::HttpRequest::Get(page);
    request.timeoutSeconds = timeOut > 0 ? static_cast<float>(timeOut) : 0.0f;
    if (StartCoroutine(coTimeOnline(std::move(request), result)) == 0 && result) result(false, -1);
}

engine::Routine ApiManager::coTimeOnline(engine::HttpRequest request, TimeResult result) {
    engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
    std::optional<std::int64_t> ms;
    // Only the date header is read and the body is ignored. A failed request, a missing header and
    // an unreadable date all end as (false, -1).
    if (Succeeded(response))
        if (const std::string* date = response.Header("date")) ms = ParseDate(*date);
    if (!ms && Succeeded(response)) engine::Log::Info("travok: ApiManager-getTimeOnline: no readable date header");
    if (result) result(ms.has_value(), ms.value_or(-1));
}

} // namespace Myapi
