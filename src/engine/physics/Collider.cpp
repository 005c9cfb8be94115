/*
 * Ties a collider's life to its table slot: waking takes one, enabling and disabling keep it but
 * bump the table's version, and destruction frees it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

Collider::~Collider() {
    if (tableIndex_ >= 0) ColliderTable::Remove(this);
}

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

void Collider::Awake() {
    if (tableIndex_ < 0) tableIndex_ = ColliderTable::Add(this);
}

void Collider::OnEnable() {
    participating_ = true;
    ColliderTable::Touch();
}

void Collider::OnDisable() {
    participating_ = false;
    ColliderTable::Touch();
}

void Collider::OnDestroy() {
    participating_ = false;
    if (tableIndex_ >= 0) ColliderTable::Remove(this);
    // With -1 here the destructor does not remove the collider a second time.
    tableIndex_ = -1;
}

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

} // namespace engine
