#include "flow/GameScene.h"

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/building/BackgroundChanger.h"
#include "board/building/BoardTemplates.h"
#include "board/building/MapStageTemplates.h"
#include "board/building/VisualSpriteID.h"
#include "board/building/CameraManager.h"
#include "board/building/LevelGenerate.h"
#include "board/building/PinPoint.h"
#include "board/building/PoolManager.h"
#include "board/building/PoolPinPoint.h"
#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelController.h"
#include "board/controllers/LevelHandleFreeRope.h"
#include "board/controllers/LevelHandleSelect.h"
#include "board/controllers/LevelHandleShuffle.h"
#include "board/controllers/LevelHandleTimer.h"
#include "board/controllers/LevelStageController.h"
#include "board/knots/KnotModels.h"
#include "board/knots/KnotBase.h"
#include "core/DB_SpriteResourceSO.h"
#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/ZkTime.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemPinObjectSO.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/HeartManager.h"
#include "economy/PopupCardStar.h"
#include "economy/PopupClaimTopic.h"
#include "economy/PopupCollectionTopic.h"
#include "economy/PopupOpenCard.h"
#include "flow/PopupInforCollection.h"
#include "economy/StreakTimeManager.h"
#include "economy/PopUpNewItem.h"
#include "economy/UIKeepItemPopup.h"
#include "events/EventController.h"
#include "events/EventGoldenManager.h"
#include "events/EventManager.h"
#include "events/EventRaceManager.h"
#include "events/EventRaceManager2.h"
#include "events/PopupEventRaceController.h"
#include "events/PopupEventRaceController2.h"
#include "events/JourneyManager.h"
#include "events/PopUpNewBackgroundJourney.h"
#include "events/EventGoldenPopup.h"
#include "events/EventGoldenTutPopup.h"
#include "events/SpecialEventManager.h"
#include "level_data/AddressableManager.h"
#include "level_data/LevelRemoteManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/core/Find.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebSocketClient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/level_screens/LevelScreens.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/PopupBreakAds.h"
#include "flow/level_screens/PopupTransitionOnStartGame.h"
#include "flow/level_screens/PopupUnlockNewItem.h"
#include "flow/level_screens/UIBonusTimeFree.h"
#include "flow/level_screens/UIBonusTimePopup.h"
#include "flow/level_screens/UIDailyChallengeTutorial.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_challenge/UIExitsLevelChallenge.h"
#include "flow/level_challenge/UINotificationLevelChallenge.h"
#include "flow/level_challenge/UIReceiveGiftLevelChallenge.h"
#include "flow/level_challenge/UIStartLevelChallenge.h"
#include "flow/level_screens/UILoseScreen.h"
#include "flow/level_screens/UIQuitGamePopup.h"
#include "meta/BuildingSpawner.h"
#include "meta/UIBuildingKeepPlaying.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIWarningHeartExitsLevel.h"
#include "flow/level_screens/UIWarningOnExitsLevel.h"
#include "meta/BattlePassManager.h"
#include "meta/PopupJoinBattlePass.h"
#include "meta/UIBattlePass.h"
#include "meta/UIUnlockBattlePass.h"
#include "meta/UIBattlePassLoseKeys.h"
#include "flow/level_screens/UIWinScreen.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengeFinishScreen.h"
#include "modes/UIDailyChallengePopup.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"
#include "mechanics/board_mechanics/SpecialPinAnimator.h"
#include "modes/daily/FreeRopeHandleDailyChallenge.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "modes/daily/LevelGenerateDailyChallenge.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/PvPManager.h"
#include "modes/pvp/BotPvPPlayChase.h"
#include "modes/pvp/BotPvPPlayNormal.h"
#include "modes/pvp/HandleOpponentPvPBehavior.h"
#include "modes/pvp/LevelControllerPvP.h"
#include "modes/pvp/LevelHandleTimerPvP.h"
#include "modes/pvp/UIPvPEndLevel.h"
#include "modes/pvp/UIPvPIngameScreen.h"
#include "modes/pvp/UIPvPMatching.h"
#include "modes/pvp_challenge/LevelPVPChallengeController.h"
#include "mechanics/boosters/Scissors.h"
#include "mechanics/boosters/Shuffle.h"
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "mechanics/boosters/UIUnlockSlotPopup.h"
#include "mechanics/boosters/UIGiftBoosterPopup.h"
#include "mechanics/boosters/UIUnlockBoosterPopup.h"
#include "mechanics/tutorials/UITutorial.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "online/APIHub.h"
#include "online/OnlineSettings.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"
#include "online/SocialManager.h"
#include "online/UserDataManager.h"
#include "online/RankingManager.h"
#include "online/UserManager.h"
#include "online/UIProfilePopup.h"
#include "shop/IAPManager.h"
#include "sdk/ServerRemoteConfig.h"
#include "sdk/ServerRemoteConfigController.h"
#include "sdk/SocialHelper.h"
#include "ui/PressFeel.h"
#include "ui/CameraPropertyOverrider.h"
#include "ui/CanvasPropertyOverrider.h"
#include "ui/SafeAreaFolding.h"
#include "ui/ScreenResizeHandler.h"
#include "ui/GameTooltip.h"
#include "ui/NotifyPanel.h"
#include "ui/UIManager.h"

