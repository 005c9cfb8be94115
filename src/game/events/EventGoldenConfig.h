#pragma once
// One variant of the golden event as configured: the kind of item it
// collects, its multiplier steps and its ladder of stages with their reward
// lines. Read from the remote texts "cf_event_golden" / "cf_event_golden_2"
// and built into the game for each variant.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "core/JsonFields.h"
#include "engine/assets/Sprite.h"
#include "engine/core/EnumNames.h"

// The kind of item collected; it identifies the variant.
enum class TypeItemCollect : std::int32_t {
    Varnet = 0,
    Item = 1,
};

ENUM_NAMES(TypeItemCollect, {TypeItemCollect::Varnet, "Varnet"}, {TypeItemCollect::Item, "Item"});

// How the amount of a single-line stage reward is written.
enum class EResTypeValue : std::int32_t {
    Nomal = 0,
    Unlimited = 1,
    Xvalue = 2,
};

// Which ribbon a single-line stage reward shows.
enum class EResTypeRibbon : std::int32_t {
    NoneRibbon = 0,
    Infinity = 1,
    NonInfinity = 2,
};

// One stage of the ladder.
class GoldenReward {
public:
    // Items needed to complete the stage, counted from the stage's start.
    std::int32_t requirement = 0;
    // The lines granted when the stage is completed.
    std::vector<DataResource> rewards;
    // Chest skin (index into the manager's chest table) of a stage with
    // several lines.
    std::int32_t idIcon = 0;

    // Icon of the first reward line; none without lines.
    engine::Sprite GetSprite() const;
    // The amount text of a single-line stage (empty otherwise), written as
    // the manager's resource-type rows say.
    std::string GetStringAmountGift() const;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const GoldenReward& stage) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "requirement", stage.requirement);
    JsonFields::Write(j, "rewards", stage.rewards);
    JsonFields::Write(j, "idIcon", stage.idIcon);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, GoldenReward& stage) {
    JsonFields::ExpectObject(j, "GoldenReward");
    JsonFields::Read(j, "requirement", stage.requirement);
    JsonFields::Read(j, "rewards", stage.rewards);
    JsonFields::Read(j, "idIcon", stage.idIcon);
}

class EventGoldenConfig {
public:
    // Carried in the configuration; the event does not read it.
    std::int32_t itemAmount = 0;
    // Copied into the player's record when the event starts.
    std::int32_t goldenType = 0;
    TypeItemCollect typeItemCollect = TypeItemCollect::Varnet;
    // The multiplier at each win-streak step; step 0 first.
    std::vector<std::int32_t> listPointMulti;
    // The stages, in order.
    std::vector<GoldenReward> goldenRewards;

    // Why the configuration cannot run the event (no multiplier steps, a
    // step below 1, no stages, a stage without lines or with a requirement
    // below 1); empty when it can.
    std::string Problem() const;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventGoldenConfig& config) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "itemAmount", config.itemAmount);
    JsonFields::Write(j, "goldenType", config.goldenType);
    JsonFields::Write(j, "typeItemCollect", config.typeItemCollect);
    JsonFields::Write(j, "listPointMulti", config.listPointMulti);
    JsonFields::Write(j, "goldenRewards", config.goldenRewards);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventGoldenConfig& config) {
    JsonFields::ExpectObject(j, "EventGoldenConfig");
    JsonFields::Read(j, "itemAmount", config.itemAmount);
    JsonFields::Read(j, "goldenType", config.goldenType);
    JsonFields::Read(j, "typeItemCollect", config.typeItemCollect);
    JsonFields::Read(j, "listPointMulti", config.listPointMulti);
    JsonFields::Read(j, "goldenRewards", config.goldenRewards);
}
