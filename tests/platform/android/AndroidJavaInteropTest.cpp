// Calling the simulated device's Java classes by name: typed arguments and
// results, signature look-up, fields, scripted answers and failures, and the
// native references every handle holds until it is released.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/SimulatedJavaClass.h"

using namespace platform::android;

namespace {

using Args = std::vector<JValue>;

// A small Java class: a counter object with instance state, and static
// helpers of each Java type.
class InteropTest : public ::testing::Test {
protected:
    static constexpr const char* kCounter = "test.sim.Counter";

    void SetUp() override {
        counter = std::make_shared<SimulatedJavaClass>(kCounter);
        counter->AddConstructor({}, [](JavaInstance& self, const Args&) { self.SetField("count", JValue(0)); });
        counter->AddConstructor({JType::Int}, [](JavaInstance& self, const Args& a) { self.SetField("count", a[0]); });
        // Instance methods receive the object they act on. The count is read, raised and stored
        // back, so an object built with 40 answers 42 to add(2).
        counter->AddMethod("add", {JType::Int}, JType::Int, [](JavaInstance* self, const Args& a) {
            const int next = self->GetField("count").AsInt() + a[0].AsInt();
            self->SetField("count", JValue(next));
            return JValue(next);
        });
        // Shows how both arguments arrived: a null text with true gives "<null>!", and "x" with
        // false gives "x".
        counter->AddStaticMethod("label", {JType::String, JType::Boolean}, JType::String, [](JavaInstance*, const Args& a) {
            return JValue(a[0].AsString().value_or("<null>") + (a[1].AsBool() ? "!" : ""));
        });
        counter->AddStaticMethod("twice", {JType::Long}, JType::Long,
                                 [](JavaInstance*, const Args& a) { return JValue(a[0].AsLong() * 2); });
        counter->AddStaticMethod("half", {JType::Float}, JType::Float,
                                 [](JavaInstance*, const Args& a) { return JValue(a[0].AsFloat() / 2); });
        counter->AddStaticMethod("third", {JType::Double}, JType::Double,
                                 [](JavaInstance*, const Args& a) { return JValue(a[0].AsDouble() / 3); });
        counter->AddStaticMethod("nothing", {}, JType::String, [](JavaInstance*, const Args&) { return JValue::Null(JType::String); });
        // The lambda is stored inside the class it refers to. A shared pointer there would make
        // the class own itself, and it would never be freed.
        std::weak_ptr<SimulatedJavaClass> self = counter;
        counter->AddStaticMethod("make", {JType::Int}, JType::Object, [self](JavaInstance*, const Args& a) {
            return JValue(self.lock()->Construct(a));
        });
        counter->SetStaticField("NAME", JValue("counter"));
        // Handles find a class by its name in the registry, so this has to run before a test
        // creates one.
        JavaClassRegistry::Register(counter);
    }

    void TearDown() override {
        JavaClassRegistry::Unregister(kCounter);
        // The locals of the test body are destroyed before TearDown runs, so a reference still
        // counted here was not released by its handle.
        EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0) << "a test leaked a Java reference";
    }

    template <typename F>
    static AndroidJavaException Raised(F&& f) {
        // Hands the exception back by value so that the caller can check its parts. Exceptions of
        // other types pass through to the test framework.
        try {
            f();
        } catch (const AndroidJavaException& e) {
            return e;
        }
        // ADD_FAILURE marks the test as failed without returning, which a function with a result
        // needs. The blank exception below then fails the caller's comparisons as well.
        ADD_FAILURE() << "no AndroidJavaException";
        return AndroidJavaException("", "", "", "");
    }

    std::shared_ptr<SimulatedJavaClass> counter;
};

