// The localised-text component: its text from the table, fixed for
// right-to-left display, and its place in the table's component list.

#include "sdk/TextMutil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MutilLanguage.h"
#include "core/RTLTextProcessor.h"
#include "engine/core/GameObject.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;
using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;
using zentrik::sdk::TextMutil;
using zentrik::sdk::TypeText;

namespace {

// Drives the text component against a small table written straight into the MutilLanguage
// singleton. AddText builds a component with its key already set; the tests then either ask for
// the localised text directly or step the engine, so that start-up puts the component into
// listTxt. Registration, visibility and removal are all observed through that shared list and the
// component's isView flag.
class TextMutilTest : public SandboxTest {
protected:
    // Replacing the current table directly keeps the expected texts independent of any language
    // data the game ships.
    TextMutilTest() {
        MutilLanguage::Instance().dicStringCurr = {{"_level_x", "level{0}"},
                                                   {"arabic", "<b>\u0644\u0639\u0628</b> {0}"}};
    }

    static TextMutil* AddText(const std::string& name, const std::string& key) {
        GameObject* go = GameObject::Create(name);
        // The object stays inactive while the component is added and its key set, so whatever runs
        // on activation already finds the key.
        go->SetActive(false);
        auto* text = go->AddComponent<TextMutil>();
        text->key = key;
        go->SetActive(true);
        return text;
    }
};

TEST_F(TextMutilTest, StartsWithTheDefaults) {
    // No game object is involved: these values come from construction alone.
    TextMutil text;
    EXPECT_EQ(text.key, "");
    EXPECT_EQ(text.typeText, TypeText::Text_UI);
    EXPECT_TRUE(text.setOnStart);
    EXPECT_FALSE(text.setOnAwake);
    EXPECT_FLOAT_EQ(text.sizeRate, 1.0f);
    EXPECT_FLOAT_EQ(text.fontSize, 0.0f);
    EXPECT_TRUE(text.isChangeFont);
    EXPECT_FALSE(text.fixedSize);
    EXPECT_EQ(text.rootPosition, glm::vec2(50000.0f, 50000.0f));
}

TEST_F(TextMutilTest, TextComesFromTheTableWithItsOptions) {
    // The entry "level{0}" takes " 12" for its placeholder and becomes "level 12", then capitals
    // make it "LEVEL 12". The blank comes from objectFormat, not from the table.
    TextMutil* text = AddText("level", "_level_x");
    text->stateCap = StateCapText::AllCap;
    text->stateFormat = FormatText::F_String;
    text->objectFormat = " 12";
    EXPECT_EQ(text->localisedText(), "LEVEL 12");
    EXPECT_TRUE(text->setText());

    // The result tells whether a key was given, not whether the table knows it: an unknown key is
    // stored and returns true, and an empty one returns false.
    EXPECT_TRUE(text->setText("missing"));
    EXPECT_EQ(text->key, "missing");
    EXPECT_EQ(text->localisedText(), "") << "a key the table lacks shows nothing";
    EXPECT_FALSE(text->setText(""));
}

TEST_F(TextMutilTest, RightToLeftTextsAreFixedForDisplay) {
    TextMutil* text = AddText("arabic", "arabic");
    text->stateFormat = FormatText::F_Int;
    text->objectFormat = "3";
    // The expected text has its placeholder filled before the fix, so the number takes part in the
    // reordering.
    const std::string entry = "<b>\u0644\u0639\u0628</b> 3";
    EXPECT_EQ(text->localisedText(), RTLTextProcessor::FixRTLText(entry));
    // Guards the comparison above, which would also pass if the fix changed nothing.
    EXPECT_NE(text->localisedText(), entry);
    EXPECT_EQ(text->localisedText().substr(0, 3), "<b>") << "markup stays in place";
}

TEST_F(TextMutilTest, EveryComponentRegistersAtStartAndLeavesWhenDestroyed) {
    TextMutil* first = AddText("first", "_level_x");
    // An empty key with setOnStart off must still register, since the list holds components
    // whether or not they set a text at start.
    TextMutil* second = AddText("second", "");
    second->setOnStart = false;
    TextMutil* third = AddText("third", "arabic");
    EXPECT_TRUE(MutilLanguage::Instance().listTxt.empty()) << "registration waits for start-up";
    engine_.Step();

    // Held by reference, so the checks after the destruction see the same list shrink.
    auto& list = MutilLanguage::Instance().listTxt;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].get(), first);
    EXPECT_EQ(list[1].get(), second);
    EXPECT_EQ(list[2].get(), third);

    EXPECT_TRUE(second->isView);
    second->set_enabled(false);
    EXPECT_FALSE(second->isView);
    second->set_enabled(true);
    EXPECT_TRUE(second->isView);

    // Destroy takes effect with the next step, hence the Step before the size is read. The third
    // component then moves up to index 1.
    engine::Object::Destroy(second->gameObject());
    engine_.Step();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), first);
    EXPECT_EQ(list[1].get(), third);

    // Re-texting the registered components after a language change is safe.
    MutilLanguage::Instance().setLang("default");
}

} // namespace
