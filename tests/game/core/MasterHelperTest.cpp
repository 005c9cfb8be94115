/*
 * Tests a set of static helpers: rounding, layer masks, name checks, enum conversion, JSON text
 * and a registry of types. Several run against tables of input and expected result. The enum tests
 * rely on the names that ENUM_NAMES gives for Booster and Mode, the JSON tests on the conversion
 * functions that the record types carry. The registry test depends on order, as it asks for an
 * empty list before it registers its two products.
 */
#include "core/MasterHelper.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The values are powers of two, so names can be combined: "Hammer, Magnet" gives 2 + 4 = 6, which
// no single member has.
enum class Booster { None = 0, FreezeTime = 1, Hammer = 2, Magnet = 4 };
enum class Mode { Normal = 1, Hard = 2 }; // no member bears 0

struct Record {
    std::string name;
    int id = 0;
    std::vector<int> values;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Record, name, id, values)
};

// A record whose JSON functions take any document type, so it can keep its
// members in declared order.
struct OrderedRecord {
    std::string name;
    int id = 0;
    template <typename Json>
    friend void to_json(Json& json, const OrderedRecord& record) {
        // The pairs are given in declared order, but an ordered document type is needed to keep
        // it, since nlohmann::json sorts its keys.
        json = Json{{"name", record.name}, {"id", record.id}};
    }
    template <typename Json>
    friend void from_json(const Json& json, OrderedRecord& record) {
        json.at("name").get_to(record.name);
        json.at("id").get_to(record.id);
    }
};

} // namespace

// The unnamed namespace is closed around these two lines so that the macro expands at global
// scope.
ENUM_NAMES(Booster, {Booster::None, "None"}, {Booster::FreezeTime, "FreezeTime"},
           {Booster::Hammer, "Hammer"}, {Booster::Magnet, "Magnet"});
ENUM_NAMES(Mode, {Mode::Normal, "Normal"}, {Mode::Hard, "Hard"});

