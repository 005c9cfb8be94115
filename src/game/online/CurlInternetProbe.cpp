#include "online/CurlInternetProbe.h"

#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HeadRequest(const std::string& url, long timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

} // namespace

std::shared_ptr<InternetProbeAnswer> CurlInternetProbe::Head(const std::string& url, int timeoutSeconds) {
    InitCurlOnce();
    auto answer = std::make_shared<InternetProbeAnswer>();
    // The worker keeps the answer alive; nobody waits for the thread itself.
    std::thread([answer, url, timeout = static_cast<long>(timeoutSeconds)] { answer->Finish(HeadRequest(url, timeout)); })
        .detach();
    return answer;
}
