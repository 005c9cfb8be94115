/*
 * Turns an integer colour id into a palette entry, falling back to logged white when there is
 * nothing to wrap into.
 */
#include "economy/ColorScriptTableObj.h"

#include <string>

#include "engine/core/Log.h"

glm::vec4 ColorScriptTableObj::GetColor(int index) const {
    if (listColors.empty()) {
        engine::Log::Error("ColorScriptTableObj: the palette is empty; colour " + std::to_string(index) +
                           " drawn white");
        return kFallbackColor;
    }
    const int size = static_cast<int>(listColors.size());
    // The second remainder handles negatives: with 5 colours, 7 gives 2 and -1 gives (-1 + 5) % 5
    // = 4.
    const int wrapped = ((index % size) + size) % size;
    return listColors[static_cast<std::size_t>(wrapped)];
}