TEST_F(InteropTest, ObjectsAreMadeAndCalledByNameWithTypedValues) {
    AndroidJavaObject a(kCounter);
    // The argument types choose the constructor: without arguments the count starts at 0, with an
    // int it starts at that value.
    AndroidJavaObject b(kCounter, 40);
    EXPECT_EQ(a.className(), kCounter);
    EXPECT_EQ(a.Call<int>("add", 5), 5);
    EXPECT_EQ(b.Call<int>("add", 2), 42);
    EXPECT_EQ(a.Get<int>("count"), 5) << "each object keeps its own state";

    AndroidJavaClass cls(kCounter);
    EXPECT_EQ(cls.CallStatic<std::string>("label", "go", true), "go!");
    EXPECT_EQ(a.CallStatic<std::string>("label", std::string("x"), false), "x") << "a static through an instance";
    // The argument, 2 to the power 40, does not fit in 32 bits, so this fails if the value is
    // narrowed to an int on the way in or out.
    EXPECT_EQ(cls.CallStatic<std::int64_t>("twice", std::int64_t{1} << 40), std::int64_t{1} << 41);
    EXPECT_FLOAT_EQ(cls.CallStatic<float>("half", 3.0f), 1.5f);
    EXPECT_DOUBLE_EQ(cls.CallStatic<double>("third", 1.5), 0.5);
    EXPECT_EQ(cls.GetStatic<std::string>("NAME"), "counter");

    // A null String stays null when asked for as optional text.
    EXPECT_EQ(cls.CallStatic<std::optional<std::string>>("nothing"), std::nullopt);
    // The same null asked for as plain text becomes an empty string, so a caller who must tell the
    // two apart has to ask for the optional.
    EXPECT_EQ(cls.CallStatic<std::string>("nothing"), "");
    // A null argument fits a String parameter.
    EXPECT_EQ(cls.CallStatic<std::string>("label", std::optional<std::string>{}, true), "<null>!");

    // An object result is a new reference of its own.
    AndroidJavaObject made = cls.CallStatic<AndroidJavaObject>("make", 7);
    EXPECT_EQ(made.Get<int>("count"), 7);
    // The four are a, b, cls and made; the text and number results hold no reference.
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 4);
}

TEST_F(InteropTest, MissingClassesMethodsAndFieldsRaiseWithTheirNames) {
    auto e = Raised([] { AndroidJavaObject o("test.sim.Missing"); });
    EXPECT_EQ(e.javaException(), "java.lang.ClassNotFoundException");
    EXPECT_EQ(e.javaClass(), "test.sim.Missing");
    // A class handle looks the name up when it is made, just as an object does, and Raised fails
    // the test if nothing is thrown.
    Raised([] { AndroidJavaClass c("test.sim.Missing"); });

    AndroidJavaObject o(kCounter);
    e = Raised([&] { o.Call<int>("subtract", 1); });
    EXPECT_EQ(e.javaException(), "java.lang.NoSuchMethodError");
    EXPECT_EQ(e.javaClass(), kCounter);
    EXPECT_EQ(e.member(), "subtract");

    // The look-up is by name and by the types of the arguments and result.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* descriptor;
    };
    const Case cases[] = {
        {"long where int is declared", [&] { o.Call<int>("add", std::int64_t{1}); }, "(J)I"},
        {"float where int is declared", [&] { o.Call<int>("add", 1.0f); }, "(F)I"},
        {"too many arguments", [&] { o.Call<int>("add", 1, 2); }, "(II)I"},
        {"boolean result asked of an int method", [&] { o.Call<bool>("add", 1); }, "(I)Z"},
        {"instance call of a static method", [&] { o.Call<std::string>("label", "a", true); }, "(Ljava/lang/String;Z)Ljava/lang/String;"},
        {"static call of an instance method", [&] { o.CallStatic<int>("add", 1); }, "(I)I"},
        {"constructor with no such signature", [] { AndroidJavaObject x(kCounter, "text"); }, "(Ljava/lang/String;)V"},
    };
    for (const Case& c : cases) {
        e = Raised(c.call);
        EXPECT_EQ(e.javaException(), "java.lang.NoSuchMethodError") << c.what;
        // The signature that was looked for must appear in the message, so that a reader can see
        // which type did not match.
        EXPECT_NE(std::string(e.what()).find(c.descriptor), std::string::npos) << c.what << ": " << e.what();
    }

    e = Raised([&] { o.Get<int>("missing"); });
    EXPECT_EQ(e.javaException(), "java.lang.NoSuchFieldError");
    e = Raised([&] { o.GetStatic<std::string>("MISSING"); });
    EXPECT_EQ(e.javaException(), "java.lang.NoSuchFieldError");

    // Made without a class name, so it holds no object, and a call on it raises instead of
    // crashing.
    AndroidJavaObject null;
    e = Raised([&] { null.Call("add", 1); });
    EXPECT_EQ(e.javaException(), "java.lang.NullPointerException");
    // Reading a result as the wrong native type.
    e = Raised([&] { o.Get<std::string>("count"); });
    // The field is found by its name and the type is checked when the value is read, so this is a
    // failed cast and not a missing field.
    EXPECT_EQ(e.javaException(), "java.lang.ClassCastException");
}

