// The static helpers over the UI: listeners on event triggers, visibility in
// a scroll view and rolling a list to an item, widget-to-object casts, and
// the members classes describe of themselves.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/CastTypeUI.h"
#include "core/MasterExtention.h"
#include "core/MasterHelper.h"
#include "core/ReflectionUtils.h"
#include "core/StaticFunction.h"
#include "core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/support/Sandbox.h"

using engine::EventTriggerType;
using master::MasterExtention;

namespace {

// Every test gets its own canvas, made after the sandbox base is ready, and hangs its widgets
// below it.
class StaticHelpersUiTest : public SandboxTest {
protected:
    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f);
};

TEST_F(StaticHelpersUiTest, TriggerListenersAreAddedFiredAndRemoved) {
    engine::ui::Node button = engine::ui::Node(canvas, "Btn").Rect({0.5f, 0.5f}, {300.0f, 200.0f}).Image();
    std::vector<std::string> heard;
    // Makes a listener that notes its word. The list is captured by reference, so clicks may be
    // sent only while it is in scope; the word is a pointer to a literal and outlives everything.
    auto hear = [&heard](const char* what) { return [&heard, what](engine::PointerEventData&) { heard.push_back(what); }; };

    // The transform form adds the trigger the object lacks, once.
    const engine::EventToken down = MasterExtention::AddEventTriggerListener(
        button.go()->transform(), EventTriggerType::PointerDown, hear("down"));
    auto* trigger = button.go()->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The second call on the same transform must find the trigger made by the first one. A second
    // trigger component would split the listeners and leave the pointer above seeing just part of
    // them.
    MasterExtention::AddEventTriggerListener(button.go()->transform(), EventTriggerType::PointerUp, hear("up"));
    const engine::EventToken down2 =
        MasterExtention::AddEventTriggerListener(trigger, EventTriggerType::PointerDown, hear("down2"));
    EXPECT_EQ(button.go()->GetComponents<engine::EventTrigger>().size(), 1u);
    ASSERT_EQ(trigger->triggers.size(), 2u) << "a second listener of a kind joins its entry";
    // Entry 0 is PointerDown with down and down2, entry 1 is PointerUp with up.
    EXPECT_EQ(trigger->triggers[0].callback.SubscriberCount(), 2u);

    // A click sends the press and then the release. Within an entry the listeners run in the order
    // they were added, so down2 is heard before up although it was added later.
    ASSERT_TRUE(engine::ui::Click(button.go()));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down2", "up"}));

    heard.clear();
    // The token names one subscription, so down goes and down2, in the same entry, stays.
    MasterExtention::RemoveEventTriggerListener(trigger, EventTriggerType::PointerDown, down);
    // The token is valid but the kind is wrong. The call must not go looking in other entries:
    // down2 is still heard in the next click.
    MasterExtention::RemoveEventTriggerListener(trigger, EventTriggerType::Drag, down2); // no such entry
    ASSERT_TRUE(engine::ui::Click(button.go()));
    EXPECT_EQ(heard, (std::vector<std::string>{"down2", "up"}));

    heard.clear();
    // Removing all listeners of a kind takes its entry out of the list as well, so the count falls
    // from 2 to 1.
    MasterExtention::RemoveAllEventTriggerListener(trigger, EventTriggerType::PointerUp);
    EXPECT_EQ(trigger->triggers.size(), 1u);
    ASSERT_TRUE(engine::ui::Click(button.go()));
    EXPECT_EQ(heard, (std::vector<std::string>{"down2"}));
}

// A vertical list: a 600 x 400 viewport over a content 2000 tall hanging
// from its top, rows 100 tall one under the other.
struct ListView {
    // These pointers own nothing. The objects belong to the scene, so a ListView is good for as
    // long as they live there.
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::RectTransform*> rows;
};