namespace {

using master::MasterHelper;
using engine::LayerMask;

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With decimals the value is scaled
// first, so 0.125 to two places becomes 12.5, goes to 12 and returns as 0.12.
TEST(MasterHelper, RoundHalvesToEvenInSinglePrecision) {
    struct Case {
        float value;
        int decimals;
        float expected;
    } cases[] = {
        {2.5f, 0, 2.0f},     {3.5f, 0, 4.0f},     {-2.5f, 0, -2.0f},  {-3.5f, 0, -4.0f},
        {0.5f, 0, 0.0f},     {1.5f, 0, 2.0f},     {2.4f, 0, 2.0f},    {2.6f, 0, 3.0f},
        {-2.6f, 0, -3.0f},   {0.125f, 2, 0.12f},  {1.25f, 1, 1.2f},   {1.005f, 2, 1.0f},
        {1.2345f, 3, 1.234f}, {7.0f, 2, 7.0f},
        // Just under a half: adding 0.5 in single precision would round up to 1.
        {0.49999997f, 0, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MasterHelper::Round(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
}

TEST(MasterHelper, FloorAndCeilScaleByDecimals) {
    // Scaling gives about 123.9, which drops to 123 and returns as 1.23.
    EXPECT_FLOAT_EQ(MasterHelper::Floor(1.239f, 2), 1.23f);
    EXPECT_FLOAT_EQ(MasterHelper::Ceil(1.231f, 2), 1.24f);
    EXPECT_FLOAT_EQ(MasterHelper::Floor(-1.5f), -2.0f);
    EXPECT_FLOAT_EQ(MasterHelper::Ceil(-1.5f), -1.0f);
    EXPECT_FLOAT_EQ(MasterHelper::Floor(3.0f, 1), 3.0f);
}

TEST(MasterHelper, HasLayerByIndexWrapsAt32) {
    // 33 wraps to 1, the bit that 0b10 sets; -1 further down wraps to 31, the top bit.
    EXPECT_TRUE(MasterHelper::HasLayer(33, LayerMask(0b10)));
    EXPECT_FALSE(MasterHelper::HasLayer(33, LayerMask(0b01)));
    EXPECT_TRUE(MasterHelper::HasLayer(31, LayerMask(0x80000000u)));
    EXPECT_TRUE(MasterHelper::HasLayer(-1, LayerMask(0x80000000u)));
    EXPECT_FALSE(MasterHelper::HasLayer(0, LayerMask()));
}

TEST(MasterHelper, HasLayerOfMasksNeedsEveryBit) {
    EXPECT_TRUE(MasterHelper::HasLayer(LayerMask(0b101), LayerMask(0b111)));
    // Bit 0 of the first mask is missing from the second; sharing bit 2 is not enough.
    EXPECT_FALSE(MasterHelper::HasLayer(LayerMask(0b101), LayerMask(0b100)));
    EXPECT_TRUE(MasterHelper::HasLayer(LayerMask(), LayerMask()));
    EXPECT_TRUE(MasterHelper::HasLayerValue(0b101, 0b111));
    EXPECT_FALSE(MasterHelper::HasLayerValue(0b101, 0b100));
    EXPECT_TRUE(MasterHelper::HasLayerValue(0, 0));
    EXPECT_TRUE(MasterHelper::HasLayerValue(-1, -1));
    // -1 has all 32 bits set, and 0x7fffffff lacks the sign bit.
    EXPECT_FALSE(MasterHelper::HasLayerValue(-1, 0x7fffffff));
}

// A space may end a name but not begin it, and a combining mark is accepted after its letter. A
// byte that is not valid UTF-8 fails the name as a whole.
TEST(MasterHelper, ValidateNameAcceptsLettersOfAnyScript) {
    struct Case {
        const char* label;
        std::string name;
        bool valid;
    } cases[] = {
        {"empty", "", false},
        {"leading space", " Anna", false},
        {"exclamation mark", "Anna!", false},
        {"underscore", "Anna_B", false},
        {"tab", "Anna\tB", false},
        {"trailing line break", "Anna\n", false},
        {"emoji", "Anna\U0001F600", false},
        {"invalid utf-8", "Ann\xff", false},
        {"letters, space, hyphen, apostrophe", "Mary-Jane O'Neil", true},
        {"full stops", "J. R. R.", true},
        {"trailing space", "Anna ", true},
        {"digits", "Player123", true},
        {"precomposed letter", "Zo\u00EB", true},
        {"combining mark", "Zoe\u0308", true},
        {"cyrillic", "\u0412\u043B\u0430\u0434", true},
        {"han", "\u5C71\u7530", true},
        {"arabic with arabic-indic digit", "\u0645\u062D\u0645\u062F\u0663", true},
    };
    // The label is printed instead of the name, as some names hold control characters or broken
    // UTF-8.
    for (const auto& c : cases) EXPECT_EQ(MasterHelper::ValidateName(c.name), c.valid) << c.label;
}

TEST(MasterHelper, CovertToEnumFromNumbers) {
    EXPECT_EQ(MasterHelper::CovertToEnum<Booster>(2), Booster::Hammer);
    // Without a fallback the number is cast unchecked, so 7 comes back though no member bears it.
    EXPECT_EQ(static_cast<int>(MasterHelper::CovertToEnum<Booster>(7)), 7);

    EXPECT_EQ(MasterHelper::CovertToEnum(2, Booster::Magnet), Booster::Hammer);
    EXPECT_EQ(MasterHelper::CovertToEnum(0, Booster::Magnet), Booster::None);
    // With a fallback the number must be the value of a member; 3 is FreezeTime and Hammer
    // together but no member of its own, so it gives Magnet.
    EXPECT_EQ(MasterHelper::CovertToEnum(3, Booster::Magnet), Booster::Magnet);
    EXPECT_EQ(MasterHelper::CovertToEnum(-1, Booster::Magnet), Booster::Magnet);
}

TEST(MasterHelper, CovertToEnumFromNames) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"Hammer", 2},           {" Hammer ", 2},        {"4", 4},           {"+2", 2},
        {"-1", -1},              {"99", 99},             {"Hammer, Magnet", 6}, {"FreezeTime,Hammer,Magnet", 7},
        {"hammer", 0},           {"Hammer,Nope", 0},     {"Hammer,", 0},     {"", 0},
        {"   ", 0},              {"2x", 0},              {"1.5", 0},         {"+", 0},
        {"99999999999999999999", 0},
    };
    // Spaces around a name are dropped and signs are read, but case must match and one bad part
    // spoils the whole list: "Hammer,Nope" gives 0, not 2. A number too big for the type also
    // gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(MasterHelper::CovertToEnum<Booster>(std::string(c.text))), c.expected)
            << '"' << c.text << '"';

    // Without a match the answer is the value 0, even when no member bears it.
    EXPECT_EQ(static_cast<int>(MasterHelper::CovertToEnum<Mode>(std::string("Easy"))), 0);
    EXPECT_EQ(MasterHelper::CovertToEnum(std::string("Easy"), Mode::Hard), Mode::Hard);
    EXPECT_EQ(MasterHelper::CovertToEnum(std::string("Normal"), Mode::Hard), Mode::Normal);
}

TEST(MasterHelper, JsonSerializeObjectWritesCompactText) {
    EXPECT_EQ(MasterHelper::JsonSerializeObject(OrderedRecord{"Ann", 3}), R"({"name":"Ann","id":3})");
    EXPECT_EQ(MasterHelper::JsonDeserialize<OrderedRecord>(R"({"name":"Ann","id":3})").id, 3);
    // Records declared with the library's struct macro serialise too.
    const Record record{"Ann", 3, {1, 2}};
    // The keys come out sorted, id before name, unlike the declared order kept above.
    EXPECT_EQ(MasterHelper::JsonSerializeObject(record), R"({"id":3,"name":"Ann","values":[1,2]})");
    EXPECT_EQ(MasterHelper::JsonSerializeObject(std::vector<Record>{record}), R"([{"id":3,"name":"Ann","values":[1,2]}])");
    EXPECT_EQ(MasterHelper::JsonSerializeObject(std::shared_ptr<Record>()), "null");
    // The byte 0xFF is not valid UTF-8 and is replaced by U+FFFD, the three bytes EF BF BD,
    // instead of failing the call.
    EXPECT_EQ(MasterHelper::JsonSerializeObject(std::string("bad \xff")), "\"bad \xEF\xBF\xBD\"");
}

TEST(MasterHelper, JsonDeserializeGivesDefaultOnAnyFailure) {
    engine::LogCapture log;

    const auto record = MasterHelper::JsonDeserialize<Record>(R"({"name":"Ann","id":3,"values":[1,2]})");
    EXPECT_EQ(record.name, "Ann");
    EXPECT_EQ(record.id, 3);
    EXPECT_EQ(record.values, (std::vector<int>{1, 2}));

    const auto broken = MasterHelper::JsonDeserialize<Record>("{not json");
    EXPECT_TRUE(broken.name.empty());
    EXPECT_EQ(MasterHelper::JsonDeserialize<int>("null"), 0);
    EXPECT_EQ(MasterHelper::JsonDeserialize<int>("\"7\""), 0);
    EXPECT_EQ(MasterHelper::JsonDeserialize<int>("42"), 42);

    EXPECT_EQ(MasterHelper::JsonDeserialize<std::shared_ptr<Record>>("null"), nullptr);
    // For a pointer type the default is null, so broken text and a JSON null look alike to the
    // caller.
    EXPECT_EQ(MasterHelper::JsonDeserialize<std::shared_ptr<Record>>("[1"), nullptr);
    const auto shared = MasterHelper::JsonDeserialize<std::shared_ptr<Record>>(R"({"name":"B","id":1,"values":[]})");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->name, "B");

