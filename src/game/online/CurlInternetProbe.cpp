#include "online/CurlInternetProbe.h"

#include "engine/core/Log.h"

std::shared_ptr<InternetProbeAnswer> CurlInternetProbe::Head(const std::string& url, int timeoutSeconds) {
    auto answer = std::make_shared<InternetProbeAnswer>();
    if (url.empty()) {
        engine::Log::Info("ServerHub: no connectivity-check page set; the check reads as offline");
        answer->Finish(false);
        return answer;
    }
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    engine::HttpRequest request = engine::HttpRequest::Head(url);
    request.timeoutSeconds = static_cast<float>(timeoutSeconds);
    const engine::HttpRequestId id = http_->Send(std::move(request), [answer](engine::HttpResponse response) {
        answer->Finish(response.statusCode > 0 && response.statusCode < 400 &&
                       response.result != engine::HttpResult::ConnectionError);
    });
    if (id == engine::kNoHttpRequest) answer->Finish(false);
    return answer;
}
