#pragma once
// An integer grid box: the cells where a knot may be dropped. It covers the
// columns min.x .. max.x - 1 and the rows min.y .. max.y - 1.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

struct RectRegion {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool Contains(const glm::ivec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    // The boxes one row high that cover the given cells: each row's columns
    // in runs of neighbours, rows in order of their first cell. A repeated
    // cell ends a run.
    static std::vector<RectRegion> RowRuns(const std::vector<glm::ivec2>& cells) {
        std::vector<std::pair<int, std::vector<int>>> rows;
        for (const glm::ivec2& cell : cells) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == cell.y; });
            if (row == rows.end()) {
                rows.push_back({cell.y, {}});
                row = rows.end() - 1;
            }
            row->second.push_back(cell.x);
        }
        std::vector<RectRegion> regions;
        for (auto& [row, columns] : rows) {
            std::sort(columns.begin(), columns.end());
            std::size_t start = 0;
            for (std::size_t i = 1; i <= columns.size(); ++i) {
                if (i < columns.size() && columns[i] == columns[i - 1] + 1) continue;
                regions.push_back(RectRegion{glm::ivec2(columns[start], row), glm::ivec2(columns[i - 1] + 1, row + 1)});
                start = i;
            }
        }
        return regions;
    }
};
