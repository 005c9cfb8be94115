#pragma once
// The base of the per-endpoint request objects: one shared object per
// endpoint class, a table of result callbacks by request id, and the
// decoding of answers from JSON into the endpoint's answer record TObj.
// An answer that is not JSON, does not fit the record or is the literal
// null reaches the callback as no record.
//
// Request ids: the caller proposes the device clock in ms; an id is the
// proposal when it is above the last id handed out (or none was), else the
// last id + 1, so the ids of one endpoint class strictly increase.
//
// Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"
#include "online/BaseApi.h"

namespace Myapi {

template <typename T, typename TObj>
class SingleTonApi : public BaseApi {
public:
    using Callback = std::function<void(std::shared_ptr<TObj>)>;

    std::int64_t idCurrMax = -1;
    std::map<std::int64_t, Callback> callBacks;

    // The shared object of the endpoint class, made on first use.
    static T& Instance() {
        if (!_instance) {
            if (ApiManager* runner = ApiManager::Instance.get()) _instance = runner->checkApi<T>();
            if (!_instance) _instance = std::make_shared<T>();
        }
        return *_instance;
    }
    // Forgets the shared object (a fresh launch).
    static void ResetInstance() { _instance.reset(); }

    std::int64_t addQueueCallback(std::int64_t idRequest, Callback callback) {
        if (!callback) return idRequest;
        const std::int64_t id = idCurrMax < 0 || idRequest > idCurrMax ? idRequest : idCurrMax + 1;
        idCurrMax = id;
        callBacks[id] = std::move(callback);
        return id;
    }

    void onLoadOk(std::int64_t idRequest, const std::string& text) override {
        try {
            const nlohmann::json j = engine::ParseJsonOrThrow(text);
            std::shared_ptr<TObj> record;
            if (!j.is_null()) record = std::make_shared<TObj>(j.template get<TObj>());
            Process(idRequest, std::move(record));
        } catch (const std::exception& e) {
            OnError(idRequest, e.what());
        }
    }
    void onLoadErr(std::int64_t idRequest, const std::string& error) override { OnError(idRequest, error); }

    virtual void OnError(std::int64_t idRequest, const std::string& error) {
        engine::Log::Info("travok: " + std::string(T::kApiName) + " request " + std::to_string(idRequest) +
                          " err=" + error);
    }
    virtual void Process(std::int64_t, std::shared_ptr<TObj>) {}

protected:
    static inline std::shared_ptr<T> _instance;

    // Hands the record (or none) to the callback of the id and forgets it.
    void HandOver(std::int64_t idRequest, std::shared_ptr<TObj> record) {
        auto found = callBacks.find(idRequest);
        if (found == callBacks.end()) return;
        Callback callback = std::move(found->second);
        callBacks.erase(found);
        callback(std::move(record));
    }
};

} // namespace Myapi
