#pragma once
// One coloured sprite piece of a map-stage description.

#include <optional>
#include <string>
#include <vector>

#include "board/building/Vector3Map.h"

namespace Vornic {

struct DataSpriteMap {
    // Piece number within its art family.
    int ID = 0;
    // The art family (the folder of the piece templates).
    std::string IDConcept;
    // Tint as hexadecimal RGB without "#".
    std::string color;
    Vector3Map position;
    // Local Euler angles in degrees.
    Vector3Map rotation;
    // Local scale of the piece's sprite.
    Vector3Map scale{1.0f, 1.0f, 1.0f};
    // Hole masks on the piece, local to the piece's second child; may be absent.
    std::optional<std::vector<Vector3Map>> listHolderMaskAdd;
    std::vector<int> listHolderRemove;
};

} // namespace Vornic
