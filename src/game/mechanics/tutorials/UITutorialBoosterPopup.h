#pragma once
// The popup that opens each booster tutorial: it presents the booster (the
// flip board with its own picture, the other three with their animation)
// and pays out the free boosters through its claim button, once per showing.
//
// The class also keeps, in statics, the two timed hint actions of the
// running booster tutorial (show the hint, take it away), each run at most
// once after it is set, and the hint timing table that the level controller
// fires them by. The table comes from the preference
// "cf_key_value_booster_tutorial" (set by the remote configuration): four
// entries separated by ",", each "booster:time to hint:time to cancel:rope
// indices separated by '.':most ropes left". How many boosters a tutorial
// gives is "cf_number_booster_add_tutorial" (1 when unset).
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/EBoosterType.h"
#include "core/ItemBoosterSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mechanics/tutorials/ConfigTutorialBooster.h"
#include "ui/PopupUI.h"

namespace engine {
class Button;
class CanvasGroup;
class SkeletonGraphic;
class Text;
} // namespace engine

class UITutorialBoosterPopup : public PopupUI {
    COMPONENT(, UITutorialBoosterPopup)
public:
    static constexpr const char* kKeyNumberBoosterAddTutorial = "cf_number_booster_add_tutorial";
    static constexpr int kDefaultNumberBoosterAddTutorial = 1;
    static constexpr const char* kKeyValueBooster = "cf_key_value_booster_tutorial";
    static constexpr const char* kDefaultValueBooster = "0:-1:5,1:30:15,2:60:45:2.4:10,3:60:45:0:3";
    // A table text is used only when it has exactly this many entries.
    static constexpr std::size_t kTableEntries = 4;
    // A field the entry leaves out.
    static constexpr int kMissingType = -1;
    static constexpr int kMissingTimeAction = 10000;
    static constexpr int kMissingTimeCancel = -1;
    static constexpr int kMissingNumberRopeCheck = -1;
    // A time to hint above this ends the table.
    static constexpr int kMaxTimeAction = 1000;
    // The presentation's fade-in (seconds).
    static constexpr float kFadeSeconds = 0.25f;

    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtNameBooster;
    engine::Ref<engine::Text> txtDesBooster;
    // The flip board's presentation, and that of the other three boosters.
    engine::Ref<engine::GameObject> objectTutorialShuffle;
    engine::Ref<engine::GameObject> objectOtherBooster;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string aniBoosterScissor = "scissor";
    std::string aniBoosterFreeTime = "freeze_time";
    std::string aniBoosterHammer = "hammer";
    // The popup's alpha group.
    engine::Ref<engine::CanvasGroup> canvas;
    std::shared_ptr<const Vornic::ItemBoosterSO> itemBooster;
    bool isClaim = false;

    // The hint table by booster, built from the table text on demand.
    static inline std::map<EBoosterType, ConfigTutorialBooster> dirValueBooster;
    // Runs once when the claim button is pressed.
    static inline std::function<void()> OnClaimAction;
    // The hint and its cancel, each given a callback; pending while the flag is set.
    static inline std::function<void(std::function<void()>)> OnActionTutorial;
    static inline bool IsActionTutorial = false;
    static inline std::function<void(std::function<void()>)> OnActionCancelTutorial;
    static inline bool IsActionCancelTutorial = false;

    // Boosters given by each booster tutorial; a negative setting gives none.
    static int NumberBoosterAddTutorial();
    static void NumberBoosterAddTutorial(int value);
    // The hint table's text.
    static std::string ValueBooster();
    static void ValueBooster(std::string_view value);

    // The row of a booster (rebuilding the table when it has none), or null.
    static std::shared_ptr<ConfigTutorialBooster> GetDataConfigTutorialBooster(EBoosterType type);
    // Rebuilds the table from the table text.
    static void SetDirValue();
    // One entry of the table text as a row; the type is -1 for an entry that
    // names none.
    static ConfigTutorialBooster ParseEntry(std::string_view entry, int& type);

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;

    // Presents the booster and fades the popup in.
    void SetVisual(std::shared_ptr<const Vornic::ItemBoosterSO> item);
    void SetActionClaim(std::function<void()> action);
    void SetActionTutorial(std::function<void(std::function<void()>)> action);
    void SetActionCancelTutorial(std::function<void(std::function<void()>)> action);
    // The claim button: the first press of a showing hides the popup and
    // runs the claim action.
    void OnClickClaim();

    // Run by the level controller when a hint or its cancel is due.
    static void PlayActionTutorial(std::function<void()> callback = {});
    static void PlayActionCancelTutorial(std::function<void()> callback = {});

    // The statics at a fresh launch's values.
    static void ResetStatics();

    static engine::Prefab Template();
    static void RegisterTemplate();
};
