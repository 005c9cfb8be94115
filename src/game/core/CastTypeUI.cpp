/*
 * Tries the scene-object cast first, then folds a dynamic_cast over the types of Kinds, whose null
 * tuple pointer serves to deduce the pack, so derived widgets match too.
 */
#include "core/CastTypeUI.h"

namespace {

template <typename... K>
bool IsOfAKnownKind(engine::Component* component, std::tuple<K...>*) {
    return ((dynamic_cast<K*>(component) != nullptr) || ...);
}

} // namespace

engine::GameObject* CastTypeUI::CastType(engine::Object* obj) {
    if (!obj || !obj->IsAlive()) return nullptr;
    if (auto* object = dynamic_cast<engine::GameObject*>(obj)) return object;
    auto* component = dynamic_cast<engine::Component*>(obj);
    if (!component || !IsOfAKnownKind(component, static_cast<Kinds*>(nullptr))) return nullptr;
    return component->gameObject();
}