namespace {

// Sprites lie in their object's XY plane; this turns them flat onto the board.
constexpr glm::vec3 kFlat{90.0f, 0.0f, 0.0f};
// The resource sprite table among the built-in data.
constexpr std::string_view kResourceSpriteTable = "DB_SpriteResourceSO";

engine::SpriteRenderer* FlatSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                   float size, float lift, const glm::vec4& color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->set_localPosition(glm::vec3(0.0f, lift, 0.0f));
    go->transform()->set_localEulerAngles(kFlat);
    go->transform()->set_localScale(glm::vec3(size));
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

// A hole: the dark hole with its ring, the lock icon, the drop highlight and
// the pick collider on the hole layer.
engine::Prefab HoleTemplate() {
    return engine::Prefab{"PinPoint", [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create("PinPoint", parent);
                              go->set_layer(GameScene::PinLayer());
                              auto* hole = go->AddComponent<Vornic::PinPoint>();
                              hole->spriteRenHolder =
                                  FlatSprite(go->transform(), "Ring", "hole_ring", 0.62f, 0.005f, {0.8f, 0.8f, 0.85f, 1.0f}, 0);
                              hole->spriteRenderer = FlatSprite(go->transform(), "Hole", "hole_round", 0.42f,
                                                                Vornic::PinPoint::kSpriteLift, {0.2f, 0.2f, 0.25f, 1.0f}, 1);
                              hole->originalColor = hole->spriteRenderer->color;
                              hole->hoverColor = {0.45f, 0.8f, 0.45f, 1.0f};
                              hole->highlightObj =
                                  FlatSprite(go->transform(), "Highlight", "highlight_round", 0.8f, 0.02f,
                                             {1.0f, 1.0f, 0.6f, 0.5f}, 2)
                                      ->gameObject();
                              hole->highlightObj->SetActive(false);
                              hole->lockObj =
                                  FlatSprite(go->transform(), "Lock", "lock_grey", 0.5f, 0.03f, {1.0f, 1.0f, 1.0f, 1.0f}, 3)
                                      ->gameObject();
                              hole->lockObj->SetActive(false);
                              // The limit-move outline: one tile of the fenced area per
                              // piece, a whole cell under the hole, shown by the mechanic.
                              for (engine::GameObject** piece :
                                   {&hole->topLeft, &hole->topRight, &hole->botLeft, &hole->botRight, &hole->center,
                                    &hole->doubleCornerTop, &hole->doubleCornerBottom, &hole->doubleCornerLeft,
                                    &hole->doubleCornerRight, &hole->hor, &hole->ver, &hole->onlyTop, &hole->onlyBot,
                                    &hole->onlyLeft, &hole->onlyRight}) {
                                  *piece = FlatSprite(go->transform(), "LimitTile", "limit_tile", 1.0f, 0.001f,
                                                      {0.95f, 0.6f, 0.2f, 0.35f}, -1)
                                               ->gameObject();
                                  (*piece)->SetActive(false);
                              }
                              go->AddComponent<engine::SphereCollider>()->radius = GameScene::kHoleRadius;
                              return go;
                          }};
}

// A knot model: a pin skin or the lock, its pick collider on the knot layer.
engine::Prefab PinKnotModel(const std::string& name, Vornic::KnotModels::Look look = Vornic::KnotModels::Look::Pin,
                         glm::vec4 rim = Vornic::KnotModels::kRimColor) {
    return Vornic::KnotModels::Model(name, look, GameScene::KnotLayer(), GameScene::kKnotRadius, rim);
}

// The picture behind the board: a camera canvas drawn behind the world with
// its full-screen image (and the mini-game image), and a wide world sprite
// under the board, on the background sorting layer.
Vornic::BackgroundChanger* BuildBackground(engine::Transform* root) {
    engine::ui::Node canvas =
        engine::ui::Canvas("BackgroundCanvas", {GameScene::kCanvasWidth, GameScene::kCanvasHeight}, 0.0f,
                           GameScene::kBackgroundCanvasOrder, root);
    auto* background = canvas.go()->AddComponent<Vornic::BackgroundChanger>();
    background->canvas = canvas.Get<engine::Canvas>();
    background->canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    background->canvasScaler = canvas.Get<engine::CanvasScaler>();
    engine::ui::Node image(canvas, "BG");
    image.Stretch().Image({}, GameScene::kBackgroundTint);
    image.image()->set_raycastTarget(false);
    background->img = image.image();
    engine::ui::Node mini(canvas, "BG_MiniGame");
    mini.Stretch().Image({}, GameScene::kBackgroundTint);
    mini.image()->set_raycastTarget(false);
    mini.go()->SetActive(false);
    background->img_Mini = mini.image();
    background->spr = engine::Sprite("bg_board_grey", engine::SpriteSize{GameScene::kBackgroundTile, GameScene::kBackgroundTile});
    background->sprite_BG_Varnet = engine::Sprite("bg_map_stage_cyan");
    background->sprite_BG_MiniGame1 = engine::Sprite("bg_mini_game_purple");

    // The board's map, which the flip board drops away and brings back.
    engine::GameObject* map = engine::GameObject::Create("Map", root);
    map->transform()->set_localPosition(glm::vec3(0.0f, GameScene::kGroundHeight, 0.0f));
    engine::SpriteRenderer* world = FlatSprite(map->transform(), "BackgroundSprite", "", GameScene::kBackgroundWorldSize,
                                               -GameScene::kBackgroundDepth,
                                               GameScene::kBackgroundPanelTint, 0);
    world->sortingLayerName = GameScene::kBackgroundLayer;
    background->spriteRenderer = world;
    return background;
}

// The resource sprite table (icons of gold, tickets, boosters, packs ...):
// a data asset read once and kept for the whole run, as the game manager
// and the screens that ask it for icons outlive any one scene.
DB_SpriteResourceSO* ResourceSpriteTable() {
    static std::shared_ptr<DB_SpriteResourceSO> table;
    if (!table) table = DB_SpriteResourceSO::Load(kResourceSpriteTable);
    return table.get();
}

// How a map-stage piece falls away: it speeds up as it falls off the bottom
// of the screen, turning a little about the board's up axis, and leaves a
// burst of fire (an orange disc) where it crosses the bottom edge.
std::shared_ptr<const Vornic::VisualSpriteID> PieceFall() {
    auto fall = std::make_shared<Vornic::VisualSpriteID>();
    fall->curveMove = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
    fall->durationMove = 1.2f;
    fall->curveRotation = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    fall->durationRotation = 1.2f;
    fall->rotation = glm::vec3(0.0f, 0.0f, 40.0f);
    fall->vfxFire = engine::Prefab{"FireVFX", [](engine::Transform* parent) {
                                       return FlatSprite(parent, "FireVFX", "fire_orange_round", 1.5f, 0.0f,
                                                         glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), 10)
                                           ->gameObject();
                                   }};
    return fall;
}

