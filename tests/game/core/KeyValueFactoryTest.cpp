/*
 * Checks how a key-value pair is written to and read from JSON, and how a factory answers lookups
 * by key. GreetingFactory fills the inherited dic in its constructor, and GetObj then answers from
 * what was put there.
 */
#include "core/FactoryBase.h"
#include "core/KeyValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

TEST(KeyValue, SavedAsValueThenKey) {
    // The template arguments name the key type first, but the braces take Value first: 200 goes to
    // the uint8_t Value, -3 to the int16_t Key.
    const KeyValue<std::int16_t, std::uint8_t> small{200, -3};
    EXPECT_EQ(nlohmann::ordered_json(small).dump(), R"({"Value":200,"Key":-3})");

    const std::vector<KeyValue<std::int16_t, std::int32_t>> list = {{100000, 7}, {-1, 8}};
    const std::string text = nlohmann::ordered_json(list).dump();
    EXPECT_EQ(text, R"([{"Value":100000,"Key":7},{"Value":-1,"Key":8}])");
    const auto back = nlohmann::ordered_json::parse(text).get<std::vector<KeyValue<std::int16_t, std::int32_t>>>();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Value, 100000);
    EXPECT_EQ(back[1].Key, 8);

    const auto partial = nlohmann::json::parse(R"({"Key":4})").get<KeyValue<std::int16_t, std::int32_t>>();
    EXPECT_EQ(partial.Key, 4);
    // A member absent from the JSON ends up 0.
    EXPECT_EQ(partial.Value, 0);
}

class IGreeting {
public:
    virtual ~IGreeting() = default;
    virtual std::string Text() const = 0;
};
class Hello : public IGreeting {
public:
    std::string Text() const override { return "hello"; }
};

class GreetingFactory : public master::FactoryBase<std::string, IGreeting> {
public:
    GreetingFactory() { dic.emplace("Hello", std::make_unique<Hello>()); }
};

TEST(FactoryBase, GetObjAnswersTheRegisteredObjectOrNull) {
    const GreetingFactory factory;
    ASSERT_NE(factory.GetObj("Hello"), nullptr);
    EXPECT_EQ(factory.GetObj("Hello")->Text(), "hello");
    EXPECT_EQ(factory.GetObj("Bye"), nullptr);
}

} // namespace
