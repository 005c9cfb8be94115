/*
 * Starts the lives pack card by itself and hides it by deactivating its object.
 */
#include "shop/PackMiniHeart.h"

#include "shop/PackManagerOf.h"

void PackMiniHeart::Start() { Initialize(ThePackManager(), master::PackType::LivesPack1, kPlacement); }

void PackMiniHeart::Hide(bool) { gameObject()->SetActive(false); }