// A level controller's five parts on children of its object: the touch
// input, the board builder, the free-rope detector, the shuffle part with
// the board surface the ropes lie on, and the timer part.
struct ControllerParts {
    Vornic::LevelHandleSelect* input = nullptr;
    Vornic::LevelGenerate* builder = nullptr;
    Vornic::LevelHandleFreeRope* freeRope = nullptr;
    Vornic::LevelHandleShuffle* shuffle = nullptr;
    Vornic::AbsLevelHandleTimer* timer = nullptr;
    engine::PlaneCollider* ground = nullptr;
};

// The classic parts by default; a mode gives its own builder and free-rope detector.
template <class Builder = Vornic::LevelGenerate, class FreeRope = Vornic::LevelHandleFreeRope,
          class Timer = Vornic::LevelHandleTimer>
ControllerParts AddParts(engine::GameObject* level) {
    ControllerParts parts;
    parts.input = engine::GameObject::Create("HandleSelect", level->transform())->AddComponent<Vornic::LevelHandleSelect>();
    parts.input->knotLayer = 1u << GameScene::KnotLayer();
    parts.builder = engine::GameObject::Create("LevelGenerate", level->transform())->AddComponent<Builder>();
    parts.freeRope = engine::GameObject::Create("HandleFreeRope", level->transform())->AddComponent<FreeRope>();
    engine::GameObject* shuffleObject = engine::GameObject::Create("HandleShuffle", level->transform());
    auto* shuffle = shuffleObject->AddComponent<Vornic::LevelHandleShuffle>();
    shuffle->shuffle = shuffleObject->AddComponent<Shuffle>();
    shuffle->shuffle->soundShuffle = engine::AudioClip::Find(GameScene::kShuffleSound);
    // The board surface the ropes lie on: a ground for the rope solver that
    // stays level in the world while the flip board turns the solver, and
    // that the flip board switches off while the ropes are turned over.
    engine::GameObject* ground = engine::GameObject::Create("Ground", level->transform());
    ground->transform()->set_position(glm::vec3(0.0f, GameScene::kGroundHeight, 0.0f));
    auto* groundCollider = ground->AddComponent<engine::PlaneCollider>();
    groundCollider->filter = engine::CollisionFilter::FromBits(Vornic::KnotBase::kModelColliderMask,
                                                               Vornic::KnotBase::kModelColliderCategoryBits);
    shuffle->shuffle->groundCollider = groundCollider;
    parts.ground = groundCollider;
    parts.timer = engine::GameObject::Create("HandleTimer", level->transform())->AddComponent<Timer>();
    parts.shuffle = shuffle;
    return parts;
}

// The tutorial's target marker: a bright ring under the knot to drag.
engine::Prefab CriFXTemplate() {
    return engine::Prefab{UITutorial::kPathCriFX, [](engine::Transform* parent) {
                              engine::GameObject* root = engine::GameObject::Create("CriFX", parent);
                              FlatSprite(root->transform(), "Ring", "marker_ring_yellow", 1.6f, 0.04f,
                                         glm::vec4(1.0f, 0.9f, 0.3f, 0.9f), 5);
                              return root;
                          }};
}

// The join popups of the golden event's two kinds, the first before the
// second; each is offered once per occurrence.
DataShowEvent GameShowEvent() {
    DataShowEvent show;
    show.data = {{EEventConfig::Event_Golden, 0, 0}, {EEventConfig::Event_Golden_2, 1, 0}};
    return show;
}

// The races' prize groups, first place first: gold, with boosters for the
// first two places.
std::vector<DB_GroupDataResource> RacePrizes(int first, int second, int third) {
    using zentrik::sdk::RES_type;
    return {{{DataResource(RES_type::GOLD, first), DataResource(RES_type::BOOSTER_Scissor, 1),
              DataResource(RES_type::BOOSTER_Hammer, 1)}},
            {{DataResource(RES_type::GOLD, second), DataResource(RES_type::BOOSTER_FreezeTime, 1)}},
            {{DataResource(RES_type::GOLD, third)}}};
}

// The daily challenge's level controller, as the game manager instantiates
// it under itself for a daily level: the daily builder and free-rope rule,
// the classic input, shuffle and timer parts, the rope palette, and the
// scene's board background (whose map the flip board turns).
engine::Prefab DailyChallengeControllerTemplate() {
    return engine::Prefab{GameManager::kPathControllerDailyChallenge, [](engine::Transform* parent) {
                              engine::GameObject* level =
                                  engine::GameObject::Create("LevelControllerDailyChallenge", parent);
                              auto* controller = level->AddComponent<Vornic::LevelControllerDailyChallenge>();
                              controller->RootPosition = level->transform();
                              controller->pinLayer = 1u << GameScene::PinLayer();
                              GameScene::FillRopePalette(*controller);
                              const ControllerParts parts =
                                  AddParts<Vornic::LevelGenerateDailyChallenge, Vornic::FreeRopeHandleDailyChallenge>(level);
                              controller->handleSelect = parts.input;
                              controller->levelGenerate = parts.builder;
                              controller->handleFreeRope = parts.freeRope;
                              controller->handleShuffle = parts.shuffle;
                              if (auto* background = engine::FindObjectOfType<Vornic::BackgroundChanger>()) {
                                  controller->backgroundChanger = background;
                                  if (background->spriteRenderer)
                                      parts.shuffle->shuffle->mapRota = background->spriteRenderer->transform()->parent();
                              }
                              return level;
                          }};
}

