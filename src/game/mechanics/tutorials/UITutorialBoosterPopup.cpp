/*
 * Presents a booster tutorial in a popup, and keeps the hint table and the pending actions around
 * it in statics shared by all instances. The table text goes from the preference through
 * ParseEntry into SetDirValue, which stores one row per booster, and GetDataConfigTutorialBooster
 * hands out copies, building the table on demand. For the popup itself, Template builds the nodes
 * and fills the references, Initialize wires the claim button, Show resets the state and SetVisual
 * fills the popup and fades it in. Show has to come before SetVisual, since it sets the alpha back
 * to 0.
 */
#include "mechanics/tutorials/UITutorialBoosterPopup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"

// --- settings --------------------------------------------------------------------------------

int UITutorialBoosterPopup::NumberBoosterAddTutorial() {
    // The preference is read at each call, so a changed setting counts from the next call on. A
    // stored 0 passes without a warning; -3 is logged and gives 0.
    const int value = engine::PlayerPrefs::GetInt(kKeyNumberBoosterAddTutorial, kDefaultNumberBoosterAddTutorial);
    if (value >= 0) return value;
    engine::Log::Warning(engine::Format("UITutorialBoosterPopup: {0} boosters per tutorial is no grant; none given",
                                        value));
    return 0;
}

void UITutorialBoosterPopup::NumberBoosterAddTutorial(int value) {
    engine::PlayerPrefs::SetInt(kKeyNumberBoosterAddTutorial, value);
}

std::string UITutorialBoosterPopup::ValueBooster() {
    return engine::PlayerPrefs::GetString(kKeyValueBooster, kDefaultValueBooster);
}

void UITutorialBoosterPopup::ValueBooster(std::string_view value) {
    engine::PlayerPrefs::SetString(kKeyValueBooster, value);
}

// --- the hint table --------------------------------------------------------------------------

