/*
 * Refills hearts from one timestamp, the refill clock, held in a static and mirrored in the
 * preferences. Awake loads it, Start grants what came due while the game was closed, and Update
 * then adds a heart when an interval has run out. The balance itself lives in DataManager, whose
 * change event leads back to OnAddHeart, the step that starts, advances or stops the clock. The
 * cap and the interval are read from the preferences at each use, so a new value applies at once.
 */
#include "economy/HeartManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "core/ZkTime.h"
#include "economy/StoredTime.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr const char* kWhereRecover = "recover";
constexpr const char* kWhereReceiveHeart = "receive_heart";
constexpr const char* kReasonReward = "reward";

// When the next heart comes back: the last refill plus the recovery time.
// The stored refill time may be anything, so the sum stops at the ends of
// the time range.
std::int64_t NextHeartTime() {
    // The seconds are widened before the multiplication, which an int could not hold for long
    // intervals. With the default 1500 s the next heart is due 1,500,000 ms after the clock.
    return engine::SaturatingAdd(HeartManager::LastTimeAddHeart(),
                                 static_cast<std::int64_t>(HeartManager::CF_RecoverTimeHeart()) * kMsPerSecond);
}

} // namespace

bool HeartManager::IsActiveHeart() { return CF_EnableHeart() > 0; }

int HeartManager::CF_EnableHeart() { return engine::PlayerPrefs::GetInt(kKeyEnableHeart, 0); }

void HeartManager::CF_EnableHeart(int value) { engine::PlayerPrefs::SetInt(kKeyEnableHeart, value); }

int HeartManager::MAX_HEART() { return engine::PlayerPrefs::GetInt(kKeyMaxHeart, kDefaultMaxHeart); }

void HeartManager::MAX_HEART(int value) { engine::PlayerPrefs::SetInt(kKeyMaxHeart, value); }

std::int64_t HeartManager::InfinityEndTime() { return infinityEndTime; }

void HeartManager::InfinityEndTime(std::int64_t value) {
    infinityEndTime = value;
    engine::PlayerPrefs::SetString(kKeyInfinityEndTime, std::to_string(value));
}

int HeartManager::CF_RecoverTimeHeart() {
    return engine::PlayerPrefs::GetInt(kKeyRecoverTimeHeart, kDefaultRecoverTimeHeart);
}

void HeartManager::CF_RecoverTimeHeart(int value) { engine::PlayerPrefs::SetInt(kKeyRecoverTimeHeart, value); }

std::int64_t HeartManager::LastTimeAddHeart() { return lastTimeAddHeart; }

// The getter reads the static alone, so both copies are written here; assigning the static
// directly would lose the value at the next launch.
void HeartManager::LastTimeAddHeart(std::int64_t value) {
    lastTimeAddHeart = value;
    engine::PlayerPrefs::SetString(kKeyLastTimeAddHeart, std::to_string(value));
}

int HeartManager::CF_GoldBuyHeart() { return engine::PlayerPrefs::GetInt(kKeyGoldBuyHeart, kDefaultGoldBuyHeart); }

void HeartManager::CF_GoldBuyHeart(int value) { engine::PlayerPrefs::SetInt(kKeyGoldBuyHeart, value); }

std::int64_t HeartManager::AddTime(std::int64_t timeCurrent, int secon, int mini, int hour, int day) {
    // The 64-bit literals keep the sum from wrapping: 30 days is 2,592,000 s, which already
    // exceeds an int once turned into milliseconds.
    const std::int64_t seconds = static_cast<std::int64_t>(secon) + 60LL * mini + 3600LL * hour + 86400LL * day;
    return engine::SaturatingAdd(timeCurrent, seconds * kMsPerSecond);
}

std::int64_t HeartManager::ParseStoredTime(const std::string& key, const std::string& text) {
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::ParseStoredTime(key, text);
}

std::int64_t HeartManager::Now() {
    if (gametime::ZkTime* clock = gametime::ZkTime::Instance()) return clock->GetUtcTime();
    return engine::Clock::Now();
}

void HeartManager::RequestHeartResource() {
    if (SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>())
        sender->RequestGetResource(kHeartResourceId);
}

void HeartManager::Awake() {
    // The statics are filled directly, since the setters would write the same text back. This must
    // precede Start, whose refill measures from lastTimeAddHeart.
    lastTimeAddHeart = ParseStoredTime(kKeyLastTimeAddHeart, engine::PlayerPrefs::GetString(kKeyLastTimeAddHeart, "0"));
    infinityEndTime = ParseStoredTime(kKeyInfinityEndTime, engine::PlayerPrefs::GetString(kKeyInfinityEndTime, "0"));
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    subReceiveHeart_ = OnReceiveHeartDone.Subscribe([](bool received) {
        if (received)
            DataManager::Instance()->AddHeart(1, kWhereReceiveHeart, false, 0, true, kReasonReward);
    });
    // The event is static and can outlive this component, so the listener holds a Ref and tests it
    // instead of using a bare pointer.
    engine::Ref<HeartManager> self(this);
    subLogGame = SocketHub::IsLoggedGame.Subscribe([self](bool logged) {
        if (logged && self) RequestHeartResource();
    });
}

