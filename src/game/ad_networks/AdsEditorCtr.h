#pragma once
// Placeholders for running the game without any ad network: panels standing
// in for an interstitial, a rewarded ad and a 300 x 250 rect banner, and a
// waiting overlay that stays up until a full-screen ad of a placement is
// ready, or 3 s, and reports which came first. None of them loads an ad,
// calls an adapter or reports to the facade.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zentrik::sdk {

// The interstitial placeholder's view.
class FullEditorCtr : public engine::Component {
    COMPONENT(zentrik::sdk, FullEditorCtr)
public:
    engine::Ref<engine::Button> bt;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;
};

// The rewarded placeholder's view.
class GiftEditorCtr : public engine::Component {
    COMPONENT(zentrik::sdk, GiftEditorCtr)
public:
    engine::Ref<engine::Text> txt;
};

// The report of the waiting overlay: 1 a full-screen ad is ready, 0 the wait
// timed out.
using onSHowPgr = std::function<void(int state)>;

class LoadingAdsCtr : public engine::Component {
    COMPONENT(zentrik::sdk, LoadingAdsCtr)
public:
    static constexpr float kWaitSeconds = 3.0f;

    std::string placement;

    // Waits for a full-screen ad of placement: stores both and shows the
    // overlay and its parent. A call while shown replaces the report and the
    // placement and keeps the running wait.
    void showPgr(const std::string& placement, onSHowPgr cb);
    bool HasPendingReport() const { return static_cast<bool>(_cb); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine TimeOut();
    // Hides the overlay and its parent.
    void Close();

    onSHowPgr _cb;
    engine::RoutineId routine_ = 0;
};

class AdsEditorCtr : public engine::Component {
    COMPONENT(zentrik::sdk, AdsEditorCtr)
public:
    engine::Ref<engine::GameObject> adsEditor;
    engine::Ref<FullEditorCtr> fullEditor;
    engine::Ref<GiftEditorCtr> giftEditor;
    engine::Ref<engine::RectTransform> rectEditor;
    engine::Ref<LoadingAdsCtr> loadingAdsCtr;

    bool isFullEditorLoaded = false, isFullEditorLoading = false;
    bool isGiftEditorLoaded = false, isGiftEditorLoading = false;

    void loadFullEditor() {}
    void showFullEditor();
    void loadGiftEditor() {}
    void showGiftEditor();
    // Shows the rect-banner placeholder: a 300 x 250 box in
    // density-independent units, enlarged by 1.5, hanging from the top
    // centre (location 0) or standing on the bottom centre, moved by the
    // screen's size times the offsets. width and maxH are not used.
    void showRect(int location, float width, int maxH, float dxCenter, float dyVertical);
    void hideRect();

protected:
    // Without an input event system in the loaded scenes, the child named
    // "EventSystem" is switched on.
    void Start() override;
};

} // namespace zentrik::sdk
