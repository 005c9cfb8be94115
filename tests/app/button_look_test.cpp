// Every button shows what it does: it is a picture itself (a close cross, a
// gear) or its plate carries an icon (a coin beside a price, the ad mark, a
// play arrow), next to its label where it has one. A plate with only a word
// on it, or nothing, is a control a player has to guess at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/app_world.h"

namespace {

// A drawing made whole (not nine-sliced) is a picture: an icon, or a round
// button with its glyph.
bool FaceIsPicture(const engine::Image* image) {
    if (!image || image->sprite().IsEmpty()) return false;
    const engine::SpriteDrawing* drawing = engine::FindSpriteDrawing(image->sprite().name);
    return drawing && !drawing->sliced();
}

bool ButtonCarriesItsLook(engine::Button* button) {
    engine::GameObject* go = button->gameObject();
    const engine::Image* face = go->GetComponent<engine::Image>();
    // A tap area with nothing drawn (a dim behind a popup) needs no icon.
    if (!face || face->sprite().IsEmpty() || face->color().a <= 0.0f) return true;
    if (FaceIsPicture(face)) return true;
    for (const engine::Image* image : go->GetComponentsInChildren<engine::Image>(true))
        if (image != face && FaceIsPicture(image)) return true;
    return false;
}

std::string ButtonPathOf(engine::GameObject* go, engine::GameObject* root) {
    std::string path = go->name();
    for (engine::Transform* t = go->transform()->parent(); t && t->gameObject() != root; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

void CheckButtonsUnder(engine::GameObject* root, const std::string& where, std::vector<std::string>& bare) {
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
        if (!ButtonCarriesItsLook(button)) {
            const engine::Image* face = button->gameObject()->GetComponent<engine::Image>();
            bare.push_back(where + ": " + ButtonPathOf(button->gameObject(), root) + " (" + face->sprite().name + ")");
        }
}

class ButtonLookTest : public AppWorld {};

TEST_F(ButtonLookTest, EveryButtonCarriesItsIcon) {
    ReturningPlayer(6);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);

    std::vector<std::string> bare;
    for (engine::GameObject* root : engine_.sceneManager().GetActiveScene()->GetRootGameObjects())
        CheckButtonsUnder(root, "scene", bare);
    // Every screen and popup template, made under an inactive holder so
    // nothing of theirs runs.
    engine::GameObject* holder = engine::GameObject::Create("TemplateHolder");
    holder->SetActive(false);
    for (const std::string& name : engine::Prefabs::Names())
        if (const engine::Prefab* prefab = engine::Prefabs::Find(name))
            if (engine::GameObject* made = engine::Instantiate(*prefab, holder->transform())) CheckButtonsUnder(made, name, bare);
    engine::Object::Destroy(holder);

    std::string list;
    for (const std::string& line : bare) list += line + "\n";
    EXPECT_TRUE(bare.empty()) << bare.size() << " buttons without an icon:\n" << list;
}

} // namespace
