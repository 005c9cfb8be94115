#pragma once
// One quest row of the building quest popup: the quest's icon, its cost in
// hammers, its description, the build button and the done mark.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/BuildingQuestSO.h"

class BuildingQuestContainer : public engine::Component {
    COMPONENT(, BuildingQuestContainer)
public:
    // A pending step of the building tutorial, run by the next build click.
    static inline std::function<void()> OnShowTutorial;

    engine::Ref<engine::Image> iconBuilding;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Button> btnBuilding;
    engine::Ref<engine::GameObject> objDone;
    engine::Ref<engine::RectTransform> visual;
    glm::vec2 defaultSize{0.0f, 0.0f};

    const DB_BuildingQuest* BuildingQuest = nullptr;

    void Initialize(const DB_BuildingQuest* quest);
    void CompleteQuest(const std::function<void()>& done) {
        if (done) done();
    }
    // Runs and clears the pending tutorial step; whether there was one.
    static bool ShowTutorial();

protected:
    void OnDisable() override;
};