namespace {

// The field as a whole integer (blanks around it allowed), or nothing.
std::optional<int> TableInteger(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped by hand:
    // "+5" reads as 5.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Fails when nothing is left of the field, when no number starts it or it overflows an int,
    // and when characters remain: "12a" stops at the "a", so end is not the end of the field.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// A field that is there but not a whole integer reads as 0.
int TableField(const std::vector<std::string_view>& fields, std::size_t index, int missing) {
    // The missing value stands in only for a field beyond the end of the entry. A field that is
    // present but blank is not missing and reads as 0.
    if (index >= fields.size()) return missing;
    return TableInteger(fields[index]).value_or(0);
}

} // namespace

ConfigTutorialBooster UITutorialBoosterPopup::ParseEntry(std::string_view entry, int& type) {
    // The fields are views into entry, so its text must live until the row is filled. For example
    // "2:60:45:2.4:10" gives booster 2, TimeAction 60, TimeCancel 45, ropes 2 and 4, and
    // NumberRopeCheck 10. "0:-1:5" has three fields, so it adds no ropes and NumberRopeCheck
    // becomes -1.
    const std::vector<std::string_view> fields = engine::Split(entry, ':');
    ConfigTutorialBooster row;
    type = TableField(fields, 0, kMissingType);
    // The number is cast without a range check. It also goes back through type, so that
    // SetDirValue can test it for being negative without going through the enum.
    row.TypeBooster = static_cast<EBoosterType>(type);
    row.TimeAction = TableField(fields, 1, kMissingTimeAction);
    row.TimeCancel = TableField(fields, 2, kMissingTimeCancel);
    // A rope index that is not an integer is skipped, unlike the other fields: reading it as 0
    // would name rope 0, which is a real index.
    if (fields.size() > 3)
        for (std::string_view index : engine::Split(fields[3], '.'))
            if (const std::optional<int> rope = TableInteger(index)) row.ListIDRopeCheck.push_back(*rope);
    row.NumberRopeCheck = TableField(fields, 4, kMissingNumberRopeCheck);
    return row;
}

void UITutorialBoosterPopup::SetDirValue() {
    // The old rows must go first, because emplace below does not overwrite and would keep them in
    // place of the new ones.
    dirValueBooster = {};
    // This local has to outlive the loop, since the entries are views into it. In the fallback
    // they point into the constant text instead.
    const std::string text = ValueBooster();
    std::vector<std::string_view> entries = engine::Split(text, ',');
    // The count is tested before any entry is read, and a text with three or five entries is
    // replaced as a whole, never filled up from the built-in one.
    if (entries.size() != kTableEntries) {
        engine::Log::Warning(engine::Format("UITutorialBoosterPopup: the hint table has {0} entries, not {1}; the "
                                            "built-in table is used",
                                            entries.size(), kTableEntries));
        entries = engine::Split(kDefaultValueBooster, ',');
    }
    for (std::string_view entry : entries) {
        int type = kMissingType;
        ConfigTutorialBooster row = ParseEntry(entry, type);
        // This ends the table rather than skipping one row: earlier rows stay, later ones are
        // lost. An entry without a time gets 10000, which is above 1000, so it ends the table too.
        // "0:-1:5,1,2:60:45,3:60:45" therefore keeps booster 0 alone. A time of exactly 1000 still
        // passes.
        if (type < 0 || row.TimeAction > kMaxTimeAction) break;
        // One row per booster: a second row of the same booster is left out.
        if (!dirValueBooster.emplace(row.TypeBooster, row).second) {
            engine::Log::Warning(engine::Format("UITutorialBoosterPopup: booster {0} has a second hint row; the first "
                                                "one stays",
                                                type));
            continue;
        }
        engine::Log::Debug(engine::Format("Check Config Booster Tutorial: key:{0} - value:{1}:{2}:{3} - DirValue:{4}",
                                          type, type, row.TimeAction, row.TimeCancel, dirValueBooster.size()));
    }
}

std::shared_ptr<ConfigTutorialBooster> UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType type) {
    // A row already in the table is served without looking at the preference again, so a new text
    // takes effect only at a lookup that misses or after SetDirValue or ResetStatics. A booster
    // without a row has the text parsed again at each lookup.
    if (dirValueBooster.empty() || !dirValueBooster.contains(type)) SetDirValue();
    const auto found = dirValueBooster.find(type);
    if (found == dirValueBooster.end()) return nullptr;
    // The caller gets its own copy, which stays valid when the table is rebuilt, and changes to it
    // do not reach the table.
    return std::make_shared<ConfigTutorialBooster>(found->second);
}

// --- the popup -------------------------------------------------------------------------------

void UITutorialBoosterPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listener holds a Ref instead of a bare this, so a click that arrives after the popup is
    // gone finds null and does nothing.
    engine::Ref<UITutorialBoosterPopup> self(this);
    if (engine::Button* claim = btnClaim.get())
        claim->onClick.AddListener([self] {
            if (UITutorialBoosterPopup* popup = self.get()) popup->OnClickClaim();
        });
}

void UITutorialBoosterPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // This arms the claim button again; without it a popup shown a second time would ignore each
    // press. The alpha set below is the start of the fade in SetVisual, and nothing else in this
    // class raises it again.
    isClaim = false;
    if (engine::CanvasGroup* group = canvas.get()) group->alpha = 0.0f;
}

