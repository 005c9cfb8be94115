/*
 * Builds a level's board in stages spread over several frames: holes first, then locks, grass and
 * move limits, columns and clamps, the camera view, ropes and finally keys. GenerateLevel starts
 * the coroutine that runs these stages, generateMap picks the hole layout and SpawnRopeAsync
 * creates the ropes. The order matters because later entries refer to earlier results: locks name
 * holes by index and keys name ropes. The controller may go away during a wait, so it is fetched
 * again before further use. Clear and Dispose go through the layout that generateMap remembered.
 */
#include "board/building/LevelGenerate.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/building/CameraManager.h"
#include "board/building/LevelLimits.h"
#include "board/building/PinPoint.h"
#include "board/building/PoolManager.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemRopeObjectSO.h"
#include "core/ItemType.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "flow/GameManager.h"
#include "mechanics/board_mechanics/ClampObject.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "mechanics/board_mechanics/KeyObject.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "ui/UIExtention.h"

namespace Vornic {

namespace {

using engine::AddressablesHandle;
using engine::AsyncOperationStatus;

// With a size of 3, indices 0 to 2 pass while -1 and 3 fail; with a size of 0 nothing passes. The
// sign is tested before the cast, since a negative value would turn into a huge unsigned one.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

bool Succeeded(const AddressablesHandle& handle) { return handle.Status() == AsyncOperationStatus::Succeeded; }

// Accepts handles whose load was never started, so the exit paths can pass all their handles
// without tracking which references named something.
void ReleaseIfValid(const AddressablesHandle& handle) {
    if (handle.IsValid()) engine::Addressables::Release(handle);
}

// Starts loading the template a reference names; no load for a reference
// that names nothing (that kind has no template).
AddressablesHandle LoadTemplate(const engine::AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) return {};
    return engine::Addressables::LoadAssetAsync<engine::Prefab>(reference);
}

// The template a finished load gave, or null.
const engine::Prefab* TemplateOf(const AddressablesHandle& handle) {
    // A finished load may still have failed, so the status decides whether the asset is read.
    // Callers treat null as "no template" and skip or fall back.
    return Succeeded(handle) ? handle.Asset<engine::Prefab>() : nullptr;
}

// Drops every pin-group entry of a rope that names no pin of that rope.
void CheckPinGroups(DB_Level& level) {
    for (int r = 0; r < level.ropesdata_size(); ++r) {
        DB_Rope* rope = level.mutable_ropesdata(r);
        const std::size_t pins = static_cast<std::size_t>(rope->pinsdata_size());
        for (int g = 0; g < rope->grouppindata_size(); ++g) {
            auto* data = rope->mutable_grouppindata(g)->mutable_data();
            // remove_if moves the kept indices to the front in their old order. For a rope of 4
            // pins, the group 0, 7, 3 becomes 0, 3 with one warning for 7.
            const auto bad = std::remove_if(data->begin(), data->end(), [&](int index) {
                if (InRange(index, pins)) return false;
                engine::Log::Warning(engine::Format(
                    "LevelGenerate: pin group {0} of rope {1} names pin {2} of {3}; skipped", g, r, index, pins));
                return true;
            });
            // The distance to bad is the number of kept entries, 2 in the case above; cutting
            // there removes the leftovers behind them. A group with only bad entries stays in the
            // rope as an empty group.
            data->Truncate(static_cast<int>(bad - data->begin()));
        }
    }
}

} // namespace

// Has to run before a level is generated: without the controller the build stops with an error,
// and without the factory generateMap has no layouts to ask.
void LevelGenerate::Initialized(AbsLevelController* controller) {
    levelController = controller;
    fac_generateMap = std::make_unique<FactoryGenerateMap>();
    BoardTemplates::Register();
    BoardTemplates::RegisterRopeMaterials(DataManager::Instance()->ropeMaterialContainer);
}

void LevelGenerate::GenerateLevel(const DB_Level& levelData, std::function<void()> onDone) {
    // The rope skins may have been read since the controller initialised.
    BoardTemplates::RegisterRopeMaterials(DataManager::Instance()->ropeMaterialContainer);
    // The coroutine takes the level by value, so the caller's message may change or go away once
    // this returns, while the build is still waiting on loads.
    StartCoroutine(GenerateLevel2Async(levelData, std::move(onDone), engine::CancellationToken()));
}

