#pragma once
// The base of the game server's request objects: one request in flight at a
// time (countRequest), and the address of the game server. A request made
// while another is in flight, or while no game server is set, is not sent:
// its callback hears none at once.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/ConfigManager.h"
#include "engine/core/Log.h"
#include "online/SingleTonApi.h"
#include "sdk/GameHelper.h"

namespace Myapi {

template <typename T, typename TObj>
class GameServerApi : public SingleTonApi<T, TObj> {
    using Base = SingleTonApi<T, TObj>;

public:
    using typename Base::Callback;

    // Requests of this object in flight (0 or 1).
    int countRequest = 0;

    void Process(std::int64_t idRequest, std::shared_ptr<TObj> record) override {
        Finished();
        this->HandOver(idRequest, std::move(record));
    }
    void OnError(std::int64_t idRequest, const std::string& error) override {
        Base::OnError(idRequest, error);
        Finished();
        this->HandOver(idRequest, nullptr);
    }

protected:
    struct Start {
        std::int64_t id = 0;
        std::string base;
    };
    // The request's id and the game server's address, or none after the
    // callback heard none.
    std::optional<Start> Begin(Callback& callback) {
        if (countRequest > 0) {
            engine::Log::Info(std::string("travok: ") + T::kApiName + " a request is in flight; this one is answered with none");
            if (callback) callback(nullptr);
            return std::nullopt;
        }
        std::string base = ConfigManager::CF_DomainServer();
        if (base.empty()) {
            engine::Log::Info(std::string("travok: ") + T::kApiName + " no game server set; nothing sent");
            if (callback) callback(nullptr);
            return std::nullopt;
        }
        ++countRequest;
        const std::int64_t id =
            this->addQueueCallback(zentrik::sdk::GameHelper::CurrentTimeMilisReal(), std::move(callback));
        return Start{id, std::move(base)};
    }

    void Finished() {
        if (countRequest > 0) --countRequest;
    }
};

} // namespace Myapi
