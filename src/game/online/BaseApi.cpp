#include "online/BaseApi.h"

#include "engine/core/Log.h"

namespace Myapi {

ApiManager* BaseApi::Runner(std::int64_t idRequest) {
    if (ApiManager* runner = ApiManager::Instance.get()) return runner;
    engine::Log::Error("travok: no request runner; the request is not sent");
    onLoadErr(idRequest, "No request runner");
    return nullptr;
}

ApiManager::TextResult BaseApi::Route(std::int64_t idRequest) {
    return [self = weak_from_this(), idRequest](bool ok, const std::string& text) {
        const std::shared_ptr<BaseApi> api = self.lock();
        if (!api) return;
        if (ok) api->onLoadOk(idRequest, text);
        else api->onLoadErr(idRequest, text);
    };
}

void BaseApi::GetRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache,
                         const std::string& accessToken) {
    if (ApiManager* runner = Runner(idRequest))
        runner->getRequest(url, Route(idRequest), timeout, isgetCache, isCache, accessToken);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache,
                          const std::string& accessToken) {
    if (ApiManager* runner = Runner(idRequest))
        runner->postRequest(url, Route(idRequest), timeout, isgetCache, isCache, accessToken);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data, int timeout,
                          bool isgetCache, bool isCache, const std::string& accessToken) {
    if (ApiManager* runner = Runner(idRequest))
        runner->postRequest(url, data, Route(idRequest), timeout, isgetCache, isCache, accessToken);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Bytes& data, int timeout,
                          bool isgetCache, bool isCache, const std::string& accessToken) {
    if (ApiManager* runner = Runner(idRequest))
        runner->postRequest(url, data, Route(idRequest), timeout, isgetCache, isCache, accessToken);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Fields* fields,
                          const ApiManager::Fields* dicfiles, int timeout, bool isgetCache, bool isCache,
                          const std::string& accessToken) {
    if (ApiManager* runner = Runner(idRequest))
        runner->postRequest(url, fields, dicfiles, Route(idRequest), timeout, isgetCache, isCache, accessToken);
}

void BaseApi::PutRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Bytes& data, int timeout,
                         bool isgetCache, bool isCache, const std::string& accessToken) {
    if (ApiManager* runner = Runner(idRequest))
        runner->putRequest(url, data, Route(idRequest), timeout, isgetCache, isCache, accessToken);
}

} // namespace Myapi
