/*
 * Builds the small scene the manager's tests run in and records which window calls the manager
 * makes, and in what order. SetUp registers templates under text keys, and the manager's rows
 * point at those keys, so a show goes from row to loaded template to a window built by
 * RegisterWindow. The test windows note a call before passing it to their base class, so calls
 * nested inside it appear after it. The journal is one static list shared by the tests, so SetUp
 * empties it. A test loads templates, lets a frame run, shows windows and then compares the
 * journal it takes.
 */
#pragma once
// A small interface for the UI manager's tests: a canvas with the screen and
// popup holders, a blocker, and a few screens and popups registered as
// templates whose virtual calls are written to one shared journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "flow/SplashLoadingCtr.h"
#include "tests/support/Sandbox.h"
#include "ui/PopupUI.h"
#include "ui/ScreenUI.h"
#include "ui/UIManager.h"

namespace uitest {

// Whether a window seen earlier still exists (destruction takes effect at the
// end of a frame).
inline bool Exists(const engine::Ref<engine::Component>& window) { return static_cast<bool>(window); }

// Every virtual call of the test windows, as "Class.Call".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so test files that
    // include this header share the same list.
    static std::vector<std::string> calls;
    return calls;
}
inline void Note(std::string_view who, std::string_view call) {
    Journal().push_back(std::string(who) + "." + std::string(call));
}

// Records the manager's calls into a popup; the derived classes only name it.
template <typename Self>
class JournalPopup : public PopupUI {
public:
    // Counted per instance: a rebuilt window starts again from zero while a reused one keeps its
    // number.
    int initializeCount = 0;
    int preloadCount = 0;

    // Noted before the base call, so what the base calls in turn comes later in the journal. The
    // first show of a pre-spawned popup therefore reads Show, then Initialize.
    void Initialize(UIManager* manager) override {
        ++initializeCount;
        Note(Self::StaticTypeName(), "Initialize");
        PopupUI::Initialize(manager);
    }
    void Show(std::function<void()> onClose) override {
        Note(Self::StaticTypeName(), "Show");
        PopupUI::Show(std::move(onClose));
    }
    void Hide() override {
        Note(Self::StaticTypeName(), "Hide");
        PopupUI::Hide();
    }
    // This call and PreloadAssets are recorded without being forwarded, so any work in a PopupUI
    // version of them does not run in these tests.
    void OnPopupDestroyed() override { Note(Self::StaticTypeName(), "OnPopupDestroyed"); }
    void PreloadAssets() override {
        ++preloadCount;
        Note(Self::StaticTypeName(), "PreloadAssets");
    }
};

class RewardPopup : public JournalPopup<RewardPopup> {
    COMPONENT(, RewardPopup)
};
class ShopPopup : public JournalPopup<ShopPopup> {
    COMPONENT(, ShopPopup)
};
class SettingsPopup : public JournalPopup<SettingsPopup> {
    COMPONENT(, SettingsPopup)
public:
    int closeClicks = 0;
    void OnClickClose() override {
        ++closeClicks;
        Note(StaticTypeName(), "OnClickClose");
        // The hiding is left to the base class; without this call a press on the close button
        // would be counted but the popup would stay open.
        JournalPopup<SettingsPopup>::OnClickClose();
    }
};

template <typename Self>
class JournalScreen : public ScreenUI {
public:
    void Initialize(UIManager* manager) override {
        Note(Self::StaticTypeName(), "Initialize");
        ScreenUI::Initialize(manager);
    }
    void Active() override {
        Note(Self::StaticTypeName(), "Active");
        ScreenUI::Active();
    }
    void Deactive() override {
        Note(Self::StaticTypeName(), "Deactive");
        ScreenUI::Deactive();
    }
    void OnScreenDestroyed() override { Note(Self::StaticTypeName(), "OnScreenDestroyed"); }
};

class MenuScreen : public JournalScreen<MenuScreen> {
    COMPONENT(, MenuScreen)
};
class LevelScreen : public JournalScreen<LevelScreen> {
    COMPONENT(, LevelScreen)
};
class ResultScreen : public JournalScreen<ResultScreen> {
    COMPONENT(, ResultScreen)
};
// Not a screen: the level screen's template carries one beside its screen.
class LevelHud : public engine::Component {
    COMPONENT(, LevelHud)
};

// A template named key whose root carries a T, kept for reuse or not.
template <typename T>
void RegisterWindow(const std::string& key, bool isCache, std::function<void(engine::ui::Node&, T&)> extra = {}) {
    // The flag and the extra step are captured by value because the builder runs later, after
    // RegisterWindow has returned.
    engine::Prefabs::Register({key, [isCache, extra](engine::Transform* parent) {
                                   // The object starts out named "built", so a test that finds the
                                   // window's class name on it shows that the manager renamed it.
                                   engine::ui::Node node(parent, "built");
                                   node.Stretch();
                                   T* window = node.go()->AddComponent<T>();
                                   window->isCache = isCache;
                                   // Runs after the component is added because it receives the
                                   // window. Calling an empty std::function would throw, hence the
                                   // check.
                                   if (extra) extra(node, *window);
                                   return node.go();
                               }});
}

