#pragma once
// A player's display name in the player's name style, shown anywhere in the
// interface: the plain text for style 0, a styled text made from the style's
// template otherwise. Bound to a player uuid like the avatar view. Names are
// written as plain text (markup is not read).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Text.h"

class UserData;

class UserNameUI : public engine::Component {
    COMPONENT(, UserNameUI)
public:
    static constexpr float kWaitSeconds = 0.5f;

    // Set by the template.
    engine::Ref<engine::Text> defaultNameText;

    std::int32_t currentNameId = 0;
    engine::Ref<engine::Text> currentText;
    std::string playerUUID;
    bool hasRegister = false;

    void Initialize(const UserData& user, bool wait, bool update);
    void Initialize(int nameId, const std::string& name, const std::string& uuid, bool update);
    static void UpdateOtherName(const std::string& uuid, int nameId, const std::string& name);
    void Register(const std::string& uuid);
    void Remove();
    void InitName(int id, const std::string& name);
    // The styled text when there is one, else the plain text.
    engine::Text* CurrentText() const;
    // Cuts the current text's own content to fit that width on one line.
    void AdjustTextInLine(float maxWidth);

protected:
    void OnDestroy() override;

private:
    static engine::Routine DelayRegister(engine::Ref<UserNameUI> view, std::string uuid);

    engine::RoutineId registerRoutine_ = 0;
};