// The number of rows follows the height, one per 100 units: 2000 gives 20 rows and 300 gives 3.
ListView MakeList(engine::ui::Node& parent, float contentHeight = 2000.0f) {
    ListView list;
    engine::ui::Node view = engine::ui::Node(parent, "Scroll").Rect({0.5f, 0.5f}, {600.0f, 400.0f});
    list.scroll = view.go()->AddComponent<engine::ScrollRect>();
    engine::ui::Node viewport = engine::ui::Node(view, "Viewport").Stretch();
    // Anchored along the viewport's top edge with its pivot at the top, the content is as wide as
    // the viewport (a width of 0 adds nothing to the stretch). Its anchored y is then the distance
    // scrolled: 0 shows the top, and larger values move the content up.
    engine::ui::Node content = engine::ui::Node(viewport, "Content")
                                   .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                   .Pivot({0.5f, 1.0f})
                                   .Size({0.0f, contentHeight});
    list.viewport = viewport.rect();
    list.content = content.rect();
    // The scroll view is added as a bare component, so its viewport and content have to be wired
    // by hand.
    list.scroll->viewport = list.viewport;
    list.scroll->content = list.content;
    for (int i = 0; i < static_cast<int>(contentHeight / 100.0f); ++i) {
        engine::ui::Node row = engine::ui::Node(content, "Row" + std::to_string(i))
                                   .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                   .Pivot({0.5f, 1.0f})
                                   .Size({0.0f, 100.0f});
        // Row i hangs 100 * i below the content's top, so row 12 is at -1200 and scrolling by 1200
        // brings it to the viewport's top.
        row.rect()->set_anchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
        list.rows.push_back(row.rect());
    }
    return list;
}

// The unscrolled viewport shows 0 to 400 of the content. Row 3 covers 300 to 400 and is visible;
// row 4 covers 400 to 500 and merely touches the edge, which does not count.
TEST_F(StaticHelpersUiTest, AnItemIsVisibleOnlyWhileItOverlapsTheViewport) {
    ListView list = MakeList(canvas);
    EXPECT_TRUE(StaticFunction::IsVisibleInScrollRect(list.rows[0], list.scroll));
    EXPECT_TRUE(StaticFunction::IsVisibleInScrollRect(list.rows[3], list.scroll));
    EXPECT_FALSE(StaticFunction::IsVisibleInScrollRect(list.rows[4], list.scroll))
        << "its top edge lies on the viewport's bottom edge";
    EXPECT_FALSE(StaticFunction::IsVisibleInScrollRect(list.rows[12], list.scroll));

    // Beside the viewport: the left edge exactly on the viewport's right edge.
    engine::ui::Node side = engine::ui::Node(canvas, "Side").Rect({0.5f, 0.5f}, {100.0f, 100.0f}, {350.0f, 0.0f});
    // The viewport reaches 300 to the right of the centre. A box 100 wide centred at 350 starts
    // exactly there; at 349 it overlaps by one unit and counts. The item need not belong to the
    // list for this check.
    EXPECT_FALSE(StaticFunction::IsVisibleInScrollRect(side.rect(), list.scroll));
    side.rect()->set_anchoredPosition({349.0f, 0.0f});
    EXPECT_TRUE(StaticFunction::IsVisibleInScrollRect(side.rect(), list.scroll));

    // A scroll view without a viewport is its own view.
    list.scroll->viewport = nullptr;
    EXPECT_TRUE(StaticFunction::IsVisibleInScrollRect(list.rows[0], list.scroll));
    EXPECT_FALSE(StaticFunction::IsVisibleInScrollRect(list.rows[12], list.scroll));
}

TEST_F(StaticHelpersUiTest, RollToItemBringsTheItemIntoTheViewAndStaysWithinTheContent) {
    ListView list = MakeList(canvas);
    ASSERT_FALSE(StaticFunction::IsVisibleInScrollRect(list.rows[12], list.scroll));

    // The call starts a movement that the engine carries on frame by frame. After 0.15 s it must
    // still be under way, and after 0.65 s in all it must have arrived.
    StaticFunction::RollToItem(list.content, list.viewport, list.rows[12]);
    engine_.RunFrames(3, 0.05f);
    EXPECT_GT(list.content->anchoredPosition().y, 0.0f) << "rolling, not jumping";
    EXPECT_LT(list.content->anchoredPosition().y, 1200.0f);
    engine_.RunFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 1200.0f);
    EXPECT_TRUE(StaticFunction::IsVisibleInScrollRect(list.rows[12], list.scroll));
    // At 1200 the view covers 1200 to 1600, so row 12 is the first one in it and row 0 is far
    // above.
    EXPECT_FALSE(StaticFunction::IsVisibleInScrollRect(list.rows[0], list.scroll));

    // An offset moves the target; the last rows stop at the content's end.
    StaticFunction::RollToItem(list.content, list.viewport, list.rows[19], 50.0f);
    engine_.RunFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 1600.0f) << "2000 of content less 400 of view";
    EXPECT_TRUE(StaticFunction::IsVisibleInScrollRect(list.rows[19], list.scroll));

    // An offset above the first row stops at the top.
    StaticFunction::RollToItem(list.content, list.viewport, list.rows[0], -80.0f);
    engine_.RunFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 0.0f);
}