// The real-time server's client on the server hub, when the player gave the
// server's address: wss:// only, its endpoint at "/guild".
void PlaceSocketClient(ServerHub& hub) {
    std::string server = OnlineSettings::socketServer;
    if (server.empty()) return;
    while (!server.empty() && server.back() == '/') server.pop_back();
    engine::WebSocketAddress parsed;
    if (!engine::ParseWebSocketAddress(server, parsed) || parsed.path != "/") {
        engine::Log::Warning("SocketHub: the game server's address is not wss://host[:port]; no connection is made");
        return;
    }
    auto* client = hub.gameObject()->AddComponent<SocketHub>();
    client->address = server + SocketHub::kPath;
    hub.SetSocket(client);
}

// The PvP challenge's level controller, as the game manager instantiates it
// under itself for the mode's level: the classic parts, the rope palette and
// the scene's board background.
engine::Prefab PVPChallengeControllerTemplate() {
    return engine::Prefab{GameManager::kPathControllerPvPChallenge, [](engine::Transform* parent) {
                              engine::GameObject* level = engine::GameObject::Create("LevelPVPChallengeController", parent);
                              auto* controller = level->AddComponent<Vornic::LevelPVPChallengeController>();
                              controller->RootPosition = level->transform();
                              controller->pinLayer = 1u << GameScene::PinLayer();
                              GameScene::FillRopePalette(*controller);
                              const ControllerParts parts = AddParts(level);
                              controller->handleSelect = parts.input;
                              controller->levelGenerate = parts.builder;
                              controller->handleFreeRope = parts.freeRope;
                              controller->handleShuffle = parts.shuffle;
                              if (auto* background = engine::FindObjectOfType<Vornic::BackgroundChanger>()) {
                                  controller->backgroundChanger = background;
                                  if (background->spriteRenderer)
                                      parts.shuffle->shuffle->mapRota = background->spriteRenderer->transform()->parent();
                              }
                              return level;
                          }};
}

// The PvP race's level controller, as the game manager instantiates it under
// itself for a match: the classic board parts with the race's timer, the
// opponent part over its two behaviours, the rope palette and the scene's
// board background.
engine::Prefab PvPControllerTemplate() {
    return engine::Prefab{GameManager::kPathControllerPvP, [](engine::Transform* parent) {
                              engine::GameObject* level = engine::GameObject::Create("LevelControllerPvP", parent);
                              auto* controller = level->AddComponent<Vornic::LevelControllerPvP>();
                              controller->RootPosition = level->transform();
                              controller->pinLayer = 1u << GameScene::PinLayer();
                              GameScene::FillRopePalette(*controller);
                              const ControllerParts parts =
                                  AddParts<Vornic::LevelGenerate, Vornic::LevelHandleFreeRope, Vornic::LevelHandleTimerPvP>(level);
                              controller->handleSelect = parts.input;
                              controller->levelGenerate = parts.builder;
                              controller->handleFreeRope = parts.freeRope;
                              controller->handleShuffle = parts.shuffle;
                              controller->handleTimer = parts.timer;
                              engine::GameObject* opponent = engine::GameObject::Create("OpponentPvP", level->transform());
                              auto* behaviour = opponent->AddComponent<Vornic::HandleOpponentPvPBehavior>();
                              behaviour->bots = {
                                  engine::GameObject::Create("BotPvPPlayNormal", opponent->transform())
                                      ->AddComponent<Vornic::BotPvPPlayNormal>(),
                                  engine::GameObject::Create("BotPvPPlayChase", opponent->transform())
                                      ->AddComponent<Vornic::BotPvPPlayChase>(),
                                  // The draw skips a list's last entry: this one keeps both kinds above in play.
                                  engine::GameObject::Create("BotPvPPlayNormalSpare", opponent->transform())
                                      ->AddComponent<Vornic::BotPvPPlayNormal>(),
                              };
                              behaviour->typeBotOnPredictPlayerLose = {EBotPlay::Normal, EBotPlay::Chase};
                              behaviour->typeBotOnPredictPlayerWin = {EBotPlay::Normal};
                              controller->opponentPvP = behaviour;
                              if (auto* background = engine::FindObjectOfType<Vornic::BackgroundChanger>()) {
                                  controller->backgroundChanger = background;
                                  if (background->spriteRenderer)
                                      parts.shuffle->shuffle->mapRota = background->spriteRenderer->transform()->parent();
                              }
                              return level;
                          }};
}

} // namespace

void GameScene::FillRopePalette(Vornic::AbsLevelController& controller) {
    controller.colorRopeContainer.listColors = RopePalette();
}

std::vector<glm::vec4> GameScene::RopePalette() {
    return {
        {0.93f, 0.30f, 0.30f, 1.0f}, {0.25f, 0.55f, 0.95f, 1.0f}, {0.30f, 0.78f, 0.40f, 1.0f},
        {0.98f, 0.80f, 0.20f, 1.0f}, {0.65f, 0.40f, 0.85f, 1.0f}, {0.98f, 0.55f, 0.20f, 1.0f},
        {0.20f, 0.80f, 0.80f, 1.0f}, {0.95f, 0.45f, 0.70f, 1.0f}, {0.55f, 0.35f, 0.20f, 1.0f},
        {0.60f, 0.85f, 0.25f, 1.0f}, {0.35f, 0.35f, 0.75f, 1.0f}, {0.85f, 0.85f, 0.85f, 1.0f},
    };
}

