/*
 * Lays reward lines out in rows that are reused between openings. Build fills rows from the front
 * and leaves the surplus hidden, and ActiveItems relies on that order when it stops at the first
 * hidden row.
 */
#include "economy/ClaimRows.h"

#include <algorithm>

#include "economy/RewardVisualClaim.h"
#include "economy/RowRewardVisualClaim.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ClaimRows {

namespace {
constexpr std::size_t kManyLines = 4;
constexpr int kWideRow = 3;
constexpr int kNarrowRow = 2;
} // namespace

// 4 lines make rows of 2 and 2, 5 make 3 and 2, and 7 make 3, 3 and 1.
int ChunkSize(std::size_t lines) { return lines > kManyLines ? kWideRow : kNarrowRow; }

std::vector<std::vector<DataResource>> Chunks(const std::vector<DataResource>& lines) {
    std::vector<std::vector<DataResource>> chunks;
    const auto size = static_cast<std::size_t>(ChunkSize(lines.size()));
    // The end is capped at the line count, so the last chunk may be short; an empty list gives no
    // chunks.
    for (std::size_t at = 0; at < lines.size(); at += size) {
        const std::size_t end = std::min(at + size, lines.size());
        chunks.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return chunks;
}

void Build(std::vector<engine::Ref<RowRewardVisualClaim>>& rows, const engine::Prefab& rowPrefab,
           engine::RectTransform* holder, const std::vector<DataResource>& lines) {
    // Hiding all rows first keeps those of a longer earlier list from showing stale rewards.
    for (const auto& row : rows)
        if (row) row->gameObject()->SetActive(false);
    const auto chunks = Chunks(lines);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // The list grows by at most one row per chunk, so rows[i] exists from here on.
        if (i >= rows.size()) rows.emplace_back(engine::Instantiate<RowRewardVisualClaim>(rowPrefab, holder));
        RowRewardVisualClaim* row = rows[i].get();
        if (!row) continue;
        // Shown before it is filled.
        row->gameObject()->SetActive(true);
        row->Initialize(chunks[i]);
    }
}

std::vector<RewardVisualClaim*> ActiveItems(const std::vector<engine::Ref<RowRewardVisualClaim>>& rows) {
    std::vector<RewardVisualClaim*> items;
    for (const auto& row : rows) {
        // Rows past this one hold no current chunk, though they may still hold items of an earlier
        // opening.
        if (!row || !row->gameObject()->activeSelf()) break;
        for (RewardVisualClaim* item : row->GetActiveVisual()) items.push_back(item);
    }
    return items;
}

void EnableLayouts(const std::vector<engine::Ref<RowRewardVisualClaim>>& rows, bool on) {
    for (const auto& row : rows)
        if (row && row->gameObject()->activeSelf()) row->EnableLayouGroup(on);
}

} // namespace ClaimRows
