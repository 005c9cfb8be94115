#pragma once
// The game scene's manager. It starts the game once the scene is in behind
// the splash (a new player goes straight into level 1, a returning one gets
// the main menu), holds the play context that boards, screens and popups
// read, starts a level in each mode with its fixed order of steps, switches
// the active level controller, raises the pause and resume events, takes
// the player back to the menu, and is the registry through which feature
// managers on its object and children are found.
//
// Main thread only; the menu display and the return to the menu are
// routines of the manager that resume on the frame loop.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "flow/EGameMode.h"
#include "flow/EGameState.h"
#include "flow/StateBackToMenu.h"

class ConfigTutorialBooster;
class DataManager;
class DB_SpriteResourceSO;
class IAPManager;
class UIManager;
namespace engine {
class GameObject;
}
namespace Vornic {
class AbsLevelController;
struct VisualSpriteID;
}

class GameManager : public Singleton<GameManager> {
    COMPONENT(, GameManager)
public:
    // A player whose level is above this one is a returning player.
    static inline int LevelStart = 1;
    // Where the level templates of the other modes are.
    static constexpr const char* kPathControllerPvP = "LevelController/LevelControllerPvP";
    static constexpr const char* kPathControllerPvPChallenge = "LevelController/LevelControllerPVPChanllenge";
    static constexpr const char* kPathControllerDailyChallenge = "LevelController/LevelControllerDailyChallenge";
    // Per-level rope constants of a classic board.
    static constexpr float kRopeRadius = 3.2f;
    static constexpr float kRopeMaxLength = 5.0f;
    // Seconds after a play starts at which its ads are preloaded.
    static constexpr float kAdPreloadDelay = 2.5f;
    // Levels ahead whose bundles are fetched at start-up.
    static constexpr int kRemoteLevelsAhead = 5;
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 125;

    // Play context of the current (or last started) level.
    static inline std::int32_t CurrentLevel = 0;
    // Stage index inside a multi-stage level (0 at each start).
    static inline std::int32_t CurrentStageLevel = 0;
    static inline EGameMode CurrentMode = EGameMode::Classic;
    // How the level was started: "play", "replay" or "next_level".
    static inline std::string StatePlay = "play";
    static inline EGameState GameState = EGameState::NONE;
    // A level is in progress (the controllers clear it when the level ends).
    static inline bool IsInGame = false;
    // A heart was taken at the start of this level (a win gives it back).
    static inline bool CacheAddHeart = false;
    static inline std::int32_t CurrentLevelType = 0;
    static inline std::int32_t CurrentLevelUse = 0;
    // 0 normal, 1 hard, 2 very hard, 3 a special difficulty that only the
    // level configuration gives.
    static inline std::uint8_t CurrentDifficultLevel = 0;
    // 0 no level challenge, 1 the level is the challenge, 2 a challenge is coming.
    static inline std::uint8_t StateLevelChallenge = 0;
    // The tutorial level that is due; below 0 none is.
    static inline std::int8_t CurrentTutorial = -1;
    static inline bool IsLoadLevelTutorial = false;
    static inline bool IsUseNewTut = false;
    // Rope solver template in use: 0 the normal one, 1 the low-end one
    // (ropes then build their low-resolution path).
    static inline std::uint8_t CurrentSolverIndex = 0;
    // The battle pass runs for this level; pulled ropes earn its points.
    static inline bool IsActiveBattlePass = false;
    // Battle-pass points earned in this level.
    static inline std::int32_t CurrentPointBattlePass = 0;
    // The level is a map-stage mini board.
    static inline bool IsModeMiniGame = false;
    // A booster tutorial waits for the player: the countdown stands.
    static inline bool IsStopTime = false;
    // The board is a map-stage board (holes take the first background's colour).
    static inline bool isModeVarnet = false;
    // The flip-board booster's animation is running.
    static inline bool IsBoosterPlay = false;
    // The rope skin the board builder dresses the ropes in.
    static inline std::int32_t CurrentRopeId = 0;
    // The equipped pin skin the knots show.
    static inline std::int32_t CurrentPinId = 0;
    // Rope-length handling variant of the rope length control; 0 at each start.
    static inline std::uint8_t CurrentHandleRopeLength = 0;
    // A booster tutorial runs; its time check is armed.
    static inline bool IsTutorial = false;
    static inline bool IsCheckTimeTutorial = false;
    // The running booster-tutorial prompt, or none.
    static inline std::shared_ptr<ConfigTutorialBooster> ConfigTutorialCurrent;
    // Set to 0 at each start.
    static inline std::int32_t StateTrailSkin = 0;
    static inline std::int32_t PersonalizeLevelStageType = 0;

    static inline engine::Event<> OnPause;
    static inline engine::Event<> OnResume;
    // Hooks the tutorials set and clear; the settings popup calls them on a
    // replay and on quitting a level.
    static inline std::function<void()> OnReplay;
    static inline std::function<void()> OnBackToMenu;
    // Called at the end of every return to the menu.
    static inline std::function<void()> OnDoneBackMenu;

    // Scene references.
    engine::Ref<Vornic::AbsLevelController> classicLevelController;
    engine::Ref<::UIManager> UIManager;
    engine::Ref<::DataManager> dataManager;
    // The resource sprite table set up with the scene; a data asset that
    // lives for the whole run.
    DB_SpriteResourceSO* SpriteResourceSO = nullptr;
    // The scissors effect of the scissors booster.
    engine::Ref<engine::GameObject> scissos;
    // How a map-stage piece falls away; a data asset set up with the scene.
    std::shared_ptr<const Vornic::VisualSpriteID> visualSpriteID;

