#pragma once
// The game's one palette and type scale. The drawings under data/Sprites are
// made from these colours by tools/art/make_drawings.py (which reads this
// file), and the screens take their text sizes from here, so a panel, a
// button and a label look alike on every screen.

#include <cstdint>

namespace GameLook {

// Palette (the drawing generator reads these lines: name = 0xRRGGBB).
constexpr std::uint32_t kPanel = 0x2E4A6B;        // popup bodies and plates
constexpr std::uint32_t kPanelLight = 0x4A6D96;   // cells and rows inside a panel
constexpr std::uint32_t kPanelEdge = 0x1B2C42;    // the rim and shadow of panels
constexpr std::uint32_t kButton = 0x45A84F;       // the main action (green)
constexpr std::uint32_t kButtonBlue = 0x3B8FDB;   // second actions
constexpr std::uint32_t kButtonRed = 0xE0483C;    // leaving, giving up
constexpr std::uint32_t kButtonGrey = 0x8B95A1;   // not available
constexpr std::uint32_t kButtonOrange = 0xF08A2C;
constexpr std::uint32_t kButtonPurple = 0x8A5BD6;
constexpr std::uint32_t kAccent = 0xF6C33B;       // gold, stars, highlights
constexpr std::uint32_t kAccentDark = 0xB9821A;
constexpr std::uint32_t kWarning = 0xE8553E;      // time running out, badges
constexpr std::uint32_t kHeart = 0xEC4A63;
constexpr std::uint32_t kTicket = 0x35C0C9;
constexpr std::uint32_t kIce = 0x9EE4FF;
constexpr std::uint32_t kText = 0xFFFFFF;         // labels on panels and buttons
constexpr std::uint32_t kTextDark = 0x24303D;     // labels on light plates
constexpr std::uint32_t kShade = 0x000000;        // dims and shadows (tinted)
constexpr std::uint32_t kCardFace = 0xFFF4DC;     // the face of a collection card
constexpr std::uint32_t kLeaf = 0x5DBB4C;         // plants, frogs, meadows
constexpr std::uint32_t kWood = 0xA8713F;         // wooden boards, bears, combs
constexpr std::uint32_t kSkin = 0xF4C7A1;         // the tutorial hand
constexpr std::uint32_t kMetal = 0x8E9BAA;        // locks, clamps, shackles

// Type scale, in canvas units of the 1080 x 1920 reference screen.
constexpr int kTitleSize = 96;    // a screen's one big word ("Completed!")
constexpr int kHeadingSize = 64;  // popup titles
constexpr int kLabelSize = 56;    // main buttons
constexpr int kBodySize = 48;     // lines of a panel, offer prices
constexpr int kCaptionSize = 40;  // small buttons and notes

} // namespace GameLook
