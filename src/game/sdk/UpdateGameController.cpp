/*
 * Runs the prompt that offers a game update. showUpdate fills the prompt and stores the status,
 * game id and link, which onClickUpdate reads when the player taps.
 */
#include "sdk/UpdateGameController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "sdk/GameHelper.h"

namespace zentrik::sdk {

void UpdateGameController::Awake() {
    if (btUpdate) btUpdate->onClick.AddListener([this] { onClickUpdate(); });
    if (btClose)
        if (auto* close = btClose->GetComponent<engine::Button>()) close->onClick.AddListener([this] { onclickClose(); });
}

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                                      const std::string& title, const std::string& des) {
    engine::Log::Info(engine::Format("travok: UpdateGameController showUpdate ver={0} status={1}", verup, status));
    if (verup < kLowestVersion) return;
    // A forced update hides the close button, and onClickUpdate closes only an optional one, so
    // the forced prompt stays up.
    if (btClose) btClose->SetActive(status != kForced);
    // An object under an inactive parent is not shown, so both are switched on here and both off
    // in onclickClose.
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    // A text that is too short leaves the label as it was.
    if (txtTitle && title.size() >= kShortestText) txtTitle->set_text(title);
    if (txtDes && des.size() >= kShortestText) txtDes->set_text(des);
    statusUpdate = status;
    gameidUpdate = gameid;
    linkUpdate = link;
}

void UpdateGameController::onClickUpdate() {
    if (statusUpdate == kOptional) onclickClose();
    GameHelper* device = GameHelper::Instance.get();
    if (!device) return;
    // A usable link takes precedence over the store page.
    if (linkUpdate.size() >= kShortestText)
        device->gotoLink(linkUpdate);
    else
        device->gotoStore(gameidUpdate);
}

void UpdateGameController::onclickClose() {
    gameObject()->SetActive(false);
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

} // namespace zentrik::sdk
