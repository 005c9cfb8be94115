/*
 * Fills in the hooks that the LevelGenerate base leaves to this mode: it colours the holes, picks
 * which rope types are built and in what colour, and names a spare rope material. The hooks keep
 * no state of their own; they read the level data, the controller and the data manager.
 */
#include "modes/daily/LevelGenerateDailyChallenge.h"

#include "board/building/PinPoint.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemRopeObjectSO.h"
#include "core/ItemType.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

void LevelGenerateDailyChallenge::OnHolesLaidOut(const DB_Level& levelData) {
    AbsLevelController* controller = levelController.get();
    if (!controller) return;
    const std::vector<engine::Ref<PinPoint>>& holes = controller->listPoint;
    const int given = levelData.idcolorholder_size();
    if (given < static_cast<int>(holes.size()))
        engine::Log::Warning(engine::Format(
            "LevelGenerateDailyChallenge: the level gives {0} hole colours for {1} holes; the others have none", given,
            holes.size()));
    for (std::size_t i = 0; i < holes.size(); ++i) {
        PinPoint* hole = holes[i].get();
        if (!hole) continue;
        // The index is tested before the level is read, because idcolorholder must not be asked
        // for an entry past its end. With 3 colours for 5 holes, holes 3 and 4 get -1.
        const int id = static_cast<int>(i) < given ? levelData.idcolorholder(static_cast<int>(i)) : -1;
        if (id < 0)
            hole->SetIDColor(-1, kUncolouredHole);
        else
            hole->SetIDColor(id, controller->colorRopeContainer.GetColor(id));
    }
}

bool LevelGenerateDailyChallenge::BuildsRopeType(int ropeType) const {
    return ropeType == kRopeTypeSingle || ropeType == kRopeTypeBuddy;
}

glm::vec4 LevelGenerateDailyChallenge::RopeColorOf(int ropeType, const glm::vec4& palette) const {
    return ropeType == kRopeTypeBuddy ? kBuddyColor : palette;
}

engine::AssetReference LevelGenerateDailyChallenge::FallbackRopeMaterial() const {
    DataManager* data = DataManager::Instance();
    // Without a data manager, a container or the default skin the item is null, and the caller
    // gets an empty reference.
    const auto item = data && data->ropeMaterialContainer
                          ? data->ropeMaterialContainer->GetItemObject<ItemRopeObjectSO>(kDefaultRopeSkinId, ItemType::Rope)
                          : nullptr;
    return item ? item->materialReference : engine::AssetReference();
}

} // namespace Vornic