// The upper bound is content less view, 300 - 400 = -100. Row 2 asks for 200, and -100 is the
// result, so the upper bound has the last word over the lower bound of 0. Swapping the two limits
// would give 0 here.
TEST_F(StaticHelpersUiTest, RollToItemOnAContentShorterThanItsViewTakesTheNegativeBound) {
    ListView list = MakeList(canvas, 300.0f);
    // The scroll view itself would spring such a content back to its top.
    list.scroll->set_enabled(false);
    StaticFunction::RollToItem(list.content, list.viewport, list.rows[2]);
    engine_.RunFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, -100.0f);
}

// A game object gives itself, and an image, button or text gives the object it sits on. Other
// components and null give null, so callers have to check the result.
TEST_F(StaticHelpersUiTest, CastTypeFindsTheObjectOfKnownWidgetsOnly) {
    engine::ui::Node node = engine::ui::Node(canvas, "Widget").Rect({0.5f, 0.5f}, {100.0f, 100.0f}).Image().Button();
    engine::ui::Node label = engine::ui::Node(canvas, "Label").Text("x");
    engine::GameObject* object = node.go();
    EXPECT_EQ(CastTypeUI::CastType(object), object);
    // Image and button were added to one node, so both casts lead to the same object.
    EXPECT_EQ(CastTypeUI::CastType(node.image()), object);
    EXPECT_EQ(CastTypeUI::CastType(node.button()), object);
    EXPECT_EQ(CastTypeUI::CastType(label.text()), label.go());
    EXPECT_EQ(CastTypeUI::CastType(object->transform()), nullptr) << "a transform is not a widget kind";
    EXPECT_EQ(CastTypeUI::CastType(canvas.go()->GetComponent<engine::Canvas>()), nullptr);
    EXPECT_EQ(CastTypeUI::CastType(nullptr), nullptr);
}

// The fields mix engine references with a plain pointer, so the test covers both ways of declaring
// a target.
struct Fields {
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Button> button;
    engine::Image* image = nullptr;
    engine::Ref<engine::Graphic> graphic; // not a kind of the list: left alone
    engine::Ref<engine::Toggle> toggle;
};

TEST_F(StaticHelpersUiTest, FindObjAndSetValueFillsAFieldByItsDeclaredKind) {
    engine::ui::Node node = engine::ui::Node(canvas, "Widget").Rect({0.5f, 0.5f}, {100.0f, 100.0f}).Image().Button();
    engine::ui::Node other = engine::ui::Node(canvas, "Other").Image();
    Fields fields;
    // The field is filled beforehand with another object's image. Left null, it could not tell a
    // field that was skipped from one that was set to null.
    fields.graphic = other.image();
    fields.toggle = nullptr;
    // The button is passed as a plain component. What gets written depends on the type of the
    // field: the owning object for holder, and for button and image the component of that type on
    // the same object.
    engine::Component* from = node.button();
    CastTypeUI::FindObjAndSetValue(from, &Fields::holder, fields);
    CastTypeUI::FindObjAndSetValue(from, &Fields::button, fields);
    CastTypeUI::FindObjAndSetValue(from, &Fields::image, fields);
    CastTypeUI::FindObjAndSetValue(from, &Fields::graphic, fields);
    CastTypeUI::FindObjAndSetValue(from, &Fields::toggle, fields);
    EXPECT_EQ(fields.holder.get(), node.go());
    EXPECT_EQ(fields.button.get(), node.button());
    EXPECT_EQ(fields.image, node.image());
    EXPECT_EQ(fields.graphic.get(), other.image()) << "a kind outside the list is not written";
    EXPECT_EQ(fields.toggle.get(), nullptr) << "the object has no toggle";
}