void UITutorialBoosterPopup::SetVisual(std::shared_ptr<const Vornic::ItemBoosterSO> item) {
    itemBooster = std::move(item);
    // A null booster is stored, but the method stops before the texts, the pictures and the fade,
    // so after Show the alpha stays at 0.
    if (!itemBooster) {
        engine::Log::Error("UITutorialBoosterPopup: no booster to present");
        return;
    }
    if (engine::Text* name = txtNameBooster.get()) UIExtention::SetValue(name, itemBooster->Name);
    if (engine::Text* description = txtDesBooster.get())
        UIExtention::SetText(description, itemBooster->decs, zentrik::sdk::StateCapText::FirstCap);
    // Every presentation fades in: the popup shows with its alpha at 0.
    if (engine::CanvasGroup* group = canvas.get()) engine::DOFade(group, 1.0f, kFadeSeconds).SetId(this);
    // Both pictures are switched at each call, so a popup used again does not keep the picture of
    // the booster before. The flip board has no skeleton animation and leaves early.
    const bool shuffle = itemBooster->boosterType == EBoosterType::FlipBoard;
    if (engine::GameObject* picture = objectTutorialShuffle.get()) picture->SetActive(shuffle);
    if (engine::GameObject* other = objectOtherBooster.get()) other->SetActive(!shuffle);
    if (shuffle) return;
    engine::SkeletonGraphic* skeleton = skeletonGraphic.get();
    if (!skeleton || !skeleton->valid()) return;
    // The hammer animation is the fallback for each type not named here, so a new booster would
    // play it until it gets a branch of its own.
    const std::string& animation = itemBooster->boosterType == EBoosterType::Scissor      ? aniBoosterScissor
                                   : itemBooster->boosterType == EBoosterType::FreezeTime ? aniBoosterFreeTime
                                                                                          : aniBoosterHammer;
    skeleton->AnimationState().SetAnimation(0, animation, true);
}

void UITutorialBoosterPopup::SetActionClaim(std::function<void()> action) { OnClaimAction = std::move(action); }

// Setting a second hint before the first has run replaces it. The flag goes up even for an empty
// function; PlayActionTutorial then lowers it and runs nothing.
void UITutorialBoosterPopup::SetActionTutorial(std::function<void(std::function<void()>)> action) {
    OnActionTutorial = std::move(action);
    IsActionTutorial = true;
}

void UITutorialBoosterPopup::SetActionCancelTutorial(std::function<void(std::function<void()>)> action) {
    OnActionCancelTutorial = std::move(action);
    IsActionCancelTutorial = true;
}

void UITutorialBoosterPopup::OnClickClaim() {
    // Stops a second press until the next Show. The flag is set before Hide and the action, so a
    // press that comes in during either is ignored as well.
    if (isClaim) return;
    isClaim = true;
    Hide();
    // The action is taken out and the slot emptied before the call. If the action sets a new claim
    // action, that one survives; clearing afterwards would wipe it. The explicit null is needed
    // because a moved-from std::function has no specified content.
    std::function<void()> action = std::move(OnClaimAction);
    OnClaimAction = nullptr;
    if (action) action();
}

void UITutorialBoosterPopup::PlayActionTutorial(std::function<void()> callback) {
    // Flag and slot are cleared before the call, so an action that sets the next hint leaves it
    // pending. When no action is set, the callback is dropped, not called, so a caller must not
    // wait for it.
    IsActionTutorial = false;
    std::function<void(std::function<void()>)> action = std::move(OnActionTutorial);
    OnActionTutorial = nullptr;
    if (action) action(std::move(callback));
}

void UITutorialBoosterPopup::PlayActionCancelTutorial(std::function<void()> callback) {
    // Works like PlayActionTutorial on a slot of its own: running the cancel leaves a pending hint
    // as it is.
    IsActionCancelTutorial = false;
    std::function<void(std::function<void()>)> action = std::move(OnActionCancelTutorial);
    OnActionCancelTutorial = nullptr;
    if (action) action(std::move(callback));
}

void UITutorialBoosterPopup::ResetStatics() {
    // The statics outlive each popup, so whatever the stored functions captured is held until they
    // are replaced, run or reset here. With the table empty, the next lookup parses the preference
    // again.
    dirValueBooster.clear();
    OnClaimAction = nullptr;
    OnActionTutorial = nullptr;
    IsActionTutorial = false;
    OnActionCancelTutorial = nullptr;
    IsActionCancelTutorial = false;
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kBoosterTutPanelWidth = 860.0f;
constexpr float kBoosterTutPanelHeight = 1000.0f;
constexpr float kBoosterTutPictureSize = 380.0f;
constexpr float kBoosterTutClaimWidth = 440.0f;
constexpr float kBoosterTutClaimHeight = 150.0f;
// Length of one loop of a booster's presentation animation (seconds).
constexpr float kBoosterTutLoopSeconds = 1.5f;

} // namespace

