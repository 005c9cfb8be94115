#pragma once
// The game scene, put together in code the way the scene editor would: the
// hole pool with its hole template, the data manager with the skin
// catalogues, the board camera, and the classic level controller with its
// five parts. The app, the automatic player and the end-to-end tests all
// start from it.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/LayerMask.h"

namespace engine {
class Camera;
class GameObject;
class PlaneCollider;
} // namespace engine

namespace engine::ui {
class Node;
}

class ShopScrollRect;
class PacksInBonusTime;
class PacksInBuyBooster;
class PacksInRevice;
class PackMiniHeart;

namespace Vornic {
class BackgroundChanger;
class CameraManager;
class Scissors;
class AbsLevelController;
class LevelController;
class LevelGenerate;
class LevelStageController;
class LevelHandleFreeRope;
class LevelHandleSelect;
class PoolManager;
} // namespace Vornic

class DataManager;
class EventController;
class GameManager;
class RewardReceivedHub;
class UIManager;

// What the game scene is built with.
struct GameSceneOptions {
    // The scene holds the stage controller in place of the classic one:
    // every level the game starts is played by it, as several boards under
    // one countdown where the stage table has a row for it.
    bool stageController = false;
};

class GameScene {
public:
    GameScene() = delete;

    // The physics layers of the hole colliders and of the knot pick colliders.
    static int PinLayer() { return engine::LayerMask::NameToLayer("Pin"); }
    static int KnotLayer() { return engine::LayerMask::NameToLayer("Knot"); }
    // Hole and knot pick radii (board units; holes are one unit apart).
    static constexpr float kHoleRadius = 0.3f;
    static constexpr float kKnotRadius = 0.35f;
    // The sound of the board's ropes being shuffled.
    static constexpr const char* kShuffleSound = "SFX_Shuffle";
    // The asset label of the golden event's art, under which its popups are
    // kept between levels.
    static constexpr const char* kGoldenAssetLabel = "event_golden";
    // The pin skin whose knots play their idle animation now and then.
    static constexpr int kSpecialPinId = 5;
    // Height of the board camera above the board.
    static constexpr float kCameraHeight = 20.0f;
    // Height of the board surface the ropes lie on (world units): the board
    // picture's level, a rope's radius under the holes, so a rope lying flat
    // has its centre line at hole level.
    static constexpr float kGroundHeight = -0.1f;
    // The background: its canvas is drawn behind the world (a negative
    // order), toned down by the tint, in tiles this many canvas units square
    // when tiled; the world sprite is a faint sheet of the same picture
    // under the board, this far under the board surface and this wide, on
    // its own sorting layer under every board piece.
    static constexpr int kBackgroundCanvasOrder = -10;
    static constexpr float kBackgroundTile = 64.0f;
    static constexpr glm::vec4 kBackgroundTint{0.55f, 0.5f, 0.45f, 1.0f};
    static constexpr float kBackgroundDepth = 0.05f;
    static constexpr float kBackgroundWorldSize = 200.0f;
    static constexpr glm::vec4 kBackgroundPanelTint{1.0f, 1.0f, 1.0f, 0.12f};
    static constexpr const char* kBackgroundLayer = "Background";

    struct Board {
        engine::GameObject* root = nullptr;
        DataManager* data = nullptr;
        Vornic::PoolManager* pools = nullptr;
        Vornic::CameraManager* cameras = nullptr;
        engine::Camera* camera = nullptr;
        Vornic::LevelController* controller = nullptr;
        Vornic::LevelGenerate* builder = nullptr;
        Vornic::LevelHandleSelect* input = nullptr;
        Vornic::LevelHandleFreeRope* freeRope = nullptr;
        Vornic::BackgroundChanger* background = nullptr;
        // The board surface under the ropes.
        engine::PlaneCollider* ground = nullptr;
        // The scissors of the scissors booster.
        Vornic::Scissors* scissors = nullptr;
        // The stage controller with its own five parts, when the scene
        // holds one (Options::stageController); the classic controller's
        // object is then switched off.
        Vornic::LevelStageController* stage = nullptr;
        Vornic::LevelHandleSelect* stageInput = nullptr;
    };

    using Options = GameSceneOptions;

    // Builds the board half of the game scene; the scene's controller is
    // initialised unless the game manager will do it. Needs the preferences
    // open (the data manager reads them).
    static Board BuildBoard(bool initializeController = true, Options options = {});

    // The whole game scene: the board, the interface canvas with the UI
    // manager and its screens, and the game manager, which starts the game
    // on its first frame (a new player goes straight into level 1, a
    // returning one to the main menu).
    struct Game {
        Board board;
        UIManager* ui = nullptr;
        GameManager* game = nullptr;
        RewardReceivedHub* rewardHub = nullptr;
        // The timed events' controller, with the golden event's manager under it.
        EventController* events = nullptr;
    };
    static Game BuildGame(Options options = {});
    // The reward hub on the interface canvas, above its screens and popups.
    static RewardReceivedHub* BuildRewardHub(engine::ui::Node& canvas);
    // The templates of the gift popups (UIReceiveGift, PopupReceiveGift,
    // PopupOpenChest) for the UI manager's table.
    static void RegisterRewardPopups();
    // The templates of the offer-pack popups the pack scheduler loads.
    static void RegisterPackPopups();
    // The gold and ticket mini shops, the heart purchase popup and the
    // win-streak bonus-time popup.
    static void RegisterShopPopups();
    // The PvP challenge's main view, matching, unlock, result, offer and
    // revive popups, and their names for the UI manager's table.
    static void RegisterPVPChallengePopups();
    static std::vector<const char*> PVPChallengePopupNames();
    // The shop list on a menu page: the daily free gold, the pack cards, the
    // gold cards and the no-ads card, in a list that hands sideways drags to
    // the menu's pager (set by the caller).
    static ShopScrollRect* BuildShopList(engine::ui::Node& page);
    // A reward entry (a ResUI drawn by its claim item) for lists and cards.
    static engine::Prefab RewardEntryTemplate(const std::string& name);
    // The offer slots the host popups carry, with their pack cards, placed
    // on parent at the anchored position (from parent's foot).
    static PacksInRevice* BuildPacksInRevice(engine::ui::Node& parent, float y);
    static PacksInBuyBooster* BuildPacksInBuyBooster(engine::ui::Node& parent, float y);
    static PacksInBonusTime* BuildPacksInBonusTime(engine::ui::Node& parent, float y);
    // The lives pack's card of the heart purchase popup, shown from the start.
    static PackMiniHeart* BuildPackMiniHeart(engine::ui::Node& parent, float y);
    // The spawner of reward-icon groups on the interface canvas.
    static void BuildRewardReceived(engine::ui::Node& canvas);
    // The reference size of the interface canvas (portrait).
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    // The rope colour palette by colour id.
    static void FillRopePalette(Vornic::AbsLevelController& controller);
    // The rope colours of the boards and of the skins shop's preview.
    static std::vector<glm::vec4> RopePalette();
};
