// Labels filled from the string table by the static setText and
// setTextWithKey: through the label's localisation component when it has
// one, else with the default text, which the marker "0d0o" turns into
// "leave the label alone"; and the templates' fixed labels, which follow a
// language change.

#include <gtest/gtest.h>

#include <string>

#include "core/MutilLanguage.h"
#include "sdk/TextMutil.h"
#include "tests/game/ui/UiGameFixture.h"
#include "ui/LocalisedLabel.h"

using zentrik::sdk::TextMutil;

namespace {

class LocalisedLabelTest : public UiGameTest {
protected:
    LocalisedLabelTest() { MutilLanguage::Instance().dicStringCurr = {{"play", "Play"}, {"quit", "Quit"}}; }

    engine::Text* txt = Label("Txt");
};

TEST_F(LocalisedLabelTest, SetTextUsesTheComponentElseTheDefaultUnlessItIsTheMarker) {
    struct Case {
        const char* name;
        bool component;
        const char* key;
        const char* defaultText;
        const char* shown;
    };
    const Case cases[] = {
        // No component: the default text, or the label as it was.
        {"no component", false, "play", "Default", "Default"},
        {"no component, marker", false, "play", "0d0o", "before"},
        // A component with its key: the table's text, whatever the default.
        {"component", true, "play", "Default", "Play"},
        {"component, marker", true, "play", "0d0o", "Play"},
        // A key the table lacks: the component shows its own empty default.
        {"missing key", true, "absent", "Default", ""},
        // A component without a key cannot fill the label.
        {"empty key", true, "", "Default", "Default"},
        {"empty key, marker", true, "", "0d0o", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Text* label = Label(c.name);
        label->set_text("before");
        if (c.component) label->gameObject()->AddComponent<TextMutil>()->key = c.key;
        MutilLanguage::setText(label, c.defaultText);
        EXPECT_EQ(label->text(), c.shown);
    }
    MutilLanguage::setText(nullptr, "Default"); // nothing to fill, nothing happens
}

TEST_F(LocalisedLabelTest, SetTextWithKeyGivesTheComponentTheKeyFirst) {
    auto* mutil = txt->gameObject()->AddComponent<TextMutil>();
    mutil->key = "play";
    MutilLanguage::setTextWithKey(txt, "quit", "Default");
    EXPECT_EQ(mutil->key, "quit");
    EXPECT_EQ(txt->text(), "Quit");

    MutilLanguage::setTextWithKey(txt, "absent", "Default");
    EXPECT_EQ(txt->text(), "");

    // Without a component there is nobody to give the key to.
    engine::Text* plain = Label("Plain");
    MutilLanguage::setTextWithKey(plain, "quit", "Default");
    EXPECT_EQ(plain->text(), "Default");
    EXPECT_EQ(plain->GetComponent<TextMutil>(), nullptr);
}

TEST_F(LocalisedLabelTest, TemplateLabelFollowsTheLanguage) {
    LocalisedLabel(txt, "play", "Play");
    EXPECT_EQ(txt->text(), "Play");
    ASSERT_NE(txt->GetComponent<TextMutil>(), nullptr);
    Frames(1); // started: registered with the table
    ASSERT_EQ(MutilLanguage::Instance().listTxt.size(), 1u);

    // The table of another language, and every registered label re-texted.
    MutilLanguage::Instance().dicStringCurr["play"] = "Jouer";
    for (const auto& label : MutilLanguage::Instance().listTxt) label->setText();
    EXPECT_EQ(txt->text(), "Jouer");

    // Filling the same label again keeps its one component.
    LocalisedLabel(txt, "quit", "Quit");
    EXPECT_EQ(txt->gameObject()->GetComponents<TextMutil>().size(), 1u);
    EXPECT_EQ(txt->text(), "Quit");
}

} // namespace
