#pragma once
// The rows of the list and immediate claim panels: the lines cut into
// chunks (more than 4 lines: 3 a row, else 2 a row, the last row takes what
// is left), each chunk in a row kept from an earlier opening or made from
// the row template; the rows beyond the chunks stay hidden.

#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class RewardVisualClaim;
class RowRewardVisualClaim;

namespace ClaimRows {

// Lines a row takes: 3 when there are more than 4, else 2.
int ChunkSize(std::size_t lines);
std::vector<std::vector<DataResource>> Chunks(const std::vector<DataResource>& lines);
// Hides every row, then fills one row per chunk, making rows as needed.
void Build(std::vector<engine::Ref<RowRewardVisualClaim>>& rows, const engine::Prefab& rowPrefab,
           engine::RectTransform* holder, const std::vector<DataResource>& lines);
// The shown items of the rows in order, up to the first hidden row.
std::vector<RewardVisualClaim*> ActiveItems(const std::vector<engine::Ref<RowRewardVisualClaim>>& rows);
void EnableLayouts(const std::vector<engine::Ref<RowRewardVisualClaim>>& rows, bool on);

} // namespace ClaimRows
