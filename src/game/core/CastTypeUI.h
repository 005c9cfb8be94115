#pragma once
// From a widget to the scene object that carries it, and filling a screen's
// field with a widget of the same object by the field's declared kind.
//
// The widget kinds it knows, in this order: the scene object itself, then
// the button, image, input field, canvas scaler, content-size fitter, grid
// and horizontal layout groups, layout element, vertical layout group, mask,
// rect mask, scroll view, selectable, slider, text, toggle, toggle group,
// outline and shadow effects, event system and event trigger.

#include <tuple>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

class CastTypeUI {
public:
    CastTypeUI() = delete;

    // The widget kinds after the scene object itself, in their order.
    using Kinds = std::tuple<engine::Button, engine::Image, engine::InputField, engine::CanvasScaler,
                             engine::ContentSizeFitter, engine::GridLayoutGroup, engine::HorizontalLayoutGroup,
                             engine::LayoutElement, engine::VerticalLayoutGroup, engine::Mask, engine::RectMask2D,
                             engine::ScrollRect, engine::Selectable, engine::Slider, engine::Text, engine::Toggle,
                             engine::ToggleGroup, engine::Outline, engine::Shadow, engine::EventSystem,
                             engine::EventTrigger>;

    // The object itself when it is a live scene object; the scene object that
    // carries it when it is a live widget of a known kind (or of a kind made
    // from one); null otherwise, also for null and destroyed objects.
    static engine::GameObject* CastType(engine::Object* obj);

    // Writes into the field of objSetup: for a field that holds a scene
    // object, the object carrying obj; for a field that holds exactly one of
    // the known kinds, that kind's component on the same object (null when
    // it has none). A field of any other kind is left as it is.
    template <typename Owner, typename Field>
    static void FindObjAndSetValue(engine::Component* obj, Field Owner::*fieldInfo, Owner& objSetup) {
        if (!obj) return;
        using Held = typename HeldKind<Field>::type;
        if constexpr (std::is_same_v<Held, engine::GameObject>) {
            objSetup.*fieldInfo = obj->gameObject();
        } else if constexpr (IsKnownKind<Held>()) {
            objSetup.*fieldInfo = obj->gameObject()->template GetComponent<Held>();
        }
    }

private:
    // The kind a field holds: T for a T* or a Ref<T>, void for anything else.
    template <typename Field>
    struct HeldKind {
        using type = void;
    };
    template <typename T>
    struct HeldKind<T*> {
        using type = T;
    };
    template <typename T>
    struct HeldKind<engine::Ref<T>> {
        using type = T;
    };

    template <typename T>
    static constexpr bool IsKnownKind() {
        return []<typename... K>(std::tuple<K...>*) { return (std::is_same_v<T, K> || ...); }(
            static_cast<Kinds*>(nullptr));
    }
};
