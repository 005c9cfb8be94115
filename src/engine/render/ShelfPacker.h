#pragma once
// Places boxes on square pages in shelves: rows as tall as their tallest box,
// filled left to right, a new shelf under the last one when a row is full and
// a new page when a page is. Every box is kept apart from its neighbours by
// a gap, so a picture's edge never takes colour from the next one. Boxes
// larger than a page are refused.

#include <optional>
#include <vector>

namespace engine {

struct PackedBox {
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class ShelfPacker {
public:
    // Pixels between two boxes and between a box and the page's edge.
    static constexpr int kGap = 1;

    explicit ShelfPacker(int pageSize) : pageSize_(pageSize) {}

    std::optional<PackedBox> Place(int w, int h);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return pageSize_; }
    void Clear() { pages_.clear(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
    };

    bool PlaceOn(Page& page, int w, int h, PackedBox& out) const;

    int pageSize_;
    std::vector<Page> pages_;
};

} // namespace engine
