/*
 * Destroys the card's game object on the first Hide and ignores later calls.
 */
#include "shop/PackAdsShop.h"

#include "engine/core/GameObject.h"

void PackAdsShop::Hide(bool) {
    if (isDispose) return;
    isDispose = true;
    engine::Object::Destroy(gameObject());
}