engine::Prefab UITutorialBoosterPopup::Template() {
    // The builder captures nothing; it works from the parent, the constants above and the
    // component's default values. The component is added right after the root, so that each later
    // node can be stored in its reference.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            // The group sits on the root, so the fade covers the dimmed background together with
            // the panel.
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f}).Group(0.0f);
            auto* popup = root.go()->AddComponent<UITutorialBoosterPopup>();
            popup->canvas = root.Get<engine::CanvasGroup>();
            ui::Node body = ui::Node(root, "MainPopup")
                                .Rect({0.5f, 0.5f}, {kBoosterTutPanelWidth, kBoosterTutPanelHeight})
                                .Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node(body, "TxtNew")
                .Rect({0.5f, 1.0f}, {kBoosterTutPanelWidth, 90.0f}, {0.0f, -70.0f})
                .Text("New booster!", 44, engine::TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.3f, 1.0f});
            popup->txtNameBooster = ui::Node(body, "TxtNameBooster")
                                        .Rect({0.5f, 1.0f}, {kBoosterTutPanelWidth, 110.0f}, {0.0f, -170.0f})
                                        .Text("", 64)
                                        .text();
            // This picture and the one for the other boosters share size and offset, so one takes
            // the place of the other. It starts inactive; SetVisual decides at each presentation.
            ui::Node shuffle = ui::Node(body, "ObjectTutorialShuffle")
                                   .Rect({0.5f, 0.5f}, {kBoosterTutPictureSize, kBoosterTutPictureSize}, {0.0f, 60.0f})
                                   .Image("tutorial_flip_board", {0.55f, 0.75f, 1.0f, 1.0f})
                                   .Active(false);
            ui::Node(shuffle, "Arrows").Stretch({60, 60, 60, 60}).Image("icon_booster_flip_board");
            popup->objectTutorialShuffle = shuffle.go();
            ui::Node other = ui::Node(body, "ObjectOtherBooster")
                                 .Rect({0.5f, 0.5f}, {kBoosterTutPictureSize, kBoosterTutPictureSize}, {0.0f, 60.0f})
                                 .Image("tutorial_booster", {0.85f, 0.9f, 1.0f, 1.0f});
            popup->objectOtherBooster = other.go();
            ui::Node figure = ui::Node(other, "SkeletonBooster").Stretch({50, 50, 50, 50});
            auto* skeleton = figure.go()->AddComponent<engine::SkeletonGraphic>();
            auto data = std::make_shared<engine::SkeletonData>();
            data->name = "BoosterTutorial";
            // The animation names come from the popup's own fields, the same ones SetVisual plays,
            // so both sides stay in step when a default name changes.
            data->animations = {engine::Animation{popup->aniBoosterScissor, kBoosterTutLoopSeconds, {}},
                                engine::Animation{popup->aniBoosterFreeTime, kBoosterTutLoopSeconds, {}},
                                engine::Animation{popup->aniBoosterHammer, kBoosterTutLoopSeconds, {}}};
            data->skins = {"default"};
            skeleton->set_skeletonData(std::move(data));
            // The figure is only a picture and must not catch presses.
            skeleton->set_raycastTarget(false);
            popup->skeletonGraphic = skeleton;
            popup->txtDesBooster = ui::Node(body, "TxtDesBooster")
                                       .Rect({0.5f, 0.0f}, {kBoosterTutPanelWidth - 80.0f, 130.0f}, {0.0f, 290.0f})
                                       .Text("", 38)
                                       .text();
            ui::Node claim = ui::Node(body, "BtnClaim")
                                 .Rect({0.5f, 0.0f}, {kBoosterTutClaimWidth, kBoosterTutClaimHeight}, {0.0f, 130.0f})
                                 .Image("btn_green")
                                 .Button();
            popup->btnClaim = claim.button();
            ButtonLook::IconBeside(claim, "icon_tick_white", ui::Node(claim, "TxtClaim").Stretch().Text("Claim", 52).text());
            return root.go();
        }};
}

void UITutorialBoosterPopup::RegisterTemplate() {
    // Registers the name once; a later call finds it and leaves the registered template alone.
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