GameScene::Board GameScene::BuildBoard(bool initializeController, Options options) {
    Board board;
    board.root = engine::GameObject::Create("GameScene");
    engine::Transform* root = board.root->transform();

    engine::GameObject* pools = engine::GameObject::Create("PoolManager", root);
    board.pools = pools->AddComponent<Vornic::PoolManager>();
    auto* holes = engine::GameObject::Create("PoolPinPoint", pools->transform())->AddComponent<Vornic::PoolPinPoint>();
    holes->maxPoolSize = 200;
    holes->prefab = HoleTemplate();
    board.pools->poolPinPoint = holes;

    engine::GameObject* dataObject = engine::GameObject::Create("DataManager", root);
    // The server-facing player record lives on a child the data manager finds when it wakes.
    engine::GameObject::Create("DataUserManager", dataObject->transform())->AddComponent<master::DataUserManager>();
    board.data = dataObject->AddComponent<DataManager>();
    board.data->pinObjectContainer = Vornic::ItemObjectContainerSO::Load("Items/PinContainer");
    board.data->ropeMaterialContainer = Vornic::ItemObjectContainerSO::Load("Items/RopeContainer");
    board.data->backGroundContainer = Vornic::ItemObjectContainerSO::Load("Items/BackGroundContainer");
    board.data->avatarContainer = Vornic::ItemObjectContainerSO::Load("Items/AvatarContainer");
    // Every item definition in one table, which the item look-ups read.
    board.data->itemObjectContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
    for (const auto& part : {board.data->pinObjectContainer, board.data->ropeMaterialContainer,
                             board.data->backGroundContainer, board.data->avatarContainer,
                             Vornic::ItemObjectContainerSO::Load("Items/BoosterContainer"),
                             Vornic::ItemObjectContainerSO::Load("Items/CardPackContainer")})
        if (part) board.data->itemObjectContainer->container.insert(board.data->itemObjectContainer->container.end(),
                                                                    part->container.begin(), part->container.end());
    // The card album; packs it cannot open are refused here, before any is drawn.
    board.data->collectionItemContainer = CollectionItemContainerSO::Load(CollectionItemContainerSO::kResource);
    if (board.data->collectionItemContainer)
        board.data->collectionItemContainer->RefuseUnopenablePacks(*board.data->itemObjectContainer);
    board.data->PinLock = PinKnotModel("PinLock", Vornic::KnotModels::Look::Lock);
    board.data->PinBomb = engine::AssetReference(std::string(Vornic::BoardTemplates::kPinBomb));
    board.data->PinFreeze = engine::AssetReference(std::string(Vornic::BoardTemplates::kPinFreeze));
    board.data->RopeFreeze = engine::AssetReference(std::string(Vornic::BoardTemplates::kRopeFreeze));
    if (board.data->pinObjectContainer) {
        for (const auto& item : board.data->pinObjectContainer->container)
            if (auto pin = std::dynamic_pointer_cast<Vornic::ItemPinObjectSO>(item)) {
                engine::Prefab model = PinKnotModel("Pin_" + std::to_string(pin->ID), Vornic::KnotModels::Look::Pin,
                                                 Vornic::KnotModels::PinRimColor(pin->ID));
                pin->model = pin->ID == GameScene::kSpecialPinId ? SpecialPinAnimator::WithIdle(std::move(model))
                                                                 : std::move(model);
            }
    } else {
        engine::Log::Error("GameScene: no pin catalogue; knots have no model");
    }
    if (board.data->ropeMaterialContainer) Vornic::BoardTemplates::RegisterRopeMaterials(board.data->ropeMaterialContainer);
    Vornic::BoardTemplates::Register();
    Vornic::MapStageTemplates::Register();
    if (!engine::Prefabs::Find(GameManager::kPathControllerDailyChallenge))
        engine::Prefabs::Register(DailyChallengeControllerTemplate());
    if (!engine::Prefabs::Find(GameManager::kPathControllerPvPChallenge))
        engine::Prefabs::Register(PVPChallengeControllerTemplate());
    if (!engine::Prefabs::Find(GameManager::kPathControllerPvP)) engine::Prefabs::Register(PvPControllerTemplate());

    engine::GameObject* cameraObject = engine::GameObject::Create("CameraManager", root);
    board.cameras = cameraObject->AddComponent<Vornic::CameraManager>();
    engine::GameObject* mainCamera = engine::GameObject::Create("Main Camera", cameraObject->transform());
    mainCamera->set_tag("MainCamera");
    mainCamera->transform()->set_position(glm::vec3(0.0f, kCameraHeight, 0.0f));
    mainCamera->transform()->set_eulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    board.camera = mainCamera->AddComponent<engine::Camera>();
    // The board camera can be fitted to the safe area; it keeps the whole
    // screen unless asked.
    mainCamera->AddComponent<CameraPropertyOverrider>();
    board.cameras->mainCamera = board.camera;
    // The effect camera rides on the board camera and draws the effect layer
    // over the screens while an effect has it on.
    board.camera->cullingMask = ~(1u << Vornic::CameraManager::kActionLayer);
    engine::GameObject* actionCamera = engine::GameObject::Create("Action Camera", mainCamera->transform());
    auto* action = actionCamera->AddComponent<engine::Camera>();
    action->cullingMask = 1u << Vornic::CameraManager::kActionLayer;
    action->drawsOverCanvas = true;
    actionCamera->SetActive(false);
    board.cameras->actionCamera = action;

    engine::GameObject* level = engine::GameObject::Create("ClassicLevelController", root);
    board.controller = level->AddComponent<Vornic::LevelController>();
    board.controller->RootPosition = level->transform();
    board.controller->pinLayer = 1u << PinLayer();
    FillRopePalette(*board.controller);
    board.controller->_rollingDoorMechanicManager = level->AddComponent<RollingDoorMechanicManager>();
    auto* limits = engine::GameObject::Create("LimitMovePinManager", root)->AddComponent<LimitMovePinManager>();
    limits->levelController = board.controller;
    limits->showDebugLog = false;
    auto* grass = engine::GameObject::Create("GrassPinManager", root)->AddComponent<GrassPinManager>();
    grass->levelController = board.controller;
    grass->grassPrefab = Vornic::KnotModels::GrassTile("Grass");
    grass->close_vfx = Vornic::KnotModels::GrassClear("GrassClearVfx");
    grass->layerMask = engine::LayerMask(board.controller->pinLayer);

    const ControllerParts parts = AddParts(level);
    board.input = parts.input;
    board.builder = parts.builder;
    board.freeRope = parts.freeRope;
    board.ground = parts.ground;
    board.controller->handleSelect = parts.input;
    board.controller->levelGenerate = parts.builder;
    board.controller->handleFreeRope = parts.freeRope;
    board.controller->handleShuffle = parts.shuffle;
    board.background = BuildBackground(root);
    board.controller->backgroundChanger = board.background;
    engine::Transform* map = board.background->spriteRenderer->transform()->parent();
    parts.shuffle->shuffle->mapRota = map;
    board.scissors = Vornic::Scissors::Build(root);
    if (options.stageController) {
        engine::GameObject* stageObject = engine::GameObject::Create("StageLevelController", root);
        auto* stage = stageObject->AddComponent<Vornic::LevelStageController>();
        stage->pinLayer = board.controller->pinLayer;
        FillRopePalette(*stage);
        const ControllerParts own = AddParts(stageObject);
        stage->handleSelect = own.input;
        stage->levelGenerate = own.builder;
        stage->handleFreeRope = own.freeRope;
        stage->handleShuffle = own.shuffle;
        own.shuffle->shuffle->mapRota = map;
        stage->backgroundChanger = board.background;
        board.stage = stage;
        board.stageInput = own.input;
        level->SetActive(false);
        if (initializeController) stage->Initialize();
        return board;
    }
    if (initializeController) board.controller->Initialize();
    return board;
}

