/*
 * Hands requests for ad boards to vendor adapters in a configured order. Awake registers one
 * adapter per type, reads the default creatives and subscribes to consent. Start then builds the
 * vendor order, which accepts only registered types, and the video pattern. Both ways of making a
 * board share pass, which tries one slot and moves the indices on. Click, camera, consent and
 * free-all calls go to every registered adapter, and the static entry points do nothing without a
 * live manager.
 */
#include "ads/billboards/AdCanvasHelper.h"

#include <utility>

#include "ads/AdsConfigText.h"
#include "ads/AdsHelper.h"
#include "ads/GameAdsHelperBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "level_data/cache/ImageLoader.h"
#include "sdk/SdkUtil.h"

using engine::PlayerPrefs;

namespace {

// Read afresh at each request, so switching off takes effect at once. Switching on after a
// disabled Start also needs initListAdcanvas to run again, because the order was left empty.
bool Enabled() { return PlayerPrefs::GetInt(AdCanvasHelper::kKeyEnable, 1) == 1; }

// Empty pieces are dropped, so "0,,2," gives "0" and "2". The views point into the text, which
// must outlive them.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::string_view piece : engine::Split(text, ','))
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// The vendors whose 6x5 request pass may turn into a 4x3 video board.
bool TakesVideo(const BaseAdCanvas& adapter) {
    return adapter.TypeAdCanvas == AdCanvasType::GadsMe || adapter.TypeAdCanvas == AdCanvasType::AdVerty ||
           adapter.TypeAdCanvas == AdCanvasType::Google;
}

} // namespace

// Null means either that no adapter has this type or that the registered one is gone.
BaseAdCanvas* AdCanvasHelper::registered(int type) const {
    for (const auto& [key, adapter] : listAdUse_)
        if (key == type) return adapter.get();
    return nullptr;
}

