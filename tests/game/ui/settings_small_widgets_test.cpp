/*
 * Exercises a handful of independent UI components, each on a small object built for its test.
 * They share one pattern: an object is created, its fields are filled, and then activation or the
 * first frame makes the component act. Objects whose component acts on enable are therefore built
 * inactive, while those that act in Start are created active and given one frame. The last test
 * checks audio clip constants and needs no component at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiGameFixture.h"
#include "board/building/DB_ThemeLevelSO.h"
#include "core/MutilLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/CanvasGroupCustomer.h"
#include "ui/ChangeThemeUI.h"
#include "ui/EnableArenaInPlatform.h"
#include "ui/FadeCanvasGroup.h"
#include "ui/InputFieldNoDiacritics.h"
#include "ui/LoopOffsetMaterial.h"

namespace {

class SmallWidgetsTest : public UiGameTest {};

// Runs the filter function directly, without an input field, through combinations of its two
// flags.
TEST_F(SmallWidgetsTest, NameFilterStripsAccentsAndSpacesAsItsFlagsSay) {
    auto* filter = engine::GameObject::Create("NameBox")->AddComponent<InputFieldNoDiacritics>();
    struct Case {
        const char* typed;
        bool withoutSpaces, trimLeading;
        const char* expected;
    };
    // The two flags differ in reach. For "  Hòa bình", removing all spaces would also join the
    // words, trimming alone gives "Hoa binh", and with both off the two leading spaces survive
    // while the accents still go. The tab row shows that trimming covers leading whitespace other
    // than the space character.
    const Case cases[] = {
        {"Hòa bình", true, true, "Hoabinh"},
        {"  Hòa bình", false, true, "Hoa binh"},
        {"  Hòa bình", false, false, "  Hoa binh"},
        {"\tTrần Đức", false, true, "Tran Đuc"}, // đ / Đ have no decomposition
        {"Ångström Ñandú", true, true, "AngstromNandu"},
        {"plain", true, true, "plain"},
        {"", true, true, ""},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace names the input that failed.
        SCOPED_TRACE(c.typed);
        filter->inputWithoutSpaces = c.withoutSpaces;
        filter->removeLeadingSpaces = c.trimLeading;
        EXPECT_EQ(filter->RemoveDiacritics(c.typed), c.expected);
    }
}

// The filter writes to the same field it listens to, so its own write raises another change
// notice. It must settle on text that is already clean, or the notices would never stop.
TEST_F(SmallWidgetsTest, NameFilterWritesTheCleanedTextBackOnce) {
    engine::GameObject* box = engine::ui::Node(canvas, "NameBox").Rect({0.5f, 0.5f}, {400.0f, 80.0f}).go();
    auto* field = box->AddComponent<engine::InputField>();
    auto* filter = box->AddComponent<InputFieldNoDiacritics>();
    filter->inputField = field;
    int changes = 0;
    // Counts every notice, including the one raised by the filter's write from inside the first.
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    Frames(1); // Start wires the filter

    // The flags are left at their defaults here, and the result shows that these remove inner
    // spaces as well as leading ones.
    field->set_text("  Hòa bình");
    EXPECT_EQ(field->text(), "Hoabinh");
    EXPECT_EQ(changes, 2); // the typed text, then the cleaned one
    // Already clean text is not written back, so the count rises by one, from 2 to 3.
    field->set_text("Hoa");
    EXPECT_EQ(changes, 3);
}

TEST_F(SmallWidgetsTest, ThemeFollowsTheDifficultyOnEveryEnable) {
    Vornic::DB_ThemeLevelSO table;
    table.db_ThemeLevel = {{"theme_normal", engine::Sprite("bg_n"), engine::Sprite("bg2_n"), engine::Sprite("title_n")},
                           {"theme_hard", engine::Sprite("bg_h"), engine::Sprite("bg2_h"), engine::Sprite()}};
    // The first field of a table row is a key into this dictionary, not the text shown:
    // "theme_normal" becomes "Normal".
    MutilLanguage::Instance().dicStringCurr = {{"theme_normal", "Normal"}, {"theme_hard", "Hard"}};

    // Kept inactive while the fields are filled, because the theme is applied on enable.
    auto holder = engine::ui::Node(canvas, "LevelScreen").Stretch().Active(false);
    auto* theme = holder.go()->AddComponent<Vornic::ChangeThemeUI>();
    theme->DB_ThemeLevelSO = &table;
    theme->txtDesLevel = engine::ui::Node(holder, "Des").Text("").text();
    // The null entries here and in imgTitle stand for unassigned slots, which the component has to
    // skip without stopping at them.
    theme->imgBG = {engine::ui::Node(holder, "Bg").Image().image(), nullptr};
    theme->imgBG2 = {engine::ui::Node(holder, "Bg2").Image().image()};
    auto title1 = engine::ui::Node(holder, "Title1").Image();
    auto title2 = engine::ui::Node(holder, "Title2").Image();
    theme->imgTitle = {nullptr, title1.image(), title2.image()};

    GameManager::CurrentDifficultLevel = 0;
    holder.go()->SetActive(true);
    EXPECT_EQ(theme->txtDesLevel->text(), "Normal");
    EXPECT_EQ(theme->imgBG[0]->sprite().name, "bg_n");
    EXPECT_EQ(theme->imgBG2[0]->sprite().name, "bg2_n");
    EXPECT_EQ(title1.image()->sprite().name, "title_n");
    EXPECT_TRUE(title1.go()->activeSelf());

    // Shown again for a super-hard level: the last entry, which has no title.
    holder.go()->SetActive(false);
    // The table has two rows, at indexes 0 and 1, so difficulty 2 lies past its end and falls back
    // to index 1.
    GameManager::CurrentDifficultLevel = 2;
    holder.go()->SetActive(true);
    EXPECT_EQ(theme->txtDesLevel->text(), "Hard");
    EXPECT_EQ(theme->imgBG[0]->sprite().name, "bg_h");
    // An empty title sprite hides every assigned title object instead of leaving a blank image on
    // screen.
    EXPECT_FALSE(title1.go()->activeSelf());
    EXPECT_FALSE(title2.go()->activeSelf());
    // The difficulty is static and outlives this test, so it is put back for the ones that follow.
    GameManager::CurrentDifficultLevel = 0;
}

TEST_F(SmallWidgetsTest, HoldingThePanelFadesItOutAndLiftingFadesItIn) {
    auto node = engine::ui::Node(canvas, "Panel").Stretch().Group(1.0f).Active(false);
    auto* trigger = node.go()->AddComponent<engine::EventTrigger>();
    // A leftover click entry, there to show that enabling replaces the trigger list instead of
    // adding to it: two entries remain, not three.
    engine::EventTrigger::Entry stale;
    stale.eventID = engine::EventTriggerType::PointerClick;
    trigger->triggers.push_back(std::move(stale));
    auto* group = node.go()->AddComponent<CanvasGroupCustomer>();
    group->canvasGroup = node.go()->GetComponent<engine::CanvasGroup>();
    // Starts as true so that the false seen after the press is a real change.
    group->isFadeIn = true;
    auto* fade = node.go()->AddComponent<Vornic::FadeCanvasGroup>();
    fade->eventTriggerPanel = trigger;
    fade->_canvasGroup = group;
    node.go()->SetActive(true);

    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].eventID, engine::EventTriggerType::PointerDown);
    EXPECT_EQ(trigger->triggers[1].eventID, engine::EventTriggerType::PointerUp);

    engine::PointerEventData data;
    // The handlers are called directly, so the press and release do not depend on hit testing. The
    // frames after each give the fade time to finish.
    trigger->OnPointerDown(data);
    Frames(20);
    EXPECT_FALSE(group->isFadeIn);
    EXPECT_LT(group->canvasGroup->alpha, 0.01f);
    trigger->OnPointerUp(data);
    Frames(20);
    EXPECT_TRUE(group->isFadeIn);
    EXPECT_FLOAT_EQ(group->canvasGroup->alpha, 1.0f);
}

TEST_F(SmallWidgetsTest, ScrollingTextureStartsAtZeroAndStepsEveryFrame) {
    auto material = std::make_shared<engine::Material>("pattern");
    // A starting offset other than zero makes the reset visible: without it the first check would
    // see (5.25, 4.5).
    material->SetTextureOffset("_MainTex", {5.0f, 5.0f});
    auto* loop = engine::GameObject::Create("Backdrop")->AddComponent<Vornic::LoopOffsetMaterial>();
    loop->material = material;
    loop->speed = {0.25f, -0.5f};
    Frames(1); // Start resets, then the first Update steps
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(0.25f, -0.5f));
    // Four steps in total give 4 x 0.25 = 1.0 and 4 x -0.5 = -2.0, so the offset is not wrapped
    // into 0 to 1. These values are exact in binary, which is why plain equality works.
    Frames(3, 1.0f); // per frame, whatever the frame time
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(1.0f, -2.0f));
}

TEST_F(SmallWidgetsTest, ArenaSwitchEnablesItsFitterAtCreation) {
    auto* arena = engine::GameObject::Create("Arena");
    arena->SetActive(false);
    auto* fitter = arena->AddComponent<engine::CanvasGroup>(); // any component stands for the fitter
    fitter->set_enabled(false);
    auto* enable = arena->AddComponent<EventGame::MagicCauldron::EnableArenaInPlatform>();
    enable->safeAranaPanel = fitter;
    // No frame runs before the check, so the fitter must be enabled during activation itself and
    // not in a later Start or Update.
    arena->SetActive(true);
    EXPECT_TRUE(fitter->enabled());
    EXPECT_EQ(enable->FullTypeName(), "EventGame.MagicCauldron.EnableArenaInPlatform");
}

// Four of these constants hold a clip name that differs from their identifier, so a clip must be
// looked up by the value. The last one is an ordinary case where both match.
TEST_F(SmallWidgetsTest, ClipNamesThatPlayAnotherClip) {
    EXPECT_STREQ(AUDIO_CLIP_NAME::SFX_Mission_Control_Claim, "SFX_Item_Jump_End_1");
    EXPECT_STREQ(AUDIO_CLIP_NAME::SFX_UI_Open_Popup, "SFX_UI_Popup_Open");
    EXPECT_STREQ(AUDIO_CLIP_NAME::CLICK_BUTTON, "SFX_UI_Button_Click");
    EXPECT_STREQ(AUDIO_CLIP_NAME::SFX_SWOOSH, "SFX_Movement_Swoosh_Slow_3");
    EXPECT_STREQ(AUDIO_CLIP_NAME::SFX_Claim, "SFX_Claim");
}

} // namespace
