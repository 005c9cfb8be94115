/*
 * Tries the pages in the order they were opened and adds a page only when each of them refuses the
 * box. Shelves never close, so a later small box can still fill space on an early page.
 */
#include "engine/render/ShelfPacker.h"

namespace engine {

bool ShelfPacker::PlaceOn(Page& page, int w, int h, PackedBox& out) const {
    const int width = w + kGap;
    const int height = h + kGap;
    // The lowest shelf the box fits in without wasting more than its own
    // height's worth of the shelf.
    for (Shelf& shelf : page.shelves) {
        // Shelf heights include the gap: a box 10 high needs 11 and takes shelves 11 to 22 high.
        if (shelf.height < height || shelf.height > height * 2 || shelf.used + width > pageSize_) continue;
        out.x = shelf.used;
        out.y = shelf.y;
        shelf.used += width;
        return true;
    }
    const int top = page.shelves.empty() ? kGap : page.shelves.back().y + page.shelves.back().height;
    if (top + height > pageSize_) return false;
    page.shelves.push_back(Shelf{top, height, kGap + width});
    out.x = kGap;
    out.y = top;
    return true;
}

std::optional<PackedBox> ShelfPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w + 2 * kGap > pageSize_ || h + 2 * kGap > pageSize_) return std::nullopt;
    PackedBox box{0, 0, 0, w, h};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (PlaceOn(pages_[i], w, h, box)) {
            box.page = static_cast<int>(i);
            return box;
        }
    }
    pages_.emplace_back();
    // The size check above leaves room for both gaps, so an empty page takes the box.
    if (!PlaceOn(pages_.back(), w, h, box)) return std::nullopt;
    box.page = static_cast<int>(pages_.size()) - 1;
    return box;
}

} // namespace engine
