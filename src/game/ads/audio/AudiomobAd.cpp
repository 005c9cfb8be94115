/*
 * Answers both forms of show with a log line and null, and limits its turns by a show count.
 */
#include "ads/audio/AudiomobAd.h"

#include "ads/audio/AdAudioHelper.h"
#include "engine/core/Log.h"

BaseAdAudio* AudiomobAd::show(int, int, int) {
    engine::Log::Info("travok: adau AudiomobAd show2");
    return nullptr;
}

BaseAdAudio* AudiomobAd::show(engine::Canvas*, const engine::Rect&) {
    engine::Log::Info("travok: adau AudiomobAd show1");
    return nullptr;
}

void AudiomobAd::hideAds() {
    stateShowAd_ = 0;
    if (engine::GameObject* events = eventSys.get()) events->SetActive(false);
}

// Refuses when there is no manager to give the limit; with a limit of 3, counts 0 to 2 pass.
bool AudiomobAd::isShow() {
    const AdAudioHelper* helper = AdAudioHelper::Instance.get();
    return helper && CountShow < helper->CfCountShowAudioMob;
}
