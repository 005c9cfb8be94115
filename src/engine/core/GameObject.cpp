/*
 * Keeps the ownership tree of objects and tells the engine when their activity changes. A placed
 * object is owned by its parent's children_ or, at the top, by a scene's roots_, and SetParent
 * uses Detach to move that ownership between lists. SetActive and SetParent compare activity
 * before and after the change, and only a difference sends OnHierarchyActiveChanged down the
 * subtree. Hooks can run from there, so the lists may change during the walk.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    // The raw pointer is taken before ownership moves into components_, where the transform is the
    // first entry.
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children and components go with their object.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<Transform>()));
    return Place(std::move(object), parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    Engine& engine = Engine::Current();
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        p->children_.push_back(std::move(object));
    } else {
        Scene* scene = engine.sceneManager().GetActiveScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    // Announced last, so the transform's object is already linked to its parent or scene.
    engine.OnComponentAttached(raw->transform_);
    return raw;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    Engine::Current().OnComponentAttached(raw);
    return raw;
}

// Place and SetParent set scene_ only on a root, so a child finds its scene by climbing.
Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return IsAlive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent both values are false, so only the flag changes and no hooks run.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    if (was != now) OnHierarchyActiveChanged(now);
}

void GameObject::OnHierarchyActiveChanged(bool active) {
    Engine& engine = Engine::Current();
    if (engine.building()) return; // the build's end wakes what is active
    // Hooks may add or destroy components, so the walk uses its own list of references and skips
    // those that have gone.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        if (activeSelf_ != active && active) break; // changed again by a hook
        if (active) {
            if (activeInHierarchy()) engine.Activate(c);
        } else {
            engine.Deactivate(c);
            engine.StopRoutinesOf(c);
        }
    }
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& ref : kids) {
        GameObject* child = ref.get();
        // A child switched off itself is inactive either way, and so is its subtree.
        if (!child || !child->activeSelf_) continue;
        if (active != activeInHierarchy()) break;
        child->OnHierarchyActiveChanged(active);
    }
}

void GameObject::VisitDepthFirst(const std::function<void(GameObject*)>& visit) {
    visit(this);
    // Indexing with a fresh size check tolerates children appended by visit, which could
    // invalidate iterators.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitDepthFirst(visit);
}

// The caller receives ownership; dropping the result destroys the object with its subtree. A
// nullptr means no list held it.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (scene_) {
        list = &scene_->roots_;
    }
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would have objects owning each other, cut off from any scene.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot make an object a child of itself or of its own descendant: " + name_);
            return;
        }
    }
    // Pose, activity and scene are read before Detach, because they depend on the parent links it
    // clears.
    glm::vec3 worldPos = transform_->position();
    glm::quat worldRot = transform_->rotation();
    glm::vec3 worldScale = transform_->lossyScale();
    bool wasActive = activeInHierarchy();
    Scene* oldScene = scene();

    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = oldScene ? oldScene : Engine::Current().sceneManager().GetActiveScene();
        scene_->roots_.push_back(std::move(self));
    }
    transform_->MarkWorldChanged();
    if (worldPositionStays) {
        transform_->set_position(worldPos);
        transform_->set_rotation(worldRot);
        glm::vec3 parentScale = newParent ? newParent->transform_->lossyScale() : glm::vec3(1.0f);
        // Turns world scale into local scale: 6 under a parent of 2 becomes 3. An axis with parent
        // scale 0 is not divided.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.0f) worldScale[i] /= parentScale[i];
        transform_->set_localScale(worldScale);
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) OnHierarchyActiveChanged(nowActive);
}

} // namespace engine