void LevelGenerate::GenerateMap(const DB_Level& levelData, const engine::Prefab* pinPoint, int& width, int& height) {
    generateMap(levelData, pinPoint, width, height);
}

// Asks the layouts in the dictionary's order and stops at the first that serves the map id. The
// sizes are zeroed first, so they read 0 by 0 when there is no controller or no layout fits.
void LevelGenerate::generateMap(const DB_Level& levelData, const engine::Prefab* pinPoint, int& width, int& height) {
    width = 0;
    height = 0;
    AbsLevelController* controller = levelController.get();
    if (!controller || !fac_generateMap) return;
    // The layouts take the hole template by reference, so a null pointer is replaced by this empty
    // prefab, which is static and therefore valid for as long as a layout might refer to it.
    static const engine::Prefab kNoTemplate;
    for (auto& [name, generator] : fac_generateMap->DictionaryGenerateMap()) {
        if (!generator || !generator->CanGenerate(levelData.mapid())) continue;
        // Remembered because Clear and Dispose must reach the layout that built the board, not
        // just any layout of the factory.
        iGenerateMap = generator.get();
        controller->listPoint = generator->GenerateMap(levelData, pinPoint ? *pinPoint : kNoTemplate,
                                                       controller->PointHolder(), width, height);
        return;
    }
    engine::Log::Warning(engine::Format(
        "LevelGenerate: no hole layout serves map id {0}; the hole list stays as it was", levelData.mapid()));
}

// Waits until the loads have ended or the token is cancelled. A true result says only that the
// wait was not cancelled: a failed load also ends it, so callers still check each handle before
// using its asset. The handles are not released here.
engine::Task<bool> LevelGenerate::WaitLoads(std::vector<AddressablesHandle> handles, engine::CancellationToken token) {
    // The lambda refers to the parameters, which were taken by value and live in the coroutine's
    // frame, so the references hold across the suspension. Handles without a load count as
    // finished, and an empty list is finished at once.
    auto finished = [&handles, &token] {
        if (token.IsCancellationRequested()) return true;
        return std::all_of(handles.begin(), handles.end(),
                           [](const AddressablesHandle& h) { return !h.IsValid() || h.IsDone(); });
    };
    // When everything is already loaded, the wait is skipped and costs no frame.
    if (!finished()) {
        engine::WaitUntil wait(finished);
        co_await wait;
    }
    co_return !token.IsCancellationRequested();
}

