// A returning player renames themselves with the window's keyboard: the home
// tab's avatar opens the profile popup, a click on the name field focuses
// it, and the keys typed in the window (text, a held Backspace, arrows with
// and without Shift, Delete, Home, End, Return) edit the name as a desktop
// text field does, with the caret drawn where the next character goes.
// Apply stores the new name, which the popup shows again after a restart.

#include <gtest/gtest.h>

#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/render/WindowEvents.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "online/DataUser.h"
#include "online/UIProfilePopup.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    return e;
}

SDL_Event Button(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return e;
}

class ProfileNameRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // The profile popup opened by a tap on the home tab's avatar.
    UIProfilePopup* OpenProfile() {
        StartPanel* home = nullptr;
        const bool up = engine_.RunUntil(
            [&home] {
                auto* menu = engine::FindObjectOfType<MainScreenUI>();
                home = menu && menu->gameObject()->activeInHierarchy() ? menu->GetMenuTabPanel<StartPanel>() : nullptr;
                return home != nullptr;
            },
            600, kDt);
        if (!up) return nullptr;
        engine_.RunFrames(30, kDt);
        pack_offers::CloseAll(engine_, kDt);
        if (!engine::ui::Click(home->imgAvatar->gameObject(), kDt)) return nullptr;
        engine_.RunFrames(5, kDt);
        auto* popup = engine::FindObjectOfType<UIProfilePopup>();
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    }

    // One window event, then one frame.
    void Send(const SDL_Event& event) {
        window_.Handle(event);
        engine_.Step(kDt);
    }
    void Press(SDL_Keycode sym) {
        window_.Handle(Key(SDL_KEYDOWN, sym));
        window_.Handle(Key(SDL_KEYUP, sym));
        engine_.Step(kDt);
    }
    void ShiftPress(SDL_Keycode sym, int times) {
        window_.Handle(Key(SDL_KEYDOWN, SDLK_LSHIFT));
        for (int i = 0; i < times; ++i) {
            window_.Handle(Key(SDL_KEYDOWN, sym));
            window_.Handle(Key(SDL_KEYUP, sym));
        }
        window_.Handle(Key(SDL_KEYUP, SDLK_LSHIFT));
        engine_.Step(kDt);
    }
    // A mouse click in the window at a UI object's centre.
    void ClickInWindow(const engine::GameObject* object) {
        const glm::vec2 at = engine::ui::ScreenCenterOf(object);
        const glm::vec2 window(at.x, static_cast<float>(engine::Screen::height()) - at.y);
        Send(Button(SDL_MOUSEBUTTONDOWN, window));
        Send(Button(SDL_MOUSEBUTTONUP, window));
    }

    // The caret's left edge in the label's box, -1 when it is not drawn.
    static float CaretX(const engine::InputField& field) {
        const engine::Image* caret = field.caretImage();
        if (!caret || !caret->gameObject()->activeInHierarchy()) return -1.0f;
        return dynamic_cast<const engine::RectTransform*>(caret->transform())->anchoredPosition().x;
    }

    engine::WindowEvents window_{engine::Screen::height()};
};

} // namespace