// Classes that describe themselves: a base with a field, a property and a
// method, and a class made from it.
struct ShapeBase {
    virtual ~ShapeBase() = default;
    // The description is found by argument-dependent lookup through the type_identity tag. The tag
    // of a derived class does not convert to the tag of its base, so a class without its own
    // Reflect counts as undescribed instead of passing for ShapeBase.
    friend const ReflectedType& Reflect(std::type_identity<ShapeBase>) {
        // Being static, the description is built once and keeps its address. The tests compare
        // descriptions by pointer and members point back to their type, so building a new one per
        // call would break both.
        static const ReflectedType type = ReflectedType("ShapeBase")
                                              .Field("id")
                                              .Field("count", ReflectedType::kPrivate, ReflectedType::kStatic)
                                              .Property("size")
                                              .Method("Draw")
                                              .Method("Clear", ReflectedType::kPrivate)
                                              .Constructor(ReflectedType::kPrivate);
        return type;
    }
};
struct Circle : ShapeBase {
    friend const ReflectedType& Reflect(std::type_identity<Circle>) {
        // Handing over the base's description is what links the two; a walk over the members
        // follows this pointer upwards. C++ inheritance alone would not add the base's members.
        static const ReflectedType type = ReflectedType("Circle", ReflectedTypeOf<ShapeBase>())
                                              .Field("radius")
                                              .Field("centre", ReflectedType::kPrivate)
                                              .Property("area")
                                              .Method("Draw")
                                              .Constructor()
                                              .Constructor(true, ReflectedType::kStatic);
        return type;
    }
};
// Made from the base, but telling nothing of itself.
struct Plain : ShapeBase {};

// Puts the declaring type in front of each name, so equal names from different classes can be told
// apart. It follows declaringType unchecked, so each member must have one.
std::vector<std::string> Names(const std::vector<ReflectedMember>& members) {
    std::vector<std::string> names;
    for (const ReflectedMember& m : members) names.push_back(m.declaringType->name() + "." + m.name);
    return names;
}

TEST(ReflectionUtils, MembersComeInDeclarationOrderFromTheClassUpItsBases) {
    const ReflectedType* circle = ReflectedTypeOf<Circle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->baseType(), ReflectedTypeOf<ShapeBase>());
    EXPECT_EQ(Names(ReflectionUtils::GetAllFields(circle)),
              (std::vector<std::string>{"Circle.radius", "Circle.centre", "ShapeBase.id", "ShapeBase.count"}));
    EXPECT_EQ(Names(ReflectionUtils::GetAllProperties(circle)),
              (std::vector<std::string>{"Circle.area", "ShapeBase.size"}));
    // Draw appears twice: the walk lists what each class declares, and a method in the derived
    // class does not hide the base's one. Private members such as Clear are listed too.
    EXPECT_EQ(Names(ReflectionUtils::GetAllMethods(circle)),
              (std::vector<std::string>{"Circle.Draw", "ShapeBase.Draw", "ShapeBase.Clear"}));
    // Constructors are the class's own.
    const auto constructors = ReflectionUtils::GetAllConstructors(circle);
    // The constructor names start with a dot themselves, hence the double dot. The static one is
    // called .cctor. ShapeBase's private constructor is absent because this walk does not go up to
    // the bases.
    EXPECT_EQ(Names(constructors), (std::vector<std::string>{"Circle..ctor", "Circle..cctor"}));
    EXPECT_TRUE(constructors[1].isStatic);
    // Index 3 is the last field, after Circle's two and ShapeBase.id. It checks that the private
    // and static marks given to Field reach the member.
    const auto count = ReflectionUtils::GetAllFields(circle)[3];
    EXPECT_FALSE(count.isPublic);
    EXPECT_TRUE(count.isStatic);

    // The four functions share one signature, which lets a single loop take their addresses. Null
    // gives an empty list, so a missing description needs no check before the walk.
    for (auto* all : {&ReflectionUtils::GetAllFields, &ReflectionUtils::GetAllProperties,
                      &ReflectionUtils::GetAllMethods, &ReflectionUtils::GetAllConstructors})
        EXPECT_TRUE(all(nullptr).empty());
}

TEST(ReflectionUtils, TheClassListGivesEachClassDescriptionToWalk) {
    using Registry = master::TypeRegistry<ShapeBase>;
    // The registry is chosen by its base type, and ShapeBase is local to this file, so the two
    // entries expected below can come from these calls alone. They are listed in the order they
    // were registered.
    ASSERT_TRUE(Registry::Register<Circle>("Circle"));
    ASSERT_TRUE(Registry::Register<Plain>("Plain"));
    const auto& types = master::MasterHelper::GetAllTypesThatImplement<ShapeBase>();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].type, ReflectedTypeOf<Circle>());
    // Two fields of Circle and two of ShapeBase.
    EXPECT_EQ(ReflectionUtils::GetAllFields(types[0].type).size(), 4u);
    EXPECT_EQ(types[1].type, nullptr) << "a class that tells nothing of itself";
    // An undescribed class is still listed, with a null type, and walking it finds no methods, not
    // even those its base describes.
    EXPECT_TRUE(ReflectionUtils::GetAllMethods(types[1].type).empty());
}

} // namespace
