#pragma once
// The resource kinds of every reward, price and grant. The member names are
// also text: the sprite table is keyed by them, skins are recognised by the
// prefixes "ROPE_" and "PIN_", and balance preference keys are built from
// them. They are spelled exactly as below, mixed case included.

#include <cstdint>

#include "engine/core/EnumNames.h"

// Calls M(prefix, n) for every skin number n = 0..49.
#define ZK_RES_SKIN_NUMBERS(M, P)                                                                   \
    M(P, 0) M(P, 1) M(P, 2) M(P, 3) M(P, 4) M(P, 5) M(P, 6) M(P, 7) M(P, 8) M(P, 9)               \
    M(P, 10) M(P, 11) M(P, 12) M(P, 13) M(P, 14) M(P, 15) M(P, 16) M(P, 17) M(P, 18) M(P, 19)     \
    M(P, 20) M(P, 21) M(P, 22) M(P, 23) M(P, 24) M(P, 25) M(P, 26) M(P, 27) M(P, 28) M(P, 29)     \
    M(P, 30) M(P, 31) M(P, 32) M(P, 33) M(P, 34) M(P, 35) M(P, 36) M(P, 37) M(P, 38) M(P, 39)     \
    M(P, 40) M(P, 41) M(P, 42) M(P, 43) M(P, 44) M(P, 45) M(P, 46) M(P, 47) M(P, 48) M(P, 49)

#define ZK_RES_SKIN_MEMBER(P, n) P##_##n,
#define ZK_RES_SKIN_NAME(P, n) {zentrik::sdk::RES_type::P##_##n, #P "_" #n},

namespace zentrik::sdk {

enum class RES_type : std::int32_t {
    GOLD = 0,
    CRYSTAL = 1,
    Heart = 2,
    Ticket = 3,
    BOOSTER = 4,
    ROPE = 5,
    PIN = 6,
    CARD_PACK = 7,
    BUILDING = 8,
    CUP_PVP = 9,
    BOOSTER_Scissor = 10,
    BOOSTER_FreezeTime = 11,
    BOOSTER_FlipBoard = 12,
    BOOSTER_Hammer = 13,
    UnlimitedHeart = 14,
    // Rope skin n is 15 + n, pin skin n is 65 + n.
    ZK_RES_SKIN_NUMBERS(ZK_RES_SKIN_MEMBER, ROPE)
    ZK_RES_SKIN_NUMBERS(ZK_RES_SKIN_MEMBER, PIN)
};

static_assert(static_cast<int>(RES_type::ROPE_0) == 15 && static_cast<int>(RES_type::ROPE_49) == 64);
static_assert(static_cast<int>(RES_type::PIN_0) == 65 && static_cast<int>(RES_type::PIN_49) == 114);

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::RES_type,
           {zentrik::sdk::RES_type::GOLD, "GOLD"},
           {zentrik::sdk::RES_type::CRYSTAL, "CRYSTAL"},
           {zentrik::sdk::RES_type::Heart, "Heart"},
           {zentrik::sdk::RES_type::Ticket, "Ticket"},
           {zentrik::sdk::RES_type::BOOSTER, "BOOSTER"},
           {zentrik::sdk::RES_type::ROPE, "ROPE"},
           {zentrik::sdk::RES_type::PIN, "PIN"},
           {zentrik::sdk::RES_type::CARD_PACK, "CARD_PACK"},
           {zentrik::sdk::RES_type::BUILDING, "BUILDING"},
           {zentrik::sdk::RES_type::CUP_PVP, "CUP_PVP"},
           {zentrik::sdk::RES_type::BOOSTER_Scissor, "BOOSTER_Scissor"},
           {zentrik::sdk::RES_type::BOOSTER_FreezeTime, "BOOSTER_FreezeTime"},
           {zentrik::sdk::RES_type::BOOSTER_FlipBoard, "BOOSTER_FlipBoard"},
           {zentrik::sdk::RES_type::BOOSTER_Hammer, "BOOSTER_Hammer"},
           {zentrik::sdk::RES_type::UnlimitedHeart, "UnlimitedHeart"},
           ZK_RES_SKIN_NUMBERS(ZK_RES_SKIN_NAME, ROPE)
           ZK_RES_SKIN_NUMBERS(ZK_RES_SKIN_NAME, PIN));

#undef ZK_RES_SKIN_NAME
#undef ZK_RES_SKIN_MEMBER
#undef ZK_RES_SKIN_NUMBERS
