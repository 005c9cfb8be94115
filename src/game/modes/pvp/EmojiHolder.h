#pragma once
// The race screen's emoji picker: one Emoji button per sprite, made from the
// hidden template under the holder.
//
// Main thread only.

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "modes/pvp/Emoji.h"

class EmojiHolder : public engine::Component {
    COMPONENT(, EmojiHolder)
public:
    engine::Prefab emojiPrefab;
    engine::Ref<engine::Transform> holder;
    std::vector<Emoji*> emojiList;

    // Fills the picker: emoji i shows sprite i and its button calls onClick(i).
    void Initialize(const std::vector<engine::Sprite>& sprites, std::function<void(int)> onClick);

    // A picker button, for a template's builder.
    static engine::Prefab EmojiTemplate();
};
