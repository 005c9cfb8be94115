/*
 * Runs the star shop popup: each showing rewrites the star count, and the close button clicks and
 * hides it.
 */
#include "economy/PopupCardStar.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "engine/text/Format.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"

void PopupCardStar::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<PopupCardStar> self(this);
    if (engine::Button* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
}

void PopupCardStar::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // The text is a snapshot: if the stars change while the popup is open, SetNumStar has to be
    // called again.
    SetNumStar();
}

void PopupCardStar::OnClickClose() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    Hide();
}

void PopupCardStar::SetNumStar() {
    UIExtention::SetValue(txtStar.get(), engine::Format("{0}", CollectionCardManager::NumStar()));
}
