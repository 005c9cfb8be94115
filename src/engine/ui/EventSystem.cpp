/*
 * Turns the primary button's state into pointer notices for UI objects. Process reads the input,
 * ranks the graphics under the pointer front to back, and hands the first to the press, drag and
 * release steps in that order. Those steps share data_, which carries the pressed, dragged and
 * entered objects from one call to the next, until a release or OnDisable clears them. While the
 * button is idle no hit test is made, so there is no hovering.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

struct Hit {
    RaycastResult result;
    int canvasIndex;    // among root canvases, in enabling order
};

// depth is shared by the whole walk, parents before children, so a child ranks above its parent
// and a later sibling's subtree above an earlier one's. sortingOrder goes by value: a nested
// canvas's override reaches its own subtree only.
void CollectHits(GameObject* go, glm::vec2 point, int sortingOrder, int canvasIndex, int& depth,
                 std::vector<Hit>& out) {
    if (!go->activeInHierarchy()) return;
    int order = sortingOrder;
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) order = c->sortingOrder();
    for (const auto& comp : go->components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive()) continue;
        // Graphics that take no hits still use up a number, so depth is a place among the canvas's
        // live graphics, not among the hits.
        const int d = depth++;
        if (!g->raycastTarget() || !g->Raycast(point)) continue;
        Hit h;
        h.result.gameObject = go;
        h.result.sortingOrder = order;
        h.result.depth = d;
        h.result.screenPosition = point;
        h.canvasIndex = canvasIndex;
        out.push_back(h);
    }
    for (const auto& child : go->children())
        if (child->IsAlive()) CollectHits(child.get(), point, order, canvasIndex, depth, out);
}

} // namespace

// The one enabled last is in charge; when it is disabled, the one enabled before it takes over
// again.
EventSystem* EventSystem::current() {
    auto& list = Enabled();
    return list.empty() ? nullptr : list.back();
}

void EventSystem::OnEnable() {
    ui::EnsureFrameHooks();
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
}

void EventSystem::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Before data_ is reset, as the exits are found from its pointerEnter.
    HandleEnterExit(nullptr);
    data_ = PointerEventData{};
    hasPosition_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 point) const {
    std::vector<Hit> hits;
    int canvasIndex = 0;
    for (Canvas* canvas : Canvas::AllEnabled()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        int depth = 0;
        CollectHits(canvas->gameObject(), point, canvas->sortingOrder(), canvasIndex++, depth, hits);
    }
    // Frontmost first. Depth restarts at 0 in each root canvas, so it is compared only after the
    // canvas index: order 5 at depth 1 beats order 0 at depth 40, and at equal orders the canvas
    // enabled later wins.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.result.sortingOrder, a.canvasIndex, a.result.depth) >
               std::tie(b.result.sortingOrder, b.canvasIndex, b.result.depth);
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Hit& h : hits) out.push_back(h.result);
    return out;
}

bool EventSystem::IsPointerOverGameObject() const {
    // The frame of the release counts too, so code acting on a finished tap can still tell that it
    // was on the UI.
    const bool touching = Input::GetMouseButton(Input::kPrimaryButton) || Input::GetMouseButtonUp(Input::kPrimaryButton);
    return touching && !RaycastAll(glm::vec2(Input::mousePosition())).empty();
}

void EventSystem::Process() {
    Input::BeginFrame();
    const glm::vec2 position(Input::mousePosition());
    const bool pressed = Input::GetMouseButtonDown(Input::kPrimaryButton);
    const bool released = Input::GetMouseButtonUp(Input::kPrimaryButton);
    const bool held = Input::GetMouseButton(Input::kPrimaryButton);
    // The first frame after enabling has no earlier position to compare with, so it reports no
    // movement.
    data_.delta = hasPosition_ ? position - data_.position : glm::vec2(0.0f);
    data_.position = position;
    hasPosition_ = true;
    if (!pressed && !held && !released) return;

    const auto hits = RaycastAll(position);
    data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* target = data_.pointerCurrentRaycast.gameObject.get();

    if (pressed) ProcessPress(target);
    if (!pressed) HandleEnterExit(target);
    // A release ends a drag where it is; its own movement is not dragged.
    if (held) ProcessDrag();
    // Runs after the press step, so a press and release within one frame can still click. The
    // pointer then leaves every object it had entered.
    if (released) {
        ProcessRelease(target);
        HandleEnterExit(nullptr);
    }
}

void EventSystem::ProcessPress(GameObject* target) {
    PointerEventData& e = data_;
    e.eligibleForClick = true;
    e.delta = glm::vec2(0.0f);
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    HandleEnterExit(target);
    GameObject* newPressed =
        ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that only handles clicks still has to become the pressed one, or the release would
    // send it nothing.
    if (!newPressed) newPressed = GetEventHandler<IPointerClickHandler>(target);

    const float now = Time::unscaledTime();
    if (newPressed && newPressed == e.pointerPress.get() && now - e.clickTime < kDoubleClickSeconds)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;

    e.pointerPress = newPressed;
    e.rawPointerPress = target;
    SetSelectedGameObject(newPressed);
    e.pointerDrag = GetEventHandler<IDragHandler>(target);
    if (GameObject* drag = e.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessDrag() {
    PointerEventData& e = data_;
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    if (!e.dragging) {
        // Measured from the press, so slow movement adds up. With a threshold of 10, a move of (6,
        // 8) is just enough: 36 + 64 >= 100.
        const glm::vec2 moved = e.position - e.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Without a threshold the drag starts with the first movement, so a
        // tap that does not move stays a tap.
        if ((!e.useDragThreshold && e.IsPointerMoving()) ||
            moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    // When a button inside a scroll view is dragged, the view takes the drag, and the button gets
    // its pointer-up now and can no longer click. If both are the same object, the press stays.
    if (GameObject* press = e.pointerPress.get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    if (e.IsPointerMoving()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ProcessRelease(GameObject* target) {
    PointerEventData& e = data_;
    if (GameObject* press = e.pointerPress.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // A click needs the release to resolve to the pressed object: press a button's label, let
        // go on its background, and both lead to the button.
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(target);
        if (press == clickHandler && e.eligibleForClick)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared last, so the up, click and end-drag handlers still see the press and the drag.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    PointerEventData& e = data_;
    GameObject* old = e.pointerEnter.get();
    if (old == newEnter) return;
    // The deepest object both chains share keeps the pointer.
    GameObject* common = nullptr;
    // From B to C under a shared parent A, B exits and C enters while A gets no notice. With no
    // old or no new object nothing is shared, and the whole chain is told.
    for (GameObject* a = old; a && !common; a = a->parent())
        for (GameObject* b = newEnter; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    // Collect first: a handler may change the hierarchy.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* o = old; o && o != common; o = o->parent()) exits.emplace_back(o);
    for (GameObject* o = newEnter; o && o != common; o = o->parent()) enters.emplace_back(o);
    // Updated before the handlers run, so they already read the new object.
    e.pointerEnter = newEnter;
    for (auto& r : exits)
        if (GameObject* o = r.get()) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto& r : enters)
        if (GameObject* o = r.get())
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

} // namespace engine