void HeartManager::Start() {
    engine::Ref<HeartManager> self(this);
    subAddHeart_ = DataManager::OnAddHeart.Subscribe([self](int oldValue, int newValue, bool hasAnimation) {
        if (self) self->OnAddHeart(oldValue, newValue, hasAnimation);
    });
    // Runs after the subscription so that OnAddHeart hears the refill and moves the clock;
    // otherwise Update would find the same interval still due.
    RefillClosedTime();
}

// Grants the smaller of the hearts missing and the whole intervals elapsed. With a 1500 s
// interval, 4,000 s away gives 2 intervals; at 4 of 5 hearts only 1 is added.
void HeartManager::RefillClosedTime() {
    if (engine::PlayerPrefs::GetString(kKeyLastTimeAddHeart, "0").empty()) return;
    const std::int64_t interval = static_cast<std::int64_t>(CF_RecoverTimeHeart()) * kMsPerSecond;
    // An interval of zero or less counts as nothing elapsed, which also avoids dividing by zero.
    // If the time now lies before the clock, the result is not positive and no heart is added.
    const std::int64_t elapsed = interval > 0 ? engine::SaturatingSub(Now(), lastTimeAddHeart) / interval : 0;
    // Negative when the balance is above the cap, so the test for at least 1 below leaves such a
    // balance alone.
    const std::int64_t missing = static_cast<std::int64_t>(MAX_HEART()) - DataManager::Heart();
    const std::int64_t amount = std::min(missing, elapsed);
    if (amount >= 1)
        DataManager::Instance()->AddHeart(static_cast<int>(amount), kWhereRecover, false, 0, true, kReasonReward);
}

void HeartManager::Update() {
    if (CF_EnableHeart() < 1) return;
    if (DataManager::Heart() >= MAX_HEART()) return;
    // One heart per frame at most. OnAddHeart then sets the clock to now, which stops the next
    // frame from adding another.
    if (NextHeartTime() <= Now())
        DataManager::Instance()->AddHeart(1, kWhereRecover, false, 0, true, kReasonReward);
}

void HeartManager::OnAddHeart(int, int newValue, bool) {
    const int cap = MAX_HEART();
    const std::int64_t now = Now();
    // A clock of 0 puts the next heart in 1970, so the first heart spent from a full set passes
    // this test and starts an interval now. A heart spent during a running interval does not, and
    // the countdown carries on without restarting.
    if (newValue < cap && now >= NextHeartTime()) LastTimeAddHeart(now);
    // Reaching the cap stops the clock; the 0 is what lets the next spent heart start a fresh
    // interval.
    if (newValue == cap) LastTimeAddHeart(0);
}

// The three events are static, so their listeners have to be removed by token here.
void HeartManager::OnDestroy() {
    OnReceiveHeartDone.Unsubscribe(subReceiveHeart_);
    SocketHub::IsLoggedGame.Unsubscribe(subLogGame);
    DataManager::OnAddHeart.Unsubscribe(subAddHeart_);
    subReceiveHeart_ = subLogGame = subAddHeart_ = engine::kNoEventToken;
}

std::string HeartManager::GetTimeRemaningText() const {
    const std::int64_t now = Now();
    // The unlimited period comes first, so its time is shown even when the hearts are full.
    if (now < infinityEndTime) {
        const engine::TimeSpan left =
            gametime::ZkTime::MillisecondsToTimeSpan(engine::SaturatingSub(infinityEndTime, now));
        if (left.Hours() < 1) return engine::Format("{0}m:{1}s", left.Minutes(), left.Seconds());
        return engine::Format("{0}h:{1}m", left.Hours(), left.Minutes());
    }
    if (DataManager::Heart() >= MAX_HEART()) {
        return MutilLanguage::getStringWithKey(kKeyFull, zentrik::sdk::StateCapText::None,
                                               zentrik::sdk::FormatText::None, engine::FormatArg(""), "");
    }
    // A heart due this frame (or a refill clock not started yet) shows 00:00.
    const std::int64_t remaining = std::max<std::int64_t>(0, engine::SaturatingSub(NextHeartTime(), now));
    // Each unit is cut from the remainder of the larger one: 3,909,000 ms gives 1 hour, 5 minutes
    // and 9 seconds, shown as "01:05:09". Part seconds are dropped.
    const std::int64_t hours = remaining / 3'600'000;
    const std::int64_t minutes = remaining % 3'600'000 / 60'000;
    const std::int64_t seconds = remaining % 60'000 / 1000;
    const auto two = [](std::int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    if (hours < 1) return two(minutes) + ":" + two(seconds);
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}
