#pragma once
// The update popup of a newer build: an optional update (status 1) can be
// closed, a forced one (2) cannot and stays up after its update button. The
// update button opens the given link, or else the store page of the game.
// The popup's parent is its container, shown and hidden with it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zentrik::sdk {

class UpdateGameController : public engine::Component {
    COMPONENT(zentrik::sdk, UpdateGameController)
public:
    static constexpr int kOptional = 1;
    static constexpr int kForced = 2;
    // Builds older than this are not offered an update.
    static constexpr int kLowestVersion = 5;
    // Texts and links this short keep the template's text, or the store page.
    static constexpr std::size_t kShortestText = 4;

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::GameObject> btClose;
    engine::Ref<engine::Button> btUpdate;
    int statusUpdate = 0;
    std::string gameidUpdate;
    std::string linkUpdate;

    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                    const std::string& title, const std::string& des);
    void onClickUpdate();
    void onclickClose();

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
