#include "economy/BarController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"

namespace {

std::vector<int> Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array() || json.empty()) return {};
    std::vector<int> out;
    for (const auto& v : json) {
        if (!v.is_number_integer()) return {};
        out.push_back(v.get<int>());
    }
    return out;
}

} // namespace

std::vector<int> BarController::LoadValues() {
    const std::string text = engine::PlayerPrefs::GetString(kKeyValueGoldWin, kDefaultValueGoldWin);
    std::vector<int> out = Parse(text);
    if (out.empty()) {
        engine::Log::Warning(std::string("Bad multiplier row in ") + kKeyValueGoldWin + ": " + text);
        out = Parse(kDefaultValueGoldWin);
    }
    return out;
}

bool BarController::IsActiveBottomBarWin() {
    const int unlock = engine::PlayerPrefs::GetInt(kKeyLevelUnlockBottomBarWin, kDefaultLevelUnlockBottomBarWin);
    return unlock > 0 && DataManager::Level() >= unlock &&
           GameManager::CurrentLevel >= ConfigManager::CF_LevelActiveAdsWin();
}

bool BarController::StartArrow(engine::Ref<engine::Text> followText, engine::Ref<engine::Text> claimText,
                               int reward) {
    values = LoadValues();
    followText_ = std::move(followText);
    claimText_ = std::move(claimText);
    reward_ = reward;
    arrowPosition = 0.5f;
    direction_ = 1.0f;
    isStop = false;
    const bool active = IsActiveBottomBarWin();
    if (engine::GameObject* bar = barRoot.get()) bar->SetActive(active);
    RefreshTexts();
    return active;
}

int BarController::GetValueReward() const {
    if (values.empty()) return 1;
    if (arrowPosition < 0.0f || arrowPosition > 1.0f) return values.front();
    const auto n = values.size();
    auto index = static_cast<std::size_t>(arrowPosition * static_cast<float>(n));
    if (index >= n) index = n - 1;
    return values[index];
}

void BarController::Update() {
    if (isStop || values.empty()) return;
    arrowPosition += direction_ * engine::Time::deltaTime() / kSweepSeconds;
    if (arrowPosition >= 1.0f) {
        arrowPosition = 1.0f;
        direction_ = -1.0f;
    } else if (arrowPosition <= 0.0f) {
        arrowPosition = 0.0f;
        direction_ = 1.0f;
    }
    RefreshTexts();
}

void BarController::RefreshTexts() {
    const int x = GetValueReward();
    if (engine::Text* t = followText_.get()) t->set_text(std::to_string(reward_ * x));
    if (engine::Text* t = claimText_.get()) t->set_text("x" + std::to_string(x));
}