TEST_F(ProfileNameRoadTest, TheWindowsKeysEditTheNameWithACaretAndApplyStoresIt) {
    ReturningPlayer(4);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    UIProfilePopup* popup = OpenProfile();
    ASSERT_NE(popup, nullptr);
    engine::InputField* field = popup->nameField.get();
    ASSERT_NE(field, nullptr);
    const std::string stored = field->text();
    ASSERT_GE(stored.size(), 4u) << stored;
    EXPECT_EQ(field->textComponent->text(), stored);
    EXPECT_FALSE(field->isFocused());

    // The click focuses the field and selects the whole name.
    ClickInWindow(field->gameObject());
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->caretPosition(), static_cast<int>(stored.size()));
    ASSERT_NE(field->selectionImage(), nullptr);
    EXPECT_TRUE(field->selectionImage()->gameObject()->activeInHierarchy()) << "the selection is not highlighted";
    EXPECT_LT(CaretX(*field), 0.0f) << "a caret is drawn over a selection";

    // End: the caret after the last character, drawn.
    Press(SDLK_END);
    EXPECT_EQ(field->caretPosition(), static_cast<int>(stored.size()));
    EXPECT_FALSE(field->selectionImage()->gameObject()->activeInHierarchy());
    const float atEnd = CaretX(*field);
    EXPECT_GE(atEnd, 0.0f) << "no caret is drawn";

    // A held Backspace: the press and two repeats erase three characters.
    window_.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    window_.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    window_.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    Send(Key(SDL_KEYUP, SDLK_BACKSPACE));
    const std::string kept = stored.substr(0, stored.size() - 3);
    EXPECT_EQ(field->text(), kept) << "Backspace does not erase";
    EXPECT_LT(CaretX(*field), atEnd) << "the caret did not follow the erased characters";

    // Typing goes in at the caret; accents and spaces are taken out.
    Send(Typed("Rósa"));
    EXPECT_EQ(field->text(), kept + "Rosa");
    EXPECT_EQ(popup->playerName, kept + "Rosa");

    // Home, then Shift+Right over the kept part selects it; typing replaces it.
    Press(SDLK_HOME);
    EXPECT_EQ(field->caretPosition(), 0);
    const float atHome = CaretX(*field);
    EXPECT_GE(atHome, -engine::InputField::kDefaultCaretWidth);
    EXPECT_LT(atHome, atEnd);
    ShiftPress(SDLK_RIGHT, static_cast<int>(kept.size()));
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->caretPosition(), static_cast<int>(kept.size()));
    Send(Typed("Mi"));
    EXPECT_EQ(field->text(), "MiRosa");
    EXPECT_EQ(field->caretPosition(), 2);

    // A space typed in the middle is taken out and the caret stays put.
    Send(Typed(" "));
    EXPECT_EQ(field->text(), "MiRosa");
    EXPECT_EQ(field->caretPosition(), 2);

    // Left, Delete: the character after the caret goes; Right moves on.
    Press(SDLK_LEFT);
    Press(SDLK_DELETE);
    EXPECT_EQ(field->text(), "MRosa");
    Press(SDLK_RIGHT);
    Send(Typed("e"));
    EXPECT_EQ(field->text(), "MReosa");
    Press(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "MRosa");
    Press(SDLK_END);
    Send(Typed("lie"));
    EXPECT_EQ(field->text(), "MRosalie");
    EXPECT_EQ(field->textComponent->text(), "MRosalie");

    // Return ends the edit; apply stores the name.
    Press(SDLK_RETURN);
    EXPECT_FALSE(field->isFocused());
    EXPECT_LT(CaretX(*field), 0.0f) << "the caret stays after the edit";
    ASSERT_TRUE(engine::ui::Click(popup->applyNameButton->gameObject(), kDt));
    engine_.RunFrames(5, kDt);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(DataManager::Instance()->GetMyInfo()->name, "MRosalie");

    StopApp();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    popup = OpenProfile();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nameField->text(), "MRosalie");
}

TEST_F(ProfileNameRoadTest, ControlArrowsJumpByWords) {
    ReturningPlayer(4);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    UIProfilePopup* popup = OpenProfile();
    ASSERT_NE(popup, nullptr);
    engine::InputField* field = popup->nameField.get();
    ASSERT_NE(field, nullptr);
    ClickInWindow(field->gameObject());
    ASSERT_TRUE(field->isFocused());
    Send(Typed("ab.cd-ef"));
    ASSERT_EQ(field->text(), "ab.cd-ef");

    // Control+Left and Control+Right go to the start and the end of a word;
    // with Shift they select up to there.
    const auto control = [this](SDL_Keycode sym, bool shift) {
        window_.Handle(Key(SDL_KEYDOWN, SDLK_LCTRL));
        if (shift) window_.Handle(Key(SDL_KEYDOWN, SDLK_LSHIFT));
        window_.Handle(Key(SDL_KEYDOWN, sym));
        window_.Handle(Key(SDL_KEYUP, sym));
        if (shift) window_.Handle(Key(SDL_KEYUP, SDLK_LSHIFT));
        window_.Handle(Key(SDL_KEYUP, SDLK_LCTRL));
        engine_.Step(kDt);
    };
    control(SDLK_LEFT, false);
    EXPECT_EQ(field->caretPosition(), 6) << "the start of \"ef\"";
    control(SDLK_LEFT, false);
    EXPECT_EQ(field->caretPosition(), 3) << "the start of \"cd\"";
    Press(SDLK_HOME);
    control(SDLK_RIGHT, false);
    EXPECT_EQ(field->caretPosition(), 2) << "the end of \"ab\"";
    control(SDLK_RIGHT, true);
    EXPECT_EQ(field->selectionAnchorPosition(), 2);
    EXPECT_EQ(field->caretPosition(), 5) << "the end of \"cd\", selected from \"ab\"";
    Send(Typed("x"));
    EXPECT_EQ(field->text(), "abx-ef");
}

