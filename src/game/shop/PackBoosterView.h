#pragma once
// The booster an offer sells, drawn from the second gift of its first option
// (the first is the gold that comes with it): its description and its icon.

#include <string_view>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PackBoosterView {

// The index of the gift the booster views show.
inline constexpr std::size_t kBoosterGift = 1;

// Writes the booster gift into the text and the image; with fewer gifts the
// two stay empty and one line names the pack.
void Show(const std::vector<DataResource>& gifts, std::string_view packName, const engine::Ref<engine::Text>& text,
          const engine::Ref<engine::Image>& image);

} // namespace PackBoosterView