// Runs a routine of the manager's to its end under a component of its own.
class RoutineHost : public engine::Component {
    COMPONENT(, RoutineHost)
public:
    bool finished = false;
    void Run(engine::Routine routine) {
        // Reset before the start, not after: a routine with nothing to wait for ends inside
        // StartCoroutine, and a later reset would wipe out its result.
        finished = false;
        StartCoroutine(Wrap(std::move(routine)));
    }

private:
    // Taken by value so that the coroutine's frame owns the routine while it is suspended; a
    // reference to Run's parameter would dangle once Run returned.
    engine::Routine Wrap(engine::Routine routine) {
        co_await routine;
        finished = true;
    }
};

class UIManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        Journal().clear();
        SplashLoadingCtr::WaitUIState = true;
        baseHandles_ = engine::Addressables::LiveHandleCount();

        RegisterWindow<RewardPopup>("tpl_reward", false);
        RegisterWindow<ShopPopup>("tpl_shop", true);
        RegisterWindow<SettingsPopup>("tpl_settings", true, [](engine::ui::Node& node, SettingsPopup& popup) {
            engine::ui::Node close(node, "BtnClose");
            close.Rect({1.0f, 1.0f}, {100.0f, 100.0f}).Image().Button();
            popup.ButtonClose = close.button();
        });
        RegisterWindow<MenuScreen>("tpl_menu", true);
        RegisterWindow<LevelScreen>("tpl_level", false, [](engine::ui::Node& node, LevelScreen&) {
            node.go()->AddComponent<LevelHud>();
        });

        root_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        screenHolder_ = engine::ui::Node(root_, "ScreenHolder").Stretch();
        popupHolder_ = engine::ui::Node(root_, "PopupHolder").Stretch();
        blocker_ = engine::ui::Node(root_, "Blocker").Stretch().Image();

        engine::GameObject* holder = engine::GameObject::Create("UIManager");
        manager_ = holder->AddComponent<UIManager>();
        manager_->screenHolder = screenHolder_.rect();
        manager_->popupHolder = popupHolder_.rect();
        manager_->blockerUI = blocker_.go();
        manager_->canvas = root_.Get<engine::Canvas>();
        manager_->canvasScaler = {root_.Get<engine::CanvasScaler>()};
        // The flag in third place decides which templates PreloadUI loads and a release keeps. The
        // list names the screens whose context preloads the popup: Ingame selects RewardPopup and
        // ShopPopup, Main selects ShopPopup, and SettingsPopup belongs to no context.
        manager_->PopupRefs = {
            {"RewardPopup", engine::AssetReference("tpl_reward"), false, {EScreenName::Ingame}},
            {"ShopPopup", engine::AssetReference("tpl_shop"), true, {EScreenName::Main, EScreenName::Ingame}},
            {"SettingsPopup", engine::AssetReference("tpl_settings"), true, {}},
        };
        manager_->ScreenRefs = {
            {"MenuScreen", engine::AssetReference("tpl_menu"), true},
            {"LevelScreen", engine::AssetReference("tpl_level"), false},
        };
        // Comes after the assignments because it hides the blocker and sets the scalers, so both
        // must already be in place.
        manager_->Initialize();
        host_ = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    }

    void TearDown() override {
        // Destroyed at once, so this manager is not still subscribed to the static popup and
        // screen events when the next test creates its own.
        engine::Object::DestroyImmediate(manager_->gameObject());
        engine_.Step();
    }

    // Loads the named templates and lets the loads finish.
    void LoadPopups(const std::vector<std::string>& names) {
        // A preload only starts the loads. The frame run by Step completes them, and until then a
        // show returns null.
        manager_->PreloadHandlePopup(names);
        engine_.Step();
    }
    void LoadScreens(const std::vector<std::string>& names) {
        manager_->PreloadHandleScreen(names);
        engine_.Step();
    }
    void RunToEnd(engine::Routine routine, int maxFrames = 20) {
        host_->Run(std::move(routine));
        // The frame limit keeps a routine that never ends from hanging the test; finished then
        // stays false.
        engine_.RunUntil([this] { return host_->finished; }, maxFrames);
    }
    std::vector<std::string> TakeJournal() {
        // Taking the journal also empties it, so the next comparison sees just the calls made
        // since.
        std::vector<std::string> calls = std::move(Journal());
        Journal().clear();
        return calls;
    }
    engine::GameObject* TopPopup() const {
        // The last child counts as the top one, the place a shown popup is moved to.
        const auto& children = popupHolder_.go()->children();
        return children.empty() ? nullptr : children.back().get();
    }

    engine::ui::Node root_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node screenHolder_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node popupHolder_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node blocker_ = engine::ui::Node::Of(nullptr);
    UIManager* manager_ = nullptr;
    RoutineHost* host_ = nullptr;
    std::size_t baseHandles_ = 0;
};

} // namespace uitest