void AdCanvasHelper::Awake() {
    // When Instance is already this object, the return keeps it from registering and subscribing
    // twice.
    if (AdCanvasHelper* live = Instance.get()) {
        if (live != this) engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    listAdUse_.clear();
    for (const engine::Ref<BaseAdCanvas>& ref : listAdRes) {
        BaseAdCanvas* adapter = ref.get();
        // The first adapter of a type wins and later ones are left out, so a type has one entry
        // and listAdUse_ keeps the order of listAdRes.
        if (!adapter || registered(static_cast<int>(adapter->TypeAdCanvas))) continue;
        listAdUse_.emplace_back(static_cast<int>(adapter->TypeAdCanvas), ref);
    }
    configDefault();
    if (textureDefault) textureDefault->name = kDefaultTextureName;
    // Adapters are woken only after all of them are registered and the default creatives are read.
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->onAwake();
    // The event can fire after this object has gone, so the callback holds a reference it can test
    // and not a bare pointer.
    engine::Ref<AdCanvasHelper> self(this);
    consent_ = GameAdsHelperBridge::CBRequestGDPR.Subscribe([self](int state, std::string des) {
        if (AdCanvasHelper* helper = self.get()) helper->onShowCmp(state, des);
    });
    if (!gameObject()->parent()) engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
}

void AdCanvasHelper::Start() {
    if (Instance.get() != this) return;
    // The order is checked against listAdUse_, which Awake has to fill first.
    initListAdcanvas(PlayerPrefs::GetString(kKeyList, kDefaultList));
    isDeviceStrong = zentrik::sdk::SdkUtil::isDevicesStrong();
    initListVideo(PlayerPrefs::GetString(kKeyVideo, kDefaultVideo));
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->onStart();
}

void AdCanvasHelper::OnDestroy() {
    // The consent event outlives the manager.
    if (consent_ != engine::kNoEventToken) GameAdsHelperBridge::CBRequestGDPR.Unsubscribe(consent_);
    consent_ = engine::kNoEventToken;
}

// Reads the default 6x5 creatives: '#' separates creatives, ';' the pictures from the store link,
// and ',' the pictures. For example, "a,b;s#c" gives one creative with pictures a and b and store
// s, then one with picture c and no store.
void AdCanvasHelper::configDefault() {
    dicDefault.clear();
    const std::string text = PlayerPrefs::GetString(kKeyDefault6x5, "");
    if (!text.empty()) {
        TTWithTypeAdcanvas creatives;
        for (std::string_view entry : engine::Split(text, '#')) {
            const std::vector<std::string_view> parts = engine::Split(entry, ';');
            TTAdCanvas creative;
            for (std::string_view url : engine::Split(parts.empty() ? std::string_view{} : parts[0], ','))
                creative.urlImgs.emplace_back(url);
            // Any other number of parts leaves the store link empty.
            if (parts.size() == 2) creative.urlStore = std::string(parts[1]);
            creatives.list.push_back(std::move(creative));
        }
        creatives.idx = PlayerPrefs::GetInt(kKeyDefault6x5Idx, 0);
        // The index was saved by an earlier run and may lie past the end of a list that is now
        // shorter.
        if (creatives.idx < 0 || creatives.idx >= static_cast<int>(creatives.list.size())) creatives.idx = 0;
        dicDefault[AdCanvasSize::Size6x5] = std::move(creatives);
    }
    // Without default creatives this is 0, whatever the setting says.
    cf_adcanvas_alshow = dicDefault.empty() ? 0 : PlayerPrefs::GetInt(kKeyAlShow, 1);
}

// Builds the order of vendor turns; a repeated number gives that vendor more turns. Only a text
// with no pieces falls back to all adapters. If every piece is skipped, the order stays empty and
// no boards are made.
void AdCanvasHelper::initListAdcanvas(const std::string& datalist) {
    zentrik::sdk::SdkUtil::logd("adcv initListAdcanvas=" + datalist);
    ListTypeAdUse.clear();
    if (!Enabled()) return;
    const std::vector<std::string_view> pieces = Pieces(datalist);
    if (pieces.empty()) {
        addRes2Use();
        return;
    }
    for (std::string_view piece : pieces) {
        const std::optional<std::int32_t> number = zentrik::sdk::ParseInt(piece);
        if (!number || !registered(*number)) {
            engine::Log::Warning("adcv initListAdcanvas skips a piece that names no vendor: " + std::string(piece));
            continue;
        }
        ListTypeAdUse.push_back(*number);
    }
}

void AdCanvasHelper::addRes2Use() {
    // One turn for each entry of listAdRes, so two adapters of one type give it two turns, both
    // served by the registered one.
    for (const engine::Ref<BaseAdCanvas>& ref : listAdRes)
        if (BaseAdCanvas* adapter = ref.get()) ListTypeAdUse.push_back(static_cast<int>(adapter->TypeAdCanvas));
}

// The numbers are a repeating pattern of flags and not vendors: 1 asks for video, anything else
// keeps the picture format. Pieces that are no number are dropped without a warning.
void AdCanvasHelper::initListVideo(const std::string& datalist) {
    listVideo.clear();
    for (std::string_view piece : Pieces(datalist))
        if (const std::optional<std::int32_t> number = zentrik::sdk::ParseInt(piece)) listVideo.push_back(*number);
}

// Makes one attempt at one slot. The order must not be empty and idxgen must lie inside it, as
// must idxVd inside listVideo unless that is empty; both callers see to this. The indices are
// references, so the caller decides whether the shared rotation or a copy moves.
BaseAdCanvasObject* AdCanvasHelper::pass(int& idxgen, int& idxVd, AdCanvasSize type, const std::string& placement,
                                         glm::vec3 pos, bool isDisableObj, glm::vec3 forward, engine::Transform* target,
                                         int stateLookat, bool isFloowY, int typeExcluse) {
    BaseAdCanvasObject* made = nullptr;
    if (!registered(typeExcluse)) {
        if (BaseAdCanvas* adapter = registered(ListTypeAdUse[static_cast<std::size_t>(idxgen)])) {
            AdCanvasSize format = type;
            // The pattern advances only for requests that could become video. With 1,0,0 the first
            // such request is a video board and the next two stay 6x5, even if the adapter then
            // makes nothing.
            if (type == AdCanvasSize::Size6x5 && TakesVideo(*adapter) && isDeviceStrong && !listVideo.empty()) {
                if (listVideo[static_cast<std::size_t>(idxVd)] == 1) format = AdCanvasSize::Size4x3Video;
                idxVd = (idxVd + 1) % static_cast<int>(listVideo.size());
            }
            made = adapter->genAd(format, placement, pos, isDisableObj, forward, target, stateLookat, isFloowY);
        }
    }
    // Moves on whether or not a board was made, so a retry meets the next slot and a success
    // leaves the next request to another turn.
    idxgen = (idxgen + 1) % static_cast<int>(ListTypeAdUse.size());
    return made;
}

BaseAdCanvasObject* AdCanvasHelper::_genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                           bool isDisableObj, glm::vec3 forward, engine::Transform* target,
                                           int stateLookat, bool isFloowY, int typeExcluse) {
    if (ListTypeAdUse.empty() || !Enabled()) return nullptr;
    // The lists can be rebuilt shorter between requests, so both indices are brought back into
    // range before pass uses them.
    if (idxListUse < 0 || idxListUse >= static_cast<int>(ListTypeAdUse.size())) idxListUse = 0;
    if (idxVideo < 0 || idxVideo >= static_cast<int>(listVideo.size())) idxVideo = 0;
    BaseAdCanvasObject* made = nullptr;
    // The passes are bounded by the number of registered vendors, not by the length of the order:
    // three vendors mean at most three passes.
    for (std::size_t attempts = listAdUse_.size(); !made && attempts > 0; --attempts)
        made = pass(idxListUse, idxVideo, type, placement, pos, isDisableObj, forward, target, stateLookat, isFloowY,
                    typeExcluse);
    return made;
}