    // The level controller that plays the current level.
    engine::Ref<Vornic::AbsLevelController> levelController;
    // The start-up found a new calendar day.
    bool isNewDay = false;

    // Start-up body: the menu for a returning player, level 1 for a new one,
    // the new-day bookkeeping, the launch count, the bundle fetch.
    void Initialize();
    // Starts the player's classic level; statePlay is "play", "replay" or
    // "next_level". With hearts on, none left and no unlimited hearts, the
    // level does not start and the heart offer opens instead.
    void Play(const std::string& statePlay);
    // Starts level 1 for a new player behind the splash.
    void PlayFirst();
    void PlayPvP(const std::string& statePlay);
    // The instantiated controller is handed back through controller.
    void PlayPvPChallenge(const std::string& statePlay, Vornic::AbsLevelController*& controller);
    void PlayDailyChallenge(int day, const std::string& state);
    // Test entry: the player's level becomes 20, then Play ("play").
    void PlayStage(int level);
    // Back to the main menu (on tab swipPanel when 0 or more), behind the
    // loading cover when hasLoading; onDone runs at the end. A return asked
    // for while one is under way joins it: its onDone runs when that one
    // ends, nothing is done twice.
    void BackToMenu(bool hasLoading = true, int swipPanel = -1, std::function<void()> onDone = {});
    // A return to the menu is under way.
    bool IsBackingToMenu() const { return isBackingToMenu_; }

    void Pause();
    void Resume();
    static void SwitchGameState(EGameState state);

    // Fetches the level bundles: at start-up those of the player's level
    // and the next five; after a win the player's level and the fifth ahead.
    void LoadLevelRemote(bool isStartGame);
    // The install's conversion data: once the A/B-test groups were fetched,
    // they are fetched again with the new attribution.
    void OnConversionDataDone(bool success, const std::string& text);
    // Releases the level-side templates (all when isRelase) and preloads the
    // menu's popups.
    void LoadHandleOnMain(bool isRelase);

    // The difficulty of the player's level: 2 (very hard) for a level above
    // 10 ending in 9, 1 (hard) for one ending in 5, else 0.
    static std::uint8_t GetDiffLevelCurrent();

    // The feature manager filed under T's short type name (the name its
    // GetName gives) among the manager components of this object and its
    // children, or null.
    template <typename T>
    T* GetManagerComponent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shared start steps of the play entries.
    void setDefault();
    // The scene's UI manager (the one found or made when none was set).
    ::UIManager* ui();
    // The pack scheduler filed under the manager, or null.
    IAPManager* Packs();
    // Takes the heart a level costs when hearts are on and no unlimited time
    // runs; CacheAddHeart records whether one was taken.
    void setStartLevel();
    void TrailSkin();
    // The board wears the equipped rope and pin skins.
    static void WearEquippedSkins();
    void refreshCountAction();
    void setLevelController(Vornic::AbsLevelController* controller);
    // With hearts on, no unlimited time and no heart left a level cannot start.
    static bool IsOutOfHearts();
    // Handler of the level-start game event.
    void OnStartLevel(int level, int second, EGameMode mode);
    void onLoadingDone();
    // An instance of the mode's level template under the manager, or null
    // (with an error line) when the template is not in the game.
    Vornic::AbsLevelController* InstantiateController(const char* path);
    // Whether the mode's level template is in the game (an error line when not).
    static bool HasControllerTemplate(const char* path);
    void CoverScreen();
    void UncoverScreen(std::function<void()> onFaded);

    engine::Routine ShowMainMenu();
    engine::Routine BackToMenuRoutine(bool hasLoading, int swipPanel);
    // Starts the loads of the menu screen (and of the journey backgrounds
    // when withBackgrounds) and completes when they have finished.
    engine::Routine LoadMenu(bool withBackgrounds);
    void backMenu(int swipPanel, bool isShowPopup);

    // Files every manager component (IManagerComposition) of this object and
    // its children (inactive ones included) under the name it gives, once;
    // the first found keeps a name.
    void getAllManagerComposition();

    std::map<std::string, engine::Ref<engine::Component>, std::less<>> dicManager;
    bool isGetAllCompositionManager = false;

    // Set up with the game scene (its classic controller was set before it
    // woke); only then does it start the game.
    bool isGameScene_ = false;
    bool isBackingToMenu_ = false;
    // The onDone actions of the return under way, in the order asked.
    std::vector<std::function<void()>> backMenuDone_;
    engine::ScopedSubscription<int, int, EGameMode> startLevelSubscription_;
    engine::ScopedSubscription<int> loadingDoneSubscription_;
    engine::ScopedSubscription<> remoteDataSubscription_;
    engine::ScopedSubscription<bool, std::string> conversionSubscription_;
};

template <typename T>
T* GameManager::GetManagerComponent() {
    if (!isGetAllCompositionManager) getAllManagerComposition();
    auto found = dicManager.find(T::StaticTypeName());
    if (found == dicManager.end()) return nullptr;
    engine::Component* component = found->second.get();
    if (!component) return nullptr;
    T* manager = dynamic_cast<T*>(component);
    if (!manager)
        engine::Log::Error("GameManager: the manager filed as " + std::string(T::StaticTypeName()) + " is a " +
                           std::string(component->FullTypeName()) + ", not a " +
                           std::string(T::StaticFullTypeName()));
    return manager;
}
