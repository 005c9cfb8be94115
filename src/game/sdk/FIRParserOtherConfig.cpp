#include "sdk/FIRParserOtherConfig.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/HeartManager.h"

namespace zentrik::sdk {

namespace {

// The text of the key; empty when the activation has no such key.
std::string_view Text(const FIRParserOtherConfig::ActivatedValues& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? std::string_view() : std::string_view(it->second);
}

// The key's integer form, narrowed to 32 bits as the settings keep it; 0
// for a text that is no integer.
std::int32_t Int(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) value = 0;
    return static_cast<std::int32_t>(value);
}

} // namespace

void FIRParserOtherConfig::parserInGameConfig(const ActivatedValues& values) {
    if (const auto text = Text(values, "cf_pack_show_frequency"); !text.empty())
        ConfigManager::Instance()->SetPackShowFrequency(text);
    if (const auto text = Text(values, "cf_packages"); !text.empty()) ConfigManager::Instance()->SetPackConfig(text);
    if (const auto text = Text(values, "cf_enable_heart"); !text.empty()) HeartManager::CF_EnableHeart(Int(text));
    if (const auto text = Text(values, "cf_recover_time_heart"); !text.empty())
        HeartManager::CF_RecoverTimeHeart(Int(text));
    if (const auto text = Text(values, "cf_gold_buy_heart"); !text.empty()) HeartManager::CF_GoldBuyHeart(Int(text));
    GameEvent::OnReceiveFirebaseDataDone.Raise();
}

} // namespace zentrik::sdk