    // None of the failures above logs anything, so the caller sees just the default value.
    EXPECT_TRUE(log.Lines().empty());
}

// A product interface known only to this test, so its registry starts empty.
struct ITestProduct {
    virtual ~ITestProduct() = default;
    virtual std::string Key() const = 0;
};
struct FirstProduct : ITestProduct {
    std::string Key() const override { return "first"; }
};
struct SecondProduct : ITestProduct {
    std::string Key() const override { return "second"; }
};

TEST(MasterHelper, GetAllTypesThatImplementListsRegisteredClassesInOrder) {
    using Registry = master::TypeRegistry<ITestProduct>;
    // Asked before the first Register call, since the registry is reached through static functions
    // and keeps its entries between calls.
    EXPECT_TRUE(MasterHelper::GetAllTypesThatImplement<ITestProduct>().empty());

    EXPECT_TRUE(Registry::Register<FirstProduct>("FirstProduct"));
    EXPECT_TRUE(Registry::Register<SecondProduct>("SecondProduct"));
    engine::LogCapture log;
    // A class registered twice under one name is refused and logged, and the size of 2 below shows
    // that the list did not grow.
    EXPECT_FALSE(Registry::Register<SecondProduct>("SecondProduct"));
    EXPECT_TRUE(log.Contains("SecondProduct"));

    const auto& types = MasterHelper::GetAllTypesThatImplement<ITestProduct>();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].name, "FirstProduct");
    EXPECT_EQ(types[1].name, "SecondProduct");
    const auto made = types[1].create();
    const auto madeAgain = types[1].create();
    EXPECT_EQ(made->Key(), "second");
    // The two calls to create gave two separate objects, not one shared instance.
    EXPECT_NE(made.get(), madeAgain.get());
}

} // namespace