// Works on its own copies of the indices, so the rotation used by _genAd does not move. countLoad
// is a second bound on the passes: 2 with three registered vendors allows two, and 0 or less
// allows none.
BaseAdCanvasObject* AdCanvasHelper::_genAdCircle(int countLoad, int idxgen, int idxVd, AdCanvasSize type,
                                                 const std::string& placement, glm::vec3 pos, bool isDisableObj,
                                                 glm::vec3 forward, AdCvCallBack /*cbcv*/, engine::Transform* target,
                                                 int stateLookat, bool isFloowY, int typeExcluse) {
    zentrik::sdk::SdkUtil::logd(engine::Format("adcv _genAdCircle countLoad={0} idxgen={1} idxVd={2}", countLoad, idxgen, idxVd));
    if (ListTypeAdUse.empty() || !Enabled()) return nullptr;
    if (idxgen < 0 || idxgen >= static_cast<int>(ListTypeAdUse.size())) idxgen = 0;
    if (idxVd < 0 || idxVd >= static_cast<int>(listVideo.size())) idxVd = 0;
    BaseAdCanvasObject* made = nullptr;
    // No vendor reports a load status, so the retry for a failed board never runs.
    for (std::size_t attempts = listAdUse_.size(); !made && attempts > 0 && countLoad > 0; --attempts, --countLoad)
        made = pass(idxgen, idxVd, type, placement, pos, isDisableObj, forward, target, stateLookat, isFloowY, typeExcluse);
    return made;
}

void AdCanvasHelper::_initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
    zentrik::sdk::SdkUtil::logd(engine::Format("adcv initClick isClick={0} lenghtRay={1}", isClick, lenghtRay));
    // Clicks need both the stored setting and the caller's wish; the adapters are given this
    // combined answer.
    const bool on = PlayerPrefs::GetInt(kKeyClick, kDefaultClickBits) >= 1 && isClick;
    if (PlayerPrefs::GetInt(kKeyClick, kDefaultClickBits) >= 1) {
        // The ray length is taken even when clicks are being switched off, but the ignored name
        // only when they are switched on. With the setting below 1 both keep their old values.
        lenghtRayClick_ = lenghtRay;
        if (isClick) nameUiObIgnore_ = nameUiIgnore;
    }
    isEnableClick_ = on;
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->initClick(on);
}

void AdCanvasHelper::_freeAd(BaseAdCanvasObject* adrm) {
    // A null board, or one without an owner, is ignored.
    BaseAdCanvas* owner = adrm ? adrm->adCanvasHelper() : nullptr;
    if (!owner) return;
    // The owner is matched by type and not by address, so the board goes back to the adapter
    // registered for that type.
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get(); each && each->TypeAdCanvas == owner->TypeAdCanvas) {
            each->freeAd(adrm);
            return;
        }
}

void AdCanvasHelper::_freeAll() {
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->freeAll();
}

void AdCanvasHelper::_onChangeCamera(engine::Camera* newCamera) {
    mainCam = newCamera;
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->onChangeCamera(newCamera);
}

// State 1 counts only with a text longer than the limit; other states and shorter texts change
// nothing.
void AdCanvasHelper::onShowCmp(int state, const std::string& des) {
    if (state == 0)
        onShowCmpNative();
    else if (state == 1 && des.size() > kShortestConsent)
        onCMPOK(des);
}

