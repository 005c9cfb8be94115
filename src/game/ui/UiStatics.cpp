// The UI's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "ui/CanvasPropertyOverrider.h"
#include "ui/GameTooltip.h"
#include "ui/ItemDisplay.h"
#include "ui/PopupUI.h"
#include "ui/RandomUtil.h"
#include "ui/SafeAreaFolding.h"
#include "ui/ScreenResizeHandler.h"
#include "ui/ScreenUI.h"
#include "ui/ScrollScreenReferences.h"
#include "ui/SelectCheckUI.h"

// Run it before listeners of the new session subscribe: Clear empties the static events whole, so
// a handler added earlier would no longer be told. Values set here must match the ones a fresh
// process starts with, as no restart resets them.
void ResetUiStatics() {
    CanvasPropertyOverrider::navigationBarHeight = 0;
    PopupUI::OnDestroyPopup.Clear();
    PopupUI::OnShow.Clear();
    ScreenUI::OnDestroyScreen.Clear();
    ItemDisplay::OnClick.Clear();
    SafeAreaFolding::OnBannerRoomChanged.Clear();
    SelectCheckUI::selected = false;
    GameTooltip::BlockHide = false;
    ScreenResizeHandler::tst = 0;
    ScrollScreenReferences::OnChangePanel = {};
    RandomUtil::Reseed();
}
