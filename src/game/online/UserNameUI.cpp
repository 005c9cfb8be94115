/*
 * Shows a player's name either in the template's plain text or in a styled text built from a
 * prefab. Initialize settles which name and style apply, binds the view to the player's uuid, and
 * lets InitName draw the result. Register and Remove keep the shared table in UserNameUIManager in
 * step with playerUUID, and UpdateOtherName walks that table to redraw each view of one player.
 * OnDestroy takes the view out of the table again.
 */
#include "online/UserNameUI.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "online/UserNameUIManager.h"
#include "ui/UIExtention.h"

namespace {

// The game manager is preferred as host, so the routine is not tied to this view; that is why
// DelayRegister holds a Ref and checks it.
engine::Component* NameRoutineHost(engine::Component* view) {
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) return game;
    return view;
}

// The styled text takes the plain text's place and settings.
void CopyLook(const engine::Text& from, engine::Text& to) {
    // Anchors and pivot come first because size and anchored position are measured against them.
    // Font and colour are not among the copied settings, so the style keeps its own.
    const engine::RectTransform* a = from.rectTransform();
    engine::RectTransform* b = to.rectTransform();
    if (a && b) {
        b->SetAnchors(a->anchorMin(), a->anchorMax());
        b->set_pivot(a->pivot());
        b->set_sizeDelta(a->sizeDelta());
        b->set_anchoredPosition(a->anchoredPosition());
        b->set_localScale(a->localScale());
        b->set_localRotation(a->localRotation());
        b->set_localPosition(a->localPosition());
    }
    to.set_fontSize(from.fontSize());
    to.fontStyle = from.fontStyle;
    to.alignment = from.alignment;
    to.set_lineSpacing(from.lineSpacing());
    to.set_supportRichText(from.supportRichText());
    to.set_resizeTextForBestFit(from.resizeTextForBestFit());
    to.resizeTextMinSize = from.resizeTextMinSize;
    to.resizeTextMaxSize = from.resizeTextMaxSize;
    to.set_horizontalOverflow(from.horizontalOverflow());
    to.verticalOverflow = from.verticalOverflow;
    to.set_raycastTarget(from.raycastTarget());
}

} // namespace

// With update set, the passed values go out to the views registered for the uuid, and this view is
// drawn without being registered. Otherwise the view is bound to the uuid, at once or after the
// wait; an empty uuid leaves the binding as it was.
void UserNameUI::Initialize(const UserData& user, bool wait, bool update) {
    int nameId = user.nameId;
    std::string name = user.name;
    const std::string uuid = user.playerUUID;
    if (update) {
        UpdateOtherName(uuid, nameId, name);
    } else if (!uuid.empty()) {
        // A cached entry for this uuid wins over the name and style passed in.
        auto found = UserDataManager::loadedUserAvatarByUUID.find(uuid);
        if (found != UserDataManager::loadedUserAvatarByUUID.end()) {
            nameId = found->second.nameId;
            name = found->second.name;
        }
        if (wait) {
            engine::Component* host = NameRoutineHost(this);
            // Drops a registration still waiting, so that an earlier uuid cannot replace the newer
            // one when its delay ends.
            if (registerRoutine_) host->StopCoroutine(registerRoutine_);
            registerRoutine_ = host->StartCoroutine(DelayRegister(engine::Ref<UserNameUI>(this), uuid));
        } else {
            Register(uuid);
        }
    }
    // Drawn at once even when wait is set; only the registration is delayed.
    InitName(nameId, name);
}

void UserNameUI::Initialize(int nameId, const std::string& name, const std::string& uuid, bool) {
    Register(uuid);
    InitName(nameId, name);
}

void UserNameUI::UpdateOtherName(const std::string& uuid, int nameId, const std::string& name) {
    const auto* views = UserNameUIManager::GetUserNameList(uuid);
    if (!views) return;
    // Initialize calls Register, which can change the manager's list, so the loop runs over a
    // copy.
    const std::vector<engine::Ref<UserNameUI>> copy = *views;
    for (const engine::Ref<UserNameUI>& view : copy)
        if (UserNameUI* shown = view.get()) shown->Initialize(nameId, name, uuid, false);
}

// AddUserName does not look for duplicates, so the early return keeps a view from being listed
// twice. The old uuid is left before playerUUID is overwritten, since it is the key to the old
// entry.
void UserNameUI::Register(const std::string& uuid) {
    if (hasRegister && uuid == playerUUID) return;
    hasRegister = true;
    if (!playerUUID.empty()) UserNameUIManager::RemoveUserName(playerUUID, this);
    if (!uuid.empty()) UserNameUIManager::AddUserName(uuid, this);
    playerUUID = uuid;
}

void UserNameUI::Remove() {
    if (!hasRegister) return;
    // playerUUID is kept, but with the flag cleared a later Register of the same uuid adds the
    // view again.
    hasRegister = false;
    if (!playerUUID.empty()) UserNameUIManager::RemoveUserName(playerUUID, this);
}

// Both parameters are taken by value so that they live in the coroutine across the wait; a
// reference could outlive its source.
engine::Routine UserNameUI::DelayRegister(engine::Ref<UserNameUI> view, std::string uuid) {
    co_await engine::WaitForSeconds(kWaitSeconds);
    if (UserNameUI* shown = view.get()) shown->Register(uuid);
}

void UserNameUI::InitName(int id, const std::string& name) {
    engine::Text* plain = defaultNameText.get();
    if (plain) plain->set_supportRichText(false);
    if (id >= 1) {
        // A repeated call with the same style and a live text only rewrites the name. A new style,
        // or a styled text that is gone, leads to a rebuild.
        if (id != currentNameId || !currentText) {
            if (engine::Text* old = currentText.get()) engine::Object::Destroy(old->gameObject());
            currentText = nullptr;
            UserDataManager* profile = UserDataManager::Instance();
            const engine::Prefab* style = profile ? profile->GetNameText(id) : nullptr;
            engine::GameObject* made = style && style->build ? engine::Instantiate(*style, transform()) : nullptr;
            engine::Text* styled = made ? made->GetComponentInChildren<engine::Text>(true) : nullptr;
            if (styled) {
                if (plain) CopyLook(*plain, *styled);
                // CopyLook runs only when there is a plain text, so markup is switched off here
                // for the other case too.
                styled->set_supportRichText(false);
                currentText = styled;
            }
            if (plain) plain->gameObject()->SetActive(false);
            currentNameId = id;
        }
        if (engine::Text* styled = currentText.get()) UIExtention::SetValue(styled, name);
        return;
    }
    if (plain) {
        plain->gameObject()->SetActive(true);
        plain->set_text(name);
    }
    // Back to the plain style: the styled text is destroyed and the id reset, so a later styled
    // call builds a new one.
    if (engine::Text* old = currentText.get()) engine::Object::Destroy(old->gameObject());
    currentText = nullptr;
    currentNameId = 0;
}

engine::Text* UserNameUI::CurrentText() const { return currentText ? currentText.get() : defaultNameText.get(); }

// InitName writes the full name again, so this has to be called after each change of name.
void UserNameUI::AdjustTextInLine(float maxWidth) {
    engine::Text* text = CurrentText();
    if (!text) return;
    const std::string content = text->text();
    UIExtention::AdjustContentTextInLine(text, maxWidth, content, false);
}

void UserNameUI::OnDestroy() {
    if (GameManager* game = engine::FindObjectOfType<GameManager>())
        if (registerRoutine_) game->StopCoroutine(registerRoutine_);
    Remove();
}
