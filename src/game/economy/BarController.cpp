/*
 * Swings a position t between 0 and 1, turns it into a place on an arc for the arrow, and reads
 * the multiplier back from the arrow's x. StartArrow loads the multipliers and hands over the two
 * texts, and until it has run Update does nothing. After that each frame moves the arrow first and
 * refreshes the texts second, so the amount shown belongs to the place where the arrow is drawn.
 * GetValueReward uses that same x, so it agrees with the texts.
 */
#include "economy/BarController.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

// The multipliers of the text; empty when it is not a list of whole numbers
// of at least 1.
std::vector<int> Parse(const std::string& text) {
    const auto json = engine::ParseJson(text);
    if (!json.is_array()) return {};
    std::vector<int> out;
    for (const auto& v : json) {
        // One bad entry rejects the whole list, because dropping it would shift the later
        // multipliers to other segments. A number written as 2.0 is not a whole number here.
        if (!v.is_number_integer()) return {};
        // Read wide so that a value too large for int is caught before the cast.
        const auto value = v.get<long long>();
        if (value < 1 || value > std::numeric_limits<int>::max()) return {};
        out.push_back(static_cast<int>(value));
    }
    return out;
}

} // namespace

std::size_t BarController::SegmentCount() const {
    // Bounds are fence posts: 6 bounds enclose 5 segments, and 0 or 1 bound encloses none.
    const std::size_t bounds = valueCheck.size() > 1 ? valueCheck.size() - 1 : 0;
    return std::max(listTextPersen.size(), bounds);
}

std::vector<int> BarController::LoadValues() const {
    const std::string text = engine::PlayerPrefs::GetString(kKeyValueGoldWin, kDefaultValueGoldWin);
    std::vector<int> out = Parse(text);
    // A list longer than the bar passes; its extra entries belong to no segment.
    if (out.empty() || out.size() < SegmentCount()) {
        // A short list would leave segments without a multiplier, and one
        // below 1 would pay nothing or take gold.
        engine::Log::Warning(std::string("BarController: \"") + kKeyValueGoldWin + "\" is not one multiplier of at least 1 per segment (\"" +
                             text + "\"); the built-in multipliers are used");
        out = persenReward;
    }
    return out;
}

void BarController::CF_X2ValueGoldWin(std::string_view value) {
    engine::PlayerPrefs::SetString(kKeyValueGoldWin, std::string(value));
}

void BarController::CF_LevelUnlockBottomBar(int value) { engine::PlayerPrefs::SetInt(kKeyLevelUnlockBottomBarWin, value); }

bool BarController::IsActiveBottomBarWin() {
    const int unlock = engine::PlayerPrefs::GetInt(kKeyLevelUnlockBottomBarWin, kDefaultLevelUnlockBottomBarWin);
    return unlock > 0 && DataManager::Level() >= unlock &&
           GameManager::CurrentLevel >= ConfigManager::CF_LevelActiveAdsWin();
}

bool BarController::StartArrow(engine::Ref<engine::Text> follow, engine::Ref<engine::Text> claim, int reward) {
    currentPersenReward = LoadValues();
    txtFollow = std::move(follow);
    txtClaim = std::move(claim);
    valueReward = reward;
    isInit = true;
    isStop = false;
    // Just x is reset. t keeps its value, so the next Update carries on from the earlier sweep
    // position and not from the middle.
    if (engine::RectTransform* arrow = rectArrow.get())
        arrow->set_anchoredPosition(glm::vec2(0.0f, arrow->anchoredPosition().y));
    const bool active = IsActiveBottomBarWin();
    gameObject()->SetActive(active);
    for (std::size_t i = 0; i < listTextPersen.size(); ++i)
        if (engine::Text* label = listTextPersen[i].get())
            label->set_text(i < currentPersenReward.size() ? "x" + std::to_string(currentPersenReward[i]) : "");
    // Comes after the multipliers are loaded and the arrow is placed, as the texts are worked out
    // from both.
    RefreshTexts();
    return active;
}

// With bounds -340, -200, -70, 70, 200, 340 and multipliers 2, 3, 5, 3, 2, x = 0 lies in the third
// segment and gives 5. Lower bounds are exclusive, so x = -340 matches no segment and falls
// through to the first multiplier, 2. Before StartArrow has loaded a list the built-in one is
// used, and with no multipliers at all the result is 1.
int BarController::GetValueReward() const {
    const std::vector<int>& values = currentPersenReward.empty() ? persenReward : currentPersenReward;
    if (values.empty()) return 1;
    const float x = rectArrow ? rectArrow->anchoredPosition().x : 0.0f;
    for (std::size_t i = 0; i + 1 < valueCheck.size(); ++i)
        if (valueCheck[i] < x && x <= valueCheck[i + 1]) return i < values.size() ? values[i] : values.front();
    return values.front();
}

void BarController::Update() {
    if (!isInit || isStop) return;
    t += engine::Time::deltaTime() * speed * static_cast<float>(dir);
    // Overshoot past an end is cut off, so t stays within 0 to 1 however long the frame was.
    if (t >= 1.0f) {
        t = 1.0f;
        dir = -1;
    } else if (t <= 0.0f) {
        t = 0.0f;
        dir = 1;
    }
    MoveArrow();
    RefreshTexts();
}

void BarController::MoveArrow() {
    engine::RectTransform* arrow = rectArrow.get();
    if (!arrow) return;
    const float d = t - 0.5f;
    // A parabola with its top at t = 0.5. With the default sizes t = 0 gives (-340, 50), t = 0.5
    // gives (0, 150) and t = 1 gives (340, 50).
    arrow->set_anchoredPosition(glm::vec2(width * (2.0f * t - 1.0f), baseY + (1.0f - 4.0f * d * d) * maxY));
    // The derivative of the arc's height by t, scaled down. At t = 0 it is 0.005 * 400 = 2, about
    // 63 degrees, which the clamp cuts to 25; at the top it is 0 and the arrow stands upright.
    const float slope = rotationMultiplier * (-8.0f * maxY * d);
    const float angle = std::clamp(std::atan(slope) * kRadiansToDegrees, -kMaxTiltDegrees, kMaxTiltDegrees);
    arrow->set_localEulerAngles(glm::vec3(0.0f, 0.0f, angle));
}

void BarController::RefreshTexts() {
    engine::Text* follow = txtFollow.get();
    // Without the amount text the claim label is not updated either.
    if (!follow) return;
    const int m = GetValueReward();
    if (engine::Text* claim = txtClaim.get())
        claim->set_text(MutilLanguage::getStringWithKey(kKeyClaimX, zentrik::sdk::StateCapText::None,
                                                        zentrik::sdk::FormatText::F_String, engine::FormatArg(m),
                                                        engine::Format("Claim x{0}", m)));
    follow->set_text(std::to_string(m * valueReward));
}
