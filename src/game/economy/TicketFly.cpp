/*
 * Hides the ticket's icon at set-up, then brings it in over 0.35 seconds.
 */
#include "economy/TicketFly.h"

#include "engine/ui/Image.h"

namespace {
constexpr float kAppearTime = 0.35f;
}

void TicketFly::Initialize() { HideIcon(icon.get()); }

engine::Tween TicketFly::AnimAppear() { return AppearIcon(icon.get(), kAppearTime); }
