#pragma once
// The base of the game's request objects: it sends a request tagged with a
// request id through the request runner (ApiManager) and routes the answer
// by that id to onLoadOk or onLoadErr. Request objects live for the process
// and are shared (they hand out weak references to themselves to the
// answers in flight).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "online/ApiManager.h"

namespace Myapi {

class BaseApi : public std::enable_shared_from_this<BaseApi> {
public:
    virtual ~BaseApi() = default;

    bool isLogContent = false;

    void GetRequest(std::int64_t idRequest, const std::string& url, int timeout = 0, bool isgetCache = false,
                    bool isCache = false, const std::string& accessToken = {});
    // A POST without a body.
    void PostRequest(std::int64_t idRequest, const std::string& url, int timeout = 0, bool isgetCache = false,
                     bool isCache = false, const std::string& accessToken = {});
    // A POST of the text, form-encoded.
    void PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data, int timeout = 0,
                     bool isgetCache = false, bool isCache = false, const std::string& accessToken = {});
    void PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Bytes& data, int timeout = 0,
                     bool isgetCache = false, bool isCache = false, const std::string& accessToken = {});
    void PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Fields* fields,
                     const ApiManager::Fields* dicfiles, int timeout = 0, bool isgetCache = false,
                     bool isCache = false, const std::string& accessToken = {});
    void PutRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Bytes& data, int timeout = 0,
                    bool isgetCache = false, bool isCache = false, const std::string& accessToken = {});

    virtual void onLoadOk(std::int64_t idRequest, const std::string& text) = 0;
    virtual void onLoadErr(std::int64_t idRequest, const std::string& error) = 0;

protected:
    // The runner, or null after routing the failure of idRequest to onLoadErr.
    ApiManager* Runner(std::int64_t idRequest);
    // The callback that routes the answer of idRequest back to this object.
    ApiManager::TextResult Route(std::int64_t idRequest);
};

} // namespace Myapi
