#include "ads/SpecialConditionShow.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

namespace {

constexpr std::size_t kShortestStep = 4;

// A JSON string; bytes that are not UTF-8 become the replacement character.
std::string JsonText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void SpecialConditionShow::fromStringData(const nlohmann::json& data) {
    deltal4Show = 0;
    stepFull.clear();
    stepGift.clear();
    if (!data.is_object()) return;
    try {
        if (data.contains("start")) startCon = JsonFields::Get<int>(data.at("start"), "start");
        if (data.contains("end")) endCon = JsonFields::Get<int>(data.at("end"), "end");
        if (data.contains("delta")) deltal4Show = JsonFields::Get<int>(data.at("delta"), "delta");
        // A JSON null step is an empty step.
        if (data.contains("full")) stepFull = data.at("full").is_null() ? "" : data.at("full").get<std::string>();
        if (data.contains("gift")) stepGift = data.at("gift").is_null() ? "" : data.at("gift").get<std::string>();
    } catch (const std::exception& e) {
        // A value of the wrong kind, or a number beyond 32 bits.
        engine::Log::Info(std::string("travok: fromStringData ex=") + e.what());
    }
}

std::string SpecialConditionShow::toJsonOb() const {
    // Written by hand to keep the member order; the steps as JSON strings,
    // so a quote in a remote step cannot break the stored array.
    std::string text = "{\"start\":" + std::to_string(startCon) + ",\"end\":" + std::to_string(endCon) +
                       ",\"delta\":" + std::to_string(deltal4Show);
    if (stepFull.size() >= kShortestStep) text += ",\"full\":" + JsonText(stepFull);
    if (stepGift.size() >= kShortestStep) text += ",\"gift\":" + JsonText(stepGift);
    return text + "}";
}

} // namespace zentrik::sdk