GameScene::Game GameScene::BuildGame(Options options) {
    // Every button of the game's screens presses and clicks alike.
    PressFeel::OnEveryButton();
    Game game;
    engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
    game.board = BuildBoard(false, options);
    // Hearts read the balance at start-up, so they come after the data manager.
    engine::GameObject::Create("HeartManager")->AddComponent<HeartManager>();
    // The win-streak bonus time follows the level events from the start.
    engine::GameObject::Create("StreakTimeManager")->AddComponent<StreakTimeManager>();
    // The journey counts classic wins from the start; its track and
    // background table are the game's built-in data.
    auto* journey = engine::GameObject::Create("JourneyManager")->AddComponent<EventJourney::JourneyManager>();
    journey->_dataRewardJourneySO = EventJourney::JourneyManager::LoadTrack(EventJourney::JourneyManager::kTrackResource);
    journey->_dataBGJourneySO = EventJourney::DataBGJourneySO::Load(EventJourney::JourneyManager::kBackgroundResource);
    // The seasonal switches the seasonal packs, races and battle pass ask.
    engine::GameObject::Create("SpecialEventManager")->AddComponent<Vornic::SpecialEventManager>();
    // The local event schedule: generated at game start from the built-in
    // groups of templates, closed with their records when they expire.
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>()->allDbEventLocal =
        EventManager::LoadGroups(EventManager::kLocalEventsResource);
    // The online services: the server hub and the hub of the server
    // requests, which sends the start-up ranking update once the player's
    // record is loaded.
    auto* serverHub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    PlaceSocketClient(*serverHub);
    engine::GameObject::Create("APIHub")->AddComponent<APIHub>();
    // The addressable assets: where the remote catalogue lies (the asset
    // server), the events' kept popups, and the remote level bundles that
    // level-order rows name, downloaded once and loaded one label at a time.
    engine::GameObject::Create("AddressableManager")->AddComponent<AddressableManager>();
    engine::GameObject::Create("LevelRemoteManager")->AddComponent<LevelRemoteManager>();
    // The player's A/B-test groups: asked at start-up and when the install's
    // attribution changes.
    engine::GameObject* abTest = engine::GameObject::Create("ServerRemoteConfig");
    abTest->AddComponent<zentrik::sdk::ServerRemoteConfig>();
    abTest->AddComponent<zentrik::sdk::ServerRemoteConfigController>();
    // The player's profile sits under the social manager, which hands the
    // server's profile records to the synchronising components below it and
    // fetches the player's picture again shortly after start-up.
    engine::GameObject* social = engine::GameObject::Create("SocialManager");
    // Its look tables are set before it wakes and repairs the profile.
    engine::GameObject* profileObject = engine::GameObject::Create("UserDataManager", social->transform());
    profileObject->SetActive(false);
    profileObject->AddComponent<UserDataManager>()->UseBuiltInTables(game.board.data->avatarContainer.get());
    profileObject->SetActive(true);
    social->AddComponent<master::SocialManager>();
    engine::GameObject::Create("SocialHelper")->AddComponent<zentrik::sdk::SocialHelper>();

    // The level screens the classic controller and the win screen ask, with
    // the templates of the win screen and the revive popups.
    static LevelScreens levelScreens;
    Vornic::ILevelScreens::Install(&levelScreens);
    UIWinScreen::RegisterTemplate();
    UIBattlePass::RegisterTemplate();
    PopupJoinBattlePass::RegisterTemplate();
    UIUnlockBattlePass::RegisterTemplate();
    UIBattlePassLoseKeys::RegisterTemplate();
    UILoseScreen::RegisterTemplate();
    UIRevivePopup::RegisterTemplates();
    // The settings popup and the warnings of leaving or restarting a level.
    PopUpSetting::RegisterTemplate();
    UIQuitGamePopup::RegisterTemplate();
    UIWarningHeartExitsLevel::RegisterTemplate();
    UIWarningOnExitsLevel::RegisterTemplate();
    UIBonusTimePopup::RegisterTemplate();
    UIBonusTimeFree::RegisterTemplate();
    PopupBreakAds::RegisterTemplate();
    PopupTransitionOnStartGame::RegisterTemplate();
    UIBuyBoosterPopup::RegisterTemplate();
    UIUnlockSlotPopup::RegisterTemplate();
    UIUnlockBoosterPopup::RegisterTemplate();
    UIGiftBoosterPopup::RegisterTemplate();
    UITutorialBoosterPopup::RegisterTemplate();
    RegisterRewardPopups();
    for (engine::Prefab prefab : {UIProfilePopup::Template(), PopUpNewItem::Template(), UIKeepItemPopup::Template(),
                                  PopupUnlockNewItem::Template(), CriFXTemplate()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
    RegisterPackPopups();
    RegisterShopPopups();
    EventGoldenTutPopup::RegisterTemplate();
    EventGoldenPopup::RegisterTemplate();
    for (engine::Prefab prefab : {UIStartLevelChallenge::Template(), UINotificationLevelChallenge::Template(),
                                  UIReceiveGiftLevelChallenge::Template(), UIExitsLevelChallenge::Template()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
    // The card collection's popups and its help.
    for (engine::Prefab prefab : {PopupCollectionTopic::Template(), PopupOpenCard::Template(),
                                  PopupClaimTopic::Template(), PopupCardStar::Template(),
                                  PopupInforCollection::Template()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
    if (!engine::Prefabs::Find(EventJourney::PopUpNewBackgroundJourney::Template().name))
        engine::Prefabs::Register(EventJourney::PopUpNewBackgroundJourney::Template());
    UIBuildingKeepPlaying::RegisterTemplate();
    // The race popups and the round race's season visuals.
    std::vector<engine::Prefab> races = Vornic::PopupEventRaceController2::VisualTemplates();
    races.push_back(PopupEventRaceController::Template());
    races.push_back(Vornic::PopupEventRaceController2::Template());
    for (engine::Prefab& prefab : races)
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
    // The daily challenge's calendar, finish screen and introductions.
    for (engine::Prefab prefab : {UIDailyChallengePopup::Template(), UIDailyChallengeFinishScreen::Template(),
                                  UIDailyChallengeUnlock::Template(), UIDailyChallengeTutorial::Template()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));

    // The PvP challenge's views and popups.
    RegisterPVPChallengePopups();
    // The PvP race's matching popup, screen and end popup.
    for (engine::Prefab prefab : {UIPvPMatching::Template(), UIPvPIngameScreen::Template(), UIPvPEndLevel::Template()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));

    engine::Prefabs::Register(MainScreenUI::Template());
    if (!engine::Prefabs::Find(UIIngameScreen::Template().name)) engine::Prefabs::Register(UIIngameScreen::Template());
    engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {kCanvasWidth, kCanvasHeight});
    // The root canvas announces every change of the screen's size and
    // re-fits itself and the banner; screens and popups end below the notch.
    canvas.go()->AddComponent<ScreenResizeHandler>();
    canvas.go()->AddComponent<SafeAreaFolding>();
    engine::ui::Node screens(canvas, "ScreenHolder");
    screens.Stretch();
    screens.go()->AddComponent<CanvasPropertyOverrider>()->isSafeCanvas = true;
    engine::ui::Node popups(canvas, "PopupHolder");
    popups.Stretch();
    popups.go()->AddComponent<CanvasPropertyOverrider>()->isSafeCanvas = true;
    engine::ui::Node blocker(canvas, "Blocker");
    blocker.Stretch().Image();
    blocker.go()->SetActive(false);
    BuildRewardReceived(canvas);
    game.rewardHub = BuildRewardHub(canvas);
    game.ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    game.ui->screenHolder = screens.rect();
    game.ui->popupHolder = popups.rect();
    game.ui->blockerUI = blocker.go();
    // The tutorial layer above the screens, the popups and the blocker: the
    // hand, the guide mask, the iris overlay and the time panel.
    game.ui->UITutorial = UITutorial::Build(canvas.go()->transform());
    // The toast line above the screens and popups (the no-ad notice among its texts).
    game.ui->notifyPanel = NotifyPanel::Build(canvas.go()->transform());
    // The one tooltip, above the popups whose hints open it.
    GameTooltip::Build(canvas.go()->transform());
    // The loading cover between the menu and a level, above everything else.
    game.ui->transitionUI = Vornic::TransitionUI::Build(canvas.go()->transform());
    game.ui->canvas = canvas.Get<engine::Canvas>();
    game.ui->ScreenRefs = {{"MainScreenUI", engine::AssetReference(MainScreenUI::Template().name), true},
                           {"UIIngameScreen", engine::AssetReference(UIIngameScreen::Template().name), true},
                           {"UIWinScreen", engine::AssetReference("UIWinScreen"), true},
                           {"UILoseScreen", engine::AssetReference("UILoseScreen"), true},
                           {"UIDailyChallengeFinishScreen", engine::AssetReference("UIDailyChallengeFinishScreen"), true},
                           {"UIPvPIngameScreen", engine::AssetReference("UIPvPIngameScreen"), true}};
    for (const char* name : {"UIRevivePopup", "UIRevivePopupByBomb", "UIRevivePopupByGrass", "UIReceiveGift",
                             "PopupReceiveGift", "PopupOpenChest", "UIProfilePopup", "PopUpNewItem", "UIKeepItemPopup", "UIBuyBoosterPopup", "UIUnlockSlotPopup", "GoldMiniShop",
                             "TicketMiniShop", "PopupRefillHeart", "UIBonusTimeStreakPopup", "EventGoldenTutPopup", "EventGoldenPopup",
                             "UIUnlockBoosterPopup", "UIGiftBoosterPopup", "PopUpSetting", "UIQuitGamePopup",
                             "UIWarningHeartExitsLevel", "UIWarningOnExitsLevel", "UITutorialBoosterPopup",
                             "UIBonusTimePopup", "UIBonusTimeFree", "PopupBreakAds", "PopupTransitionOnStartGame",
                             "PopupUnlockNewItem", "UIStartLevelChallenge", "UINotificationLevelChallenge",
                             "UIReceiveGiftLevelChallenge", "UIExitsLevelChallenge", "PopUpNewBackgroundJourney",
                             "UIBuildingKeepPlaying",
                             "PopupEventRaceController", "PopupEventRaceController2",
                             "PopupCollectionTopic", "PopupOpenCard", "PopupClaimTopic", "PopupCardStar",
                             "PopupInforCollection",
                             "UIBattlePass", "PopupJoinBattlePass", "UIUnlockBattlePass",
                             "UIBattlePassLoseKeys",
                             "UIDailyChallengePopup", "UIDailyChallengeUnlock", "UIDailyChallengeTutorial",
                             "UIPvPMatching", "UIPvPEndLevel"})
        game.ui->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
    // Home building: its manager with the chapter spawner, its screen and popups.
    BuildingSpawner::PlaceInScene();
    for (const char* name : BuildingSpawner::PopupNames())
        game.ui->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
    for (const char* name : PVPChallengePopupNames()) game.ui->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
    if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // The timed events' hub over the events it drives, which live beneath it:
    // set up as the scene editor leaves them before either wakes, so the hub
    // collects the golden event's manager.
    engine::Prefab events{"EventController", [](engine::Transform* parent) {
                              engine::GameObject* root = engine::GameObject::Create("EventController", parent);
                              engine::GameObject* golden = engine::GameObject::Create("EventGoldenManager", root->transform());
                              auto* goldenManager = golden->AddComponent<EventGoldenManager>();
                              goldenManager->SetUpDefaults();
                              // Its popups are kept between levels under this label (its art ships
                              // with the game).
                              goldenManager->assetLabelReference = GameScene::kGoldenAssetLabel;
                              root->AddComponent<EventController>()->dataShowEvent = GameShowEvent();
                              return root;
                          }};
    game.events = engine::Instantiate<EventController>(events);

    // The UI manager fits every canvas of this scene to the screen's shape.
    engine::Scene* uiScene = game.ui->canvas->gameObject()->scene();
    for (engine::CanvasScaler* scaler : engine::FindObjectsOfType<engine::CanvasScaler>(true))
        if (scaler->gameObject()->scene() == uiScene) game.ui->canvasScaler.emplace_back(scaler);

    // Built as the scene editor leaves it: the references are set before
    // the game manager wakes, so it starts the game.
    Board& board = game.board;
    UIManager* ui = game.ui;
    engine::Prefab scene{"GameManagerScene", [&board, ui](engine::Transform* parent) {
                             engine::GameObject* root = engine::GameObject::Create("GameManager", parent);
                             auto* manager = root->AddComponent<GameManager>();
                             manager->classicLevelController =
                                 board.stage ? static_cast<Vornic::AbsLevelController*>(board.stage) : board.controller;
                             manager->UIManager = ui;
                             manager->dataManager = board.data;
                             manager->visualSpriteID = PieceFall();
                             manager->SpriteResourceSO = ResourceSpriteTable();
                             if (board.scissors) manager->scissos = board.scissors->gameObject();
                             // The feature managers under the game manager.
                             engine::GameObject::Create("UserManager", root->transform())->AddComponent<UserManager>();
                             engine::GameObject::Create("PvPManager", root->transform())->AddComponent<PvPManager>();
                             engine::GameObject::Create("RankingManager", root->transform())->AddComponent<RankingManager>();
                             auto* race = engine::GameObject::Create("EventRaceManager", root->transform())
                                              ->AddComponent<EventRaceManager>();
                             race->giftRank = RacePrizes(500, 300, 150);
                             auto* rounds = engine::GameObject::Create("EventRaceManager2", root->transform())
                                                ->AddComponent<EventRaceManager2>();
                             rounds->giftRank1 = RacePrizes(200, 120, 80);
                             rounds->giftRank2 = RacePrizes(300, 200, 120);
                             rounds->giftRank3 = RacePrizes(500, 300, 200);
                             engine::GameObject::Create("BattlePassManager", root->transform())
                                 ->AddComponent<BattlePassManager>();
                             engine::GameObject::Create("IAPManager", root->transform())->AddComponent<IAPManager>()
                                 ->holdPopupPack = ui->popupHolder;
                             // The PvP challenge's manager and its planner of notices and offers.
                             auto* pvpChallenge = engine::GameObject::Create("ModePVPChallengeManager", root->transform())
                                                      ->AddComponent<ModePVPChallengeManager>();
                             pvpChallenge->notifyManager =
                                 engine::GameObject::Create("NotifyPVPChallengeManager", root->transform())
                                     ->AddComponent<NotifyPVPChallengeManager>();
                             pvpChallenge->notifyManager->modePVPChallengeManager = pvpChallenge;
                             engine::GameObject::Create("DailyChallengeManager", root->transform())
                                 ->AddComponent<DailyChallengeManager>()
                                 ->mileStones = DailyChallengeManager::GameMileStones();
                             return root;
                         }};
    game.game = engine::Instantiate<GameManager>(scene);
    return game;
}