// Runs the whole build on its own copy of the level, which it may alter. onDone is called after a
// full build, and also when there is no controller, the level is refused or no rope material
// loads. It is not called when the build is cancelled or the controller goes away during a wait.
engine::Routine LevelGenerate::GenerateLevel2Async(DB_Level levelData, std::function<void()> onDone,
                                                   engine::CancellationToken token) {
    auto done = [&onDone] {
        // The exchange empties onDone before the call, so the callback runs at most once, and an
        // empty callback is simply passed over.
        if (auto call = std::exchange(onDone, nullptr)) call();
    };
    AbsLevelController* controller = levelController.get();
    if (!controller) {
        engine::Log::Error("LevelGenerate: no level controller to build the board for");
        done();
        co_return;
    }
    // Tested before any hole is laid out, so a refused level leaves the controller's hole list
    // untouched.
    if (const std::optional<std::string> refusal = LevelLimits::Apply(levelData)) {
        engine::Log::Error("LevelGenerate: the level is refused (" + *refusal + "); no board is built");
        done();
        co_return;
    }
    CheckPinGroups(levelData);

    // The property block, the holes.
    if (!MaterialBlock) MaterialBlock = std::make_unique<engine::MaterialPropertyBlock>();
    int width = 0;
    int height = 0;
    // No hole template is passed, as the layouts take their holes from the pool. The width and
    // height set here are used again after the waits, for the camera and the play area.
    generateMap(levelData, nullptr, width, height);
    OnHolesLaidOut(levelData);
    // Raised once the hole list is filled but before holes are locked or hidden, so listeners see
    // the layout as it was generated.
    OnGenerateMapDone.Raise();

    // Locked and hidden holes.
    const std::vector<engine::Ref<PinPoint>>& holes = controller->listPoint;
    // Turns an index of the level file into a hole. It gives null, with a warning naming the list
    // and entry, both for an index outside the list and for a hole that no longer exists. It is
    // used only before the first wait, while the reference to the hole list is sure to hold.
    auto holeAt = [&holes](const char* list, int entry, int index) -> PinPoint* {
        PinPoint* hole = InRange(index, holes.size()) ? holes[static_cast<std::size_t>(index)].get() : nullptr;
        if (!hole)
            engine::Log::Warning(engine::Format("LevelGenerate: {0} entry {1} names hole {2} of {3}; skipped", list,
                                                entry, index, holes.size()));
        return hole;
    };
    for (int e = 0; e < levelData.indexlockdata_size(); ++e)
        if (PinPoint* hole = holeAt("IndexLockData", e, levelData.indexlockdata(e))) hole->SetLock(true, false);
    for (int e = 0; e < levelData.indexremovedata_size(); ++e)
        if (PinPoint* hole = holeAt("IndexRemoveData", e, levelData.indexremovedata(e)))
            hole->gameObject()->SetActive(false);

    // Grass seeds and limit-move regions to their managers.
    if (levelData.has_grassdata()) {
        // Grass is copied index by index so that the manager receives only indices that name a
        // hole. With 10 holes, the seeds 2, 12, 5 arrive as 2, 5. A level without grass data
        // leaves the manager's message as it is.
        DB_Grass grass;
        for (int e = 0; e < levelData.grassdata().listpostionindex_size(); ++e) {
            const int index = levelData.grassdata().listpostionindex(e);
            if (holeAt("GrassData", e, index)) grass.add_listpostionindex(index);
        }
        *GrassPinManager::Instance()->db_level.mutable_grassdata() = std::move(grass);
    }
    if (levelData.has_limitmovedata())
        LimitMovePinManager::Instance()->SetListPinPointsMove(levelData.limitmovedata(), controller->listPoint);

    // The bomb, ice and sleeve templates, kept on the data manager.
    DataManager* data = DataManager::Instance();
    // A handle kept from an earlier level is used again, so the template is loaded once and not
    // once per level.
    auto reuseOrLoad = [](const AddressablesHandle& kept, const engine::AssetReference& reference) {
        return kept.IsValid() ? kept : LoadTemplate(reference);
    };
    AddressablesHandle pinBomb = reuseOrLoad(data->HandlePinBomb, data->PinBomb);
    AddressablesHandle pinFreeze = reuseOrLoad(data->HandlePinFreeze, data->PinFreeze);
    AddressablesHandle ropeFreeze = reuseOrLoad(data->HandleRopeFreeze, data->RopeFreeze);
    // The column and clamp templates load alongside, so the mechanic
    // templates cost the build no frame of its own.
    AddressablesHandle columnHandle = LoadTemplate(AssetReferenceColumn);
    AddressablesHandle clampHandle = LoadTemplate(AssetReferenceClamp);
    std::vector<AddressablesHandle> mechanicLoads{pinBomb, pinFreeze, ropeFreeze};
    const bool mechanicsLoaded = co_await WaitLoads(std::move(mechanicLoads), token);
    data = DataManager::Instance();
    // Stored before the cancellation test, so the loads stay reachable from the data manager even
    // when this build stops here. For the same reason these three handles are not released on the
    // exit paths, unlike the column and clamp handles.
    data->HandlePinBomb = pinBomb;
    data->HandlePinFreeze = pinFreeze;
    data->HandleRopeFreeze = ropeFreeze;
    if (!mechanicsLoaded) {
        ReleaseIfValid(columnHandle);
        ReleaseIfValid(clampHandle);
        co_return;
    }

    // Columns and clamps.
    std::vector<AddressablesHandle> holderLoads{columnHandle, clampHandle};
    const bool holdersLoaded = co_await WaitLoads(std::move(holderLoads), token);
    // Fetched again because the controller may have been destroyed while the loads ran; the
    // earlier pointer must not be used past this point.
    controller = levelController.get();
    if (!holdersLoaded || !controller) {
        ReleaseIfValid(columnHandle);
        ReleaseIfValid(clampHandle);
        co_return;
    }
    // Positions in the level file are relative to this holder. Without one, the offset is zero and
    // they serve as world positions.
    engine::Transform* objectHolder = controller->ObjectHolder();
    const glm::vec3 holderPosition = objectHolder ? objectHolder->position() : glm::vec3(0.0f);
    if (const engine::Prefab* column = TemplateOf(columnHandle)) {
        for (int e = 0; e < levelData.columnsdata_size(); ++e) {
            const glm::vec3 at = UIExtention::ToVector3(levelData.columnsdata(e).position());
            if (engine::GameObject* go = engine::Instantiate(*column, objectHolder))
                go->transform()->set_position(holderPosition + at);
            // The column takes the place of the hole at its spot, so that hole is switched off. It
            // stays in the hole list, which keeps the indices of the other holes unchanged.
            if (PinPoint* hole = controller->GetPoint(at)) {
                hole->gameObject()->SetActive(false);
            } else {
                engine::Log::Warning(engine::Format(
                    "LevelGenerate: column {0} at ({1}, {2}) stands on no hole; it hides none", e, at.x, at.z));
            }
        }
    }
    // Kept in a local list because the keys, created several waits later, are paired with clamps
    // by index. It holds Refs and not raw pointers, since a clamp might be destroyed in between.
    std::vector<engine::Ref<ClampObject>> clamps;
    clamps.reserve(static_cast<std::size_t>(levelData.clampsdata_size()));
    if (const engine::Prefab* clamp = TemplateOf(clampHandle)) {
        for (const DB_Clamp& entry : levelData.clampsdata()) {
            engine::GameObject* go = engine::Instantiate(*clamp, objectHolder);
            if (!go) continue;
            go->transform()->set_position(holderPosition + UIExtention::ToVector3(entry.position()));
            go->transform()->set_eulerAngles(UIExtention::ToVector3(entry.rotation()));
            clamps.emplace_back(go->GetComponent<ClampObject>());
        }
    }
    // Nothing is instantiated from these two templates after this point, so the loads are given
    // back before the next wait.
    ReleaseIfValid(columnHandle);
    ReleaseIfValid(clampHandle);

    // A frame later, frame the board and fix the play area.
    co_await engine::NextFrame();
    controller = levelController.get();
    if (!controller || token.IsCancellationRequested()) co_return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The camera is framed with the bare board size first; the bounds are then replaced by the
    // play area, which adds a margin. The vectors hold half sizes: a board 5 wide and 5 deep gives
    // 2.5 on x and z around the origin. Swapping the two steps would frame the margin as well.
    controller->bounds = engine::Bounds{glm::vec3(0.0f), glm::vec3(w * 0.5f, kFrameHalfHeight, h * 0.5f)};
    if (CameraManager* camera = CameraManager::Instance()) camera->SetView(controller->bounds);
    controller->bounds = engine::Bounds{
        glm::vec3(0.0f), glm::vec3((w + kPlayAreaMargin) * 0.5f, kPlayAreaHalfHeight, (h + kPlayAreaMargin) * 0.5f)};

    // The rope material of the equipped rope skin, and the key template.
    data = DataManager::Instance();
    std::shared_ptr<ItemRopeObjectSO> ropeItem =
        data->ropeMaterialContainer
            ? data->ropeMaterialContainer->GetItemObject<ItemRopeObjectSO>(GameManager::CurrentRopeId, ItemType::Rope)
            : nullptr;
    // With no skin container or no item for the equipped skin, the reference stays empty. No load
    // is started then, and the fallback material is tried below.
    const engine::AssetReference materialReference = ropeItem ? ropeItem->materialReference : engine::AssetReference();
    AddressablesHandle materialHandle;
    if (materialReference.RuntimeKeyIsValid())
        materialHandle = engine::Addressables::LoadAssetAsync<engine::Material>(materialReference);
    AddressablesHandle keyHandle = LoadTemplate(AssetReferenceKey);
    // Both loads are waited for together, though only the material is required: without the key
    // template the ropes are still built and the keys are left out.
    std::vector<AddressablesHandle> ropeAssetLoads{materialHandle, keyHandle};
    const bool ropeAssetsLoaded = co_await WaitLoads(std::move(ropeAssetLoads), token);
    controller = levelController.get();
    if (!ropeAssetsLoaded || !controller) {
        ReleaseIfValid(materialHandle);
        ReleaseIfValid(keyHandle);
        co_return;
    }

    // Without a material (and no fallback that loads) there are no ropes and no keys.
    const engine::Material* material = Succeeded(materialHandle) ? materialHandle.Asset<engine::Material>() : nullptr;
    if (!material) {
        engine::Log::Warning(MaterialFailedText() + materialReference.key);
        const engine::AssetReference fallback = FallbackRopeMaterial();
        // A fallback with the same key as the failed material would only repeat that load, so it
        // is tried only when the key differs.
        if (fallback.RuntimeKeyIsValid() && fallback.key != materialReference.key) {
            // The failed handle is released before the variable is reused, or its load could no
            // longer be given back.
            ReleaseIfValid(materialHandle);
            materialHandle = engine::Addressables::LoadAssetAsync<engine::Material>(fallback);
            std::vector<AddressablesHandle> fallbackLoads{materialHandle};
            const bool fallbackLoaded = co_await WaitLoads(std::move(fallbackLoads), token);
            controller = levelController.get();
            if (!fallbackLoaded || !controller) {
                ReleaseIfValid(materialHandle);
                ReleaseIfValid(keyHandle);
                co_return;
            }
            material = Succeeded(materialHandle) ? materialHandle.Asset<engine::Material>() : nullptr;
            if (!material) engine::Log::Warning(MaterialFailedText() + fallback.key);
        }
    }
    // The board keeps its holes, columns and clamps, and the caller is still told that the build
    // has ended.
    if (!material) {
        ReleaseIfValid(materialHandle);
        ReleaseIfValid(keyHandle);
        done();
        co_return;
    }

    // Ropes, then keys.
    const bool ropesBuilt = co_await SpawnRopeAsync(levelData, material, token);
    controller = levelController.get();
    if (!ropesBuilt || !controller) {
        ReleaseIfValid(materialHandle);
        ReleaseIfValid(keyHandle);
        co_return;
    }
    // Raised after the last rope and before the first key, so listeners find the ropes without
    // their key items.
    OnGenerateRopeDone.Raise();
    if (const engine::Prefab* keyTemplate = TemplateOf(keyHandle)) {
        objectHolder = controller->ObjectHolder();
        for (int k = 0; k < levelData.keysdata_size(); ++k) {
            const int ropeIndex = levelData.keysdata(k).ropeindex();
            // The rope is looked up in the controller's list as it stands after spawning. An index
            // outside the list, or a rope destroyed meanwhile, skips the key with a warning.
            AbsRope* rope = InRange(ropeIndex, controller->listRope.size())
                                ? controller->listRope[static_cast<std::size_t>(ropeIndex)].get()
                                : nullptr;
            if (!rope) {
                engine::Log::Warning(engine::Format("LevelGenerate: key {0} names rope {1} of {2}; skipped", k,
                                                    ropeIndex, controller->listRope.size()));
                continue;
            }
            engine::GameObject* go = engine::Instantiate(*keyTemplate, objectHolder);
            KeyObject* key = go ? go->GetComponent<KeyObject>() : nullptr;
            if (!key) continue;
            // Key k belongs to clamp k: with two clamps, keys 0 and 1 get one each, and key 2
            // keeps whatever its template has set.
            if (static_cast<std::size_t>(k) < clamps.size()) key->clampObject = clamps[static_cast<std::size_t>(k)];
            rope->SetKeyItem(key);
        }
    }
    // Held until now because the key template is instantiated in the loop above and the ropes were
    // given the material.
    ReleaseIfValid(keyHandle);
    ReleaseIfValid(materialHandle);
    done();
}

