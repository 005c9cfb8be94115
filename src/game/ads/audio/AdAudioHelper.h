#pragma once
// The audio ads behind one entry point: one adapter per vendor, a rotation
// between the vendors in the configured order, a gate on the interstitials
// shown so far and on the gap since the last audio ad, and the player's
// consent answer passed on to the vendors (and kept in "mem_iab_tcv2").
//
// Main thread only. Nothing in the game shows an audio ad; the manager acts
// when a scene holds it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ads/audio/AdAudioType.h"
#include "ads/audio/BaseAdAudio.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Canvas.h"

class AdAudioHelper : public engine::Component {
    COMPONENT(, AdAudioHelper)
public:
    static constexpr const char* kKeyListAdAudio = "cf_list_adaudio";
    static constexpr const char* kDefaultListAdAudio = "0,1,0";
    static constexpr const char* kKeyCountShowAudioMob = "cf_count_show_aodiomob";
    static constexpr const char* kKeyEnable = "cf_adaudio_enable";
    static constexpr const char* kKeyCoFull = "cf_adaudio_cofull";
    static constexpr const char* kKeyDeltaTime = "cf_adaudio_deltatime";
    static constexpr const char* kKeyIabTcv2 = "mem_iab_tcv2";
    static constexpr int kDefaultCountShowAudioMob = 3;
    static constexpr int kDefaultDeltaSeconds = 90;
    // Interstitials needed before an audio ad, by form of show.
    static constexpr int kDefaultCoFullCanvas = 0;
    static constexpr int kDefaultCoFullOffset = 3;
    // A consent string this short or shorter is no consent string.
    static constexpr std::size_t kShortestConsent = 5;

    static inline engine::Ref<AdAudioHelper> Instance;

    std::vector<engine::Ref<BaseAdAudio>> listAdRes;
    std::map<AdAudioType, engine::Ref<BaseAdAudio>> listAdUse;
    std::vector<AdAudioType> ListTypeAdUse;
    std::int64_t tShowAd = 0;
    std::int32_t idxShow = 0;
    std::int32_t CfCountShowAudioMob = kDefaultCountShowAudioMob;

    static void show(engine::Canvas* canvas, const engine::Rect& area);
    static void show(int xOffset, int yOffset, int size);
    static void hide();
    static void close();

    void initListAdAu(const std::string& datalist);
    void onShowAd(BaseAdAudio* adapter);
    void onCloseAd(BaseAdAudio* adapter);

    // The manager and its two vendor adapters under parent.
    static AdAudioHelper* Build(engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Whether an audio ad may play, with that many interstitials required by default.
    static bool mayShow(int coFullDefault);
    BaseAdAudio* getAd();
    void onConsent(int state, const std::string& description);

    engine::EventToken consent_ = engine::kNoEventToken;
};