void AdCanvasHelper::onShowCmpNative() {
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->onShowCmpNative();
}

void AdCanvasHelper::onCMPOK(const std::string& iABTCv2String) {
    // Stored before the adapters are told, so one that reads the setting finds the new text.
    PlayerPrefs::SetString(kKeyIabTcv2, iABTCv2String);
    for (const auto& [key, adapter] : listAdUse_)
        if (BaseAdCanvas* each = adapter.get()) each->onCMPOK(iABTCv2String);
}

// Returns the creative whose turn it is at once, while its picture arrives through cb: before the
// return if already loaded, otherwise after the download. Without a picture address, or when the
// download fails, cb is not called. The pointer leads into dicDefault and does not survive a new
// configDefault.
const TTAdCanvas* AdCanvasHelper::getTTDefault(
    BaseAdCanvas* /*adcvhelper*/, AdCanvasSize type,
    std::function<void(const TTAdCanvas&, std::shared_ptr<engine::Texture2D>)> cb) {
    auto found = dicDefault.find(type);
    if (found == dicDefault.end() || found->second.list.empty()) return nullptr;
    TTWithTypeAdcanvas& creatives = found->second;
    const auto count = static_cast<int>(creatives.list.size());
    if (creatives.idx < 0 || creatives.idx >= count) creatives.idx = 0;
    const int index = creatives.idx;
    zentrik::sdk::SdkUtil::logd("adcv getTTDefault idx=" + std::to_string(index));
    TTAdCanvas& creative = creatives.list[static_cast<std::size_t>(index)];
    if (!creative.textures.empty() && creative.textures.front()) {
        if (cb) cb(creative, creative.textures.front());
    } else if (!creative.urlImgs.empty() && !creative.urlImgs.front().empty()) {
        engine::Ref<AdCanvasHelper> self(this);
        zentrik::sdk::ImageLoader::loadImageTexture(
            creative.urlImgs.front(), kDefaultPictureWidth, kDefaultPictureHeight,
            [self, type, index, cb](std::shared_ptr<engine::Texture2D> texture) {
                AdCanvasHelper* helper = self.get();
                if (!helper || !texture) return;
                auto entry = helper->dicDefault.find(type);
                if (entry == helper->dicDefault.end() || index >= static_cast<int>(entry->second.list.size())) return;
                TTAdCanvas& arrived = entry->second.list[static_cast<std::size_t>(index)];
                texture->name = kDefaultTextureName;
                // Only the first picture is loaded; keeping it in front lets the next turn of this
                // creative skip the download.
                if (arrived.textures.empty())
                    arrived.textures.push_back(texture);
                else
                    arrived.textures.front() = texture;
                if (cb) cb(arrived, texture);
            });
    }
    // With three creatives, index 2 is followed by 0. The pending download keeps the index it
    // captured.
    creatives.idx = (creatives.idx + 1) % count;
    // Only the 6x5 position is saved, the one configDefault reads back, so the next run goes on
    // from there.
    if (type == AdCanvasSize::Size6x5) PlayerPrefs::SetInt(kKeyDefault6x5Idx, creatives.idx);
    return &creative;
}

// ---- Entry points ----

BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                          bool isDisableObj, glm::vec3 forward, engine::Transform* target,
                                          int stateLookat, bool isFloowY, int typeExcluse) {
    // Without a manager the answer is null, the same as when no vendor makes a board, so one check
    // covers both.
    AdCanvasHelper* helper = Instance.get();
    return helper ? helper->_genAd(type, placement, pos, isDisableObj, forward, target, stateLookat, isFloowY, typeExcluse)
                  : nullptr;
}

void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
    if (AdCanvasHelper* helper = Instance.get()) helper->_initClick(isClick, lenghtRay, nameUiIgnore);
}

void AdCanvasHelper::FreeAd(BaseAdCanvasObject* adrm) {
    if (AdCanvasHelper* helper = Instance.get()) helper->_freeAd(adrm);
}

void AdCanvasHelper::FreeAll() {
    if (AdCanvasHelper* helper = Instance.get()) helper->_freeAll();
}

void AdCanvasHelper::OnChangeCamera(engine::Camera* newCamera) {
    // The camera is not remembered without a manager; one created later has to be told of it
    // again.
    if (AdCanvasHelper* helper = Instance.get()) helper->_onChangeCamera(newCamera);
}
