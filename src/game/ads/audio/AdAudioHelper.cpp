/*
 * Runs the audio-ad adapters as one service. Awake indexes them by type and subscribes to the
 * consent event, then Start reads the settings and builds the order of turns. Both static show
 * calls pass the gate in mayShow before getAd takes the next willing adapter from that order. The
 * times stamped by onShowAd and onCloseAd feed back into the gate.
 */
#include "ads/audio/AdAudioHelper.h"

#include "ads/AdsConfigText.h"
#include "ads/AdsHelper.h"
#include "ads/GameAdsHelperBridge.h"
#include "ads/audio/AudiomobAd.h"
#include "ads/audio/OdeeoAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "sdk/SdkUtil.h"

using engine::PlayerPrefs;

AdAudioHelper* AdAudioHelper::Build(engine::Transform* parent) {
    engine::Engine& engine = engine::Engine::Current();
    engine.BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("AdAudioHelper", parent);
    auto* helper = root->AddComponent<AdAudioHelper>();
    auto* odeeo = engine::GameObject::Create("OdeeoAd", root->transform())->AddComponent<OdeeoAd>();
    odeeo->typeAdAudio = AdAudioType::Odeeo;
    auto* audiomob = engine::GameObject::Create("AudiomobAd", root->transform())->AddComponent<AudiomobAd>();
    audiomob->typeAdAudio = AdAudioType::Audiomob;
    // Awake and Start walk this list, so it has to be filled before they run; it is set inside the
    // build bracket.
    helper->listAdRes = {odeeo, audiomob};
    engine.EndBuild();
    return helper;
}