TEST_F(InteropTest, ScriptedAnswersAndThrowsAndTheCallLog) {
    AndroidJavaClass cls(kCounter);
    // A scripted answer takes the place of the method's body until ClearScript removes it.
    counter->SetResult("label", JValue("scripted"));
    EXPECT_EQ(cls.CallStatic<std::string>("label", "a", false), "scripted");
    counter->SetThrow("twice", "device says no");
    auto e = Raised([&] { cls.CallStatic<std::int64_t>("twice", std::int64_t{2}); });
    // No exception class was given to SetThrow, so the default one is raised. Its name also opens
    // the message checked next.
    EXPECT_EQ(e.javaException(), SimulatedJavaClass::kDefaultThrowable);
    EXPECT_EQ(std::string(e.what()), "java.lang.RuntimeException: device says no");
    counter->ClearScript("label");
    // With the script gone, the real body runs again and returns the text without an exclamation
    // mark.
    EXPECT_EQ(cls.CallStatic<std::string>("label", "a", false), "a");

    // A result of the wrong type is a fault of the test's script, not of the game.
    counter->SetResult("half", JValue(1));
    EXPECT_THROW(cls.CallStatic<float>("half", 1.0f), std::logic_error);

    const auto calls = counter->CallsOf("label");
    // The scripted call and the real one are both in the log, in the order they were made.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (Args{JValue("a"), JValue(false)}));
    EXPECT_TRUE(calls[0].isStatic);
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    EXPECT_EQ(counter->CallCount("twice"), 1) << "a call that throws is still recorded";
    counter->ClearCalls();
    EXPECT_TRUE(counter->Calls().empty());
}

TEST_F(InteropTest, EveryHandleReleasesItsReferenceOnceAlsoWhenACallFails) {
    // Recording is a setting of the whole registry, so it is switched off again further down.
    JavaClassRegistry::RecordReleases(true);
    {
        AndroidJavaClass cls(kCounter);
        AndroidJavaObject a(kCounter);
        EXPECT_EQ(JavaClassRegistry::LiveReferences(), 2);
        AndroidJavaObject moved = std::move(a);
        // A handle that was moved from reads as null, so its destructor has no reference left to
        // release.
        EXPECT_TRUE(a.isNull());
        EXPECT_EQ(JavaClassRegistry::LiveReferences(), 2) << "a move hands the reference over";
        // The failed call must leave the count alone: the object still holds its reference until
        // it is disposed of.
        EXPECT_THROW(moved.Call("nope"), AndroidJavaException);
        moved.Dispose();
        // The second Dispose does nothing. Were it to release again, the count would fall to 0
        // while cls still holds its reference.
        moved.Dispose();
        EXPECT_EQ(JavaClassRegistry::LiveReferences(), 1);
    }
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);
    // There are two releases for two references. The destructors of a and moved add none, since
    // one handle was emptied by the move and the other by Dispose.
    EXPECT_EQ(JavaClassRegistry::Releases(), (std::vector<std::string>{kCounter, kCounter}));
    JavaClassRegistry::RecordReleases(false);

    // A constructor that fails leaves no reference behind.
    counter->SetThrow(SimulatedJavaClass::kConstructorName, "no memory");
    EXPECT_THROW(AndroidJavaObject{kCounter}, AndroidJavaException);
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);
}

} // namespace