// Loads what the level's ropes need, then creates them over several frames. Returns false when
// cancelled or when the controller is gone, and true otherwise, even if some ropes were skipped.
// Ropes made before a cancellation stay in the controller's list.
engine::Task<bool> LevelGenerate::SpawnRopeAsync(const DB_Level& levelData, const engine::Material* ropeMaterial,
                                                  engine::CancellationToken token) {
    // The templates and skins the level needs. The single-rope template
    // is the fallback of every kind, so any rope at all needs it.
    bool needMulti = false, needBuddy = false, needMultiKnot = false, needGeometry = false;
    std::vector<int> skinIds;
    for (const DB_Rope& rope : levelData.ropesdata()) {
        switch (rope.ropetype()) {
            case 0: needMulti = needMulti || rope.listparticles_size() >= 2; break;
            case 1: needBuddy = true; break;
            case 2: needMultiKnot = true; break;
            case 3: needGeometry = true; break;
            default: break;
        }
        // Skin 0 means the rope uses the equipped material. Other ids are gathered once each:
        // skins 0, 3, 3, 7 give 3 and 7, so a shared skin is loaded a single time.
        if (rope.skinid() != 0 && std::find(skinIds.begin(), skinIds.end(), rope.skinid()) == skinIds.end())
            skinIds.push_back(rope.skinid());
    }
    const bool needSingle = levelData.ropesdata_size() > 0;

    // Load them together.
    enum Kind { kSingle, kMulti, kBuddy, kMultiKnot, kGeometry, kKinds };
    // Kinds the level does not use keep a handle without a load, which the wait, the lookup and
    // the release all pass over.
    AddressablesHandle templates[kKinds];
    if (needSingle) templates[kSingle] = LoadTemplate(AssetReferenceRope);
    if (needMulti) templates[kMulti] = LoadTemplate(AssetReferenceMultiRope);
    if (needBuddy) templates[kBuddy] = LoadTemplate(AssetReferenceBuddyRope);
    if (needMultiKnot) templates[kMultiKnot] = LoadTemplate(AssetReferenceMultiKnotRope);
    if (needGeometry) templates[kGeometry] = LoadTemplate(AssetReferenceRopeGeometry);
    std::map<int, AddressablesHandle> skinMaterials;
    DataManager* data = DataManager::Instance();
    for (const int id : skinIds) {
        auto item = data->ropeMaterialContainer
                        ? data->ropeMaterialContainer->GetItemObject<ItemRopeObjectSO>(id, ItemType::Rope)
                        : nullptr;
        // A skin without an item or a material gets no entry in the map, and its ropes are built
        // with the equipped material.
        if (item && item->materialReference.RuntimeKeyIsValid())
            skinMaterials[id] = engine::Addressables::LoadAssetAsync<engine::Material>(item->materialReference);
    }
    // Gives back what this function loaded; the equipped material belongs to the caller and is
    // left alone. It must run once on each way out.
    auto releaseAll = [&] {
        for (const AddressablesHandle& handle : templates) ReleaseIfValid(handle);
        for (const auto& [id, handle] : skinMaterials) ReleaseIfValid(handle);
    };
    std::vector<AddressablesHandle> loads(std::begin(templates), std::end(templates));
    for (const auto& [id, handle] : skinMaterials) loads.push_back(handle);
    const bool loaded = co_await WaitLoads(std::move(loads), token);
    AbsLevelController* controller = levelController.get();
    if (!loaded || !controller) {
        releaseAll();
        co_return false;
    }

    // The templates that loaded, the colour cache, room in the rope list.
    const engine::Prefab* single = TemplateOf(templates[kSingle]);
    const engine::Prefab* byKind[kKinds];
    for (int k = 0; k < kKinds; ++k) byKind[k] = TemplateOf(templates[k]);
    std::unordered_map<int, glm::vec4> colors;
    colors.reserve(kColorCacheRoom);
    // Makes room on top of the ropes already listed, so the list need not grow again and again
    // while ropes are added.
    controller->listRope.reserve(controller->listRope.size() + static_cast<std::size_t>(levelData.ropesdata_size()));
    engine::Transform* parent = controller->ropeSolver ? controller->ropeSolver->transform() : controller->transform();

    // The ropes in file order.
    int createdThisFrame = 0;
    int unbuilt = 0;
    for (int i = 0; i < levelData.ropesdata_size(); ++i) {
        if (token.IsCancellationRequested()) {
            releaseAll();
            co_return false;
        }
        const DB_Rope& entry = levelData.ropesdata(i);
        if (!BuildsRopeType(entry.ropetype())) {
            engine::Log::Warning(engine::Format("LevelGenerate: rope {0} is of type {1}, which this mode does not build; skipped",
                                                i, entry.ropetype()));
            continue;
        }
        // The cache holds the container's colour as read. The rope type is applied afterwards,
        // outside the cache, because ropes of different types may share a colour id.
        auto cached = colors.find(entry.colorid());
        if (cached == colors.end())
            cached = colors.emplace(entry.colorid(), controller->colorRopeContainer.GetColor(entry.colorid())).first;
        const glm::vec4 color = RopeColorOf(entry.ropetype(), cached->second);

        // The equipped material is the default, and a skin replaces it only if its own load
        // succeeded.
        const engine::Material* material = ropeMaterial;
        if (entry.skinid() != 0) {
            auto skin = skinMaterials.find(entry.skinid());
            if (skin != skinMaterials.end() && Succeeded(skin->second))
                material = skin->second.Asset<engine::Material>();
        }

        // A type 0 rope with one particle list stays with the single template, while two or more
        // lists call for the multi one.
        const engine::Prefab* prefab = single;
        const char* name = "rope";
        switch (entry.ropetype()) {
            case 0:
                if (entry.listparticles_size() >= 2) {
                    prefab = byKind[kMulti];
                    name = "multiRope";
                }
                break;
            case 1: prefab = byKind[kBuddy]; name = "buddyRope"; break;
            case 2: prefab = byKind[kMultiKnot]; name = "MultiKnotRope"; break;
            case 3: prefab = byKind[kGeometry]; name = "RopeGeometry"; break;
            default: break;
        }
        // A kind whose template did not load is built from the single template, but keeps the
        // object name chosen for its kind.
        if (!prefab) prefab = single;
        engine::GameObject* go = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        AbsRope* rope = go ? go->GetComponent<AbsRope>() : nullptr;
        if (!rope) {
            // The template was instantiated but carries no rope component, so the object is
            // removed instead of being left on the board.
            if (go) engine::Object::Destroy(go);
            engine::Log::Error(engine::Format("Missing rope prefab for type {0} at index {1}", entry.ropetype(), i));
            continue;
        }
        // Ropes are numbered from 1 here, while object names use the index from 0: the first
        // single rope gets number 1 and the name "rope_0".
        rope->Initialize(i + 1, controller, entry, material, color);
        if (!rope->IsActive()) {
            // The rope has logged why its record cannot be built.
            engine::Object::Destroy(go);
            // Counts only ropes that were initialised and turned out inactive; types passed over
            // and missing templates are not included.
            ++unbuilt;
            continue;
        }
        controller->listRope.emplace_back(rope);
        go->set_name(std::string(name) + "_" + std::to_string(i));

        // Creation is spread over frames to avoid one long stall. Only ropes that were built count
        // towards the limit, so skipped entries do not use it up.
        if (++createdThisFrame >= RopesPerFrameOfMode()) {
            createdThisFrame = 0;
            co_await engine::EndOfFrame();
            controller = levelController.get();
            if (!controller) {
                releaseAll();
                co_return false;
            }
            // The parent came from the controller before the wait, so it is looked up again along
            // with it.
            parent = controller->ropeSolver ? controller->ropeSolver->transform() : controller->transform();
        }
    }
    if (unbuilt > 0 && unbuilt == levelData.ropesdata_size())
        engine::Log::Error("LevelGenerate: the level is refused (no rope of it can be built); the board has no rope");
    // The ropes are built: their templates and skin materials are not needed any more.
    releaseAll();
    co_return true;
}

void LevelGenerate::Clear() {
    AbsLevelController* controller = levelController.get();
    if (!controller) return;
    // Holes come from a pool and go back to it, whereas the ropes below were instantiated for this
    // level and are destroyed. Without a pool the holes are left where they are.
    if (PoolManager* pools = engine::FindObjectOfType<PoolManager>(); pools && pools->poolPinPoint) {
        for (const auto& hole : controller->listPoint)
            if (PinPoint* p = hole.get()) pools->poolPinPoint->Pool().Release(p);
    }
    for (const auto& rope : controller->listRope)
        if (AbsRope* r = rope.get()) engine::Object::Destroy(r->gameObject());
    if (iGenerateMap) iGenerateMap->Clear();
}

// Passes on to the layout used last, which releases what it made besides the holes; before a first
// layout was chosen there is nothing to do.
void LevelGenerate::Dispose() {
    if (iGenerateMap) iGenerateMap->Dispose();
}

} // namespace Vornic