void AdAudioHelper::Awake() {
    // A second manager removes its own object and leaves before subscribing. Start and OnDestroy
    // compare with Instance too, so it neither configures itself nor clears the first one.
    if (AdAudioHelper* other = Instance.get(); other && other != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    listAdUse.clear();
    // The key is read before onAwake runs, although the adapters set their type there as well, so
    // the type must already be right; Build sees to that. Of two adapters with one type, the later
    // stays in the map.
    for (const engine::Ref<BaseAdAudio>& ref : listAdRes)
        if (BaseAdAudio* adapter = ref.get()) listAdUse[adapter->typeAdAudio] = ref;
    for (const engine::Ref<BaseAdAudio>& ref : listAdRes)
        if (BaseAdAudio* adapter = ref.get()) adapter->onAwake();
    engine::Ref<AdAudioHelper> self(this);
    consent_ = GameAdsHelperBridge::CBRequestGDPR.Subscribe([self](int state, std::string description) {
        if (AdAudioHelper* helper = self.get()) helper->onConsent(state, description);
    });
    // Only a manager without a parent is kept across scene loads.
    if (!gameObject()->parent()) engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
}

void AdAudioHelper::Start() {
    if (Instance.get() != this) return;
    // AudiomobAd::isShow compares its show count with this limit.
    CfCountShowAudioMob = PlayerPrefs::GetInt(kKeyCountShowAudioMob, kDefaultCountShowAudioMob);
    initListAdAu(PlayerPrefs::GetString(kKeyListAdAudio, kDefaultListAdAudio));
    for (const engine::Ref<BaseAdAudio>& ref : listAdRes)
        if (BaseAdAudio* adapter = ref.get()) adapter->onStart();
}

void AdAudioHelper::OnDestroy() {
    // The consent event outlives the manager.
    if (consent_ != engine::kNoEventToken) GameAdsHelperBridge::CBRequestGDPR.Unsubscribe(consent_);
    consent_ = engine::kNoEventToken;
    if (Instance.get() == this) Instance = nullptr;
}

// Turns the configured text into the order of turns. Repeats are kept: "0,1,0" gives Odeeo two
// turns of every three. An empty text means every adapter in listAdRes order, but a text whose
// pieces are all skipped leaves the order empty. So does the switch being off, and getAd then
// finds nothing.
void AdAudioHelper::initListAdAu(const std::string& datalist) {
    engine::Log::Info("travok: adau AdAudioHelper initListAdAu=" + datalist);
    ListTypeAdUse.clear();
    if (PlayerPrefs::GetInt(kKeyEnable, 1) != 1) return;
    std::vector<std::string_view> pieces;
    for (std::string_view piece : engine::Split(datalist, ','))
        if (!piece.empty()) pieces.push_back(piece);
    if (pieces.empty()) {
        for (const engine::Ref<BaseAdAudio>& ref : listAdRes)
            if (BaseAdAudio* adapter = ref.get()) ListTypeAdUse.push_back(adapter->typeAdAudio);
    } else {
        for (std::string_view piece : pieces) {
            const std::optional<std::int32_t> number = zentrik::sdk::ParseInt(piece);
            if (!number) {
                engine::Log::Warning("travok: adau AdAudioHelper skips a piece that is no number: " + std::string(piece));
                continue;
            }
            const auto type = static_cast<AdAudioType>(*number);
            if (!listAdUse.contains(type)) {
                engine::Log::Warning("travok: adau AdAudioHelper skips a piece that names no vendor: " + std::string(piece));
                continue;
            }
            ListTypeAdUse.push_back(type);
        }
    }
    // A shorter list may have left the index past its end: 2 with two entries goes back to 0.
    if (idxShow >= static_cast<std::int32_t>(ListTypeAdUse.size())) idxShow = 0;
}

void AdAudioHelper::onConsent(int state, const std::string& description) {
    if (state == 0) {
        for (const engine::Ref<BaseAdAudio>& ref : listAdRes)
            if (BaseAdAudio* adapter = ref.get()) adapter->onShowCmpNative();
    } else if (state == 1 && description.size() > kShortestConsent) {
        PlayerPrefs::SetString(kKeyIabTcv2, description);
        for (const engine::Ref<BaseAdAudio>& ref : listAdRes)
            if (BaseAdAudio* adapter = ref.get()) adapter->onCMPOK(description);
    }
}

// The count must exceed the needed number: a need of 0 asks for one interstitial, a need of 3 for
// four. A stored setting replaces the default of both forms of show.
bool AdAudioHelper::mayShow(int coFullDefault) {
    const int shown = PlayerPrefs::GetInt(zentrik::sdk::AdsHelper::kKeyCountFullPoint, 0);
    const int needed = PlayerPrefs::GetInt(kKeyCoFull, coFullDefault);
    engine::Log::Info(engine::Format("travok: adau AdAudioHelper show cofuu={0}, cf={1}", shown, needed));
    AdAudioHelper* helper = Instance.get();
    if (!helper) return false;
    // Widened before the multiplication, so a large number of seconds does not overflow an int; 90
    // becomes 90,000 ms.
    const std::int64_t gapMs = static_cast<std::int64_t>(PlayerPrefs::GetInt(kKeyDeltaTime, kDefaultDeltaSeconds)) * 1000;
    const bool gapPassed = zentrik::sdk::SdkUtil::CurrentTimeMilis() - helper->tShowAd >= gapMs;
    if (gapPassed && shown > needed && PlayerPrefs::GetInt(kKeyEnable, 1) == 1) return true;
    engine::Log::Info(engine::Format("travok: adau AdAudioHelper show cf time={0}", gapPassed ? "True" : "False"));
    return false;
}

// Tries each slot at most once and moves the index past every slot tried, so the next call carries
// on from there. With the order Odeeo, Audiomob, Odeeo, index 1 and Audiomob at its limit, slot 2
// is returned and the index wraps to 0.
BaseAdAudio* AdAudioHelper::getAd() {
    const auto count = static_cast<std::int32_t>(ListTypeAdUse.size());
    for (std::int32_t tries = 0; tries < count; ++tries) {
        if (idxShow < 0 || idxShow >= count) idxShow = 0;
        const AdAudioType type = ListTypeAdUse[static_cast<std::size_t>(idxShow)];
        idxShow = (idxShow + 1) % count;
        auto found = listAdUse.find(type);
        BaseAdAudio* adapter = found != listAdUse.end() ? found->second.get() : nullptr;
        if (adapter && adapter->isShow()) return adapter;
    }
    return nullptr;
}

void AdAudioHelper::show(engine::Canvas* canvas, const engine::Rect& area) {
    if (!mayShow(kDefaultCoFullCanvas)) return;
    // Instance needs no check here, because mayShow returns true only when there is a manager.
    if (BaseAdAudio* adapter = Instance->getAd()) adapter->show(canvas, area);
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
    if (!mayShow(kDefaultCoFullOffset)) return;
    if (BaseAdAudio* adapter = Instance->getAd()) adapter->show(xOffset, yOffset, size);
}

void AdAudioHelper::hide() {
    AdAudioHelper* helper = Instance.get();
    if (!helper) return;
    // The manager does not record which adapter is showing, so all of them are told.
    for (const auto& [type, ref] : helper->listAdUse)
        if (BaseAdAudio* adapter = ref.get()) adapter->hideAds();
}

void AdAudioHelper::close() {
    AdAudioHelper* helper = Instance.get();
    if (!helper) return;
    for (const auto& [type, ref] : helper->listAdUse)
        if (BaseAdAudio* adapter = ref.get()) adapter->close();
}

// Opening and closing stamp the same field, so the gap starts again when an ad closes.
void AdAudioHelper::onShowAd(BaseAdAudio*) { tShowAd = zentrik::sdk::SdkUtil::CurrentTimeMilis(); }

void AdAudioHelper::onCloseAd(BaseAdAudio*) { tShowAd = zentrik::sdk::SdkUtil::CurrentTimeMilis(); }
