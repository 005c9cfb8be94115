#pragma once
// The game scene's manager: the play context that boards, screens and popups
// read, the pause and resume events, and the registry through which feature
// managers on its object and children are found.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "flow/EGameMode.h"

class DB_SpriteResourceSO;

class GameManager : public Singleton<GameManager> {
    COMPONENT(, GameManager)
public:
    // Play context of the current (or last started) level.
    static inline std::int32_t CurrentLevel = 0;
    static inline EGameMode CurrentMode = EGameMode::Classic;
    static inline std::int32_t CurrentLevelType = 0;
    static inline std::int32_t CurrentLevelUse = 0;
    // 0 normal, 1 hard, 2 super hard.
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
    // The equipped pin skin the knots show.
    static inline std::int32_t CurrentPinId = 0;
    // Rope-length handling variant of the rope length control; 0 at each start.
    static inline std::uint8_t CurrentHandleRopeLength = 0;

    static inline engine::Event<> OnPause;
    static inline engine::Event<> OnResume;

    // The resource sprite table set up with the scene; a data asset that
    // lives for the whole run.
    DB_SpriteResourceSO* SpriteResourceSO = nullptr;

    void Pause();
    void Resume();

    // The feature manager filed under T's short type name among the
    // components of this object and its children, or null.
    template <typename T>
    T* GetManagerComponent();

private:
    // Files every component of this object and its children (inactive ones
    // included) under its short type name, once; the first found keeps a name.
    void getAllManagerComposition();

    std::map<std::string, engine::Ref<engine::Component>, std::less<>> dicManager;
    bool isGetAllCompositionManager = false;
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
