#pragma once
// A tab button of the chat panel: its button, selection image, label and id.
// It only holds these for the panel.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace chat {

class BtnTabChat : public engine::Component {
    COMPONENT(chat, BtnTabChat)
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> imgSelect;
    engine::Ref<engine::Text> txt;

    const std::string& Id() const { return id_; }
    void set_Id(std::string value) { id_ = std::move(value); }

private:
    std::string id_;
};

} // namespace chat
