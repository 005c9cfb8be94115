/*
 * Kills the tweens that carry this component as their id.
 */
#include "modes/pvp/UIPvPPrepareStart.h"

#include "engine/tween/DOTween.h"

void UIPvPPrepareStart::OnDisable() { engine::DOTween::Kill(this); }
