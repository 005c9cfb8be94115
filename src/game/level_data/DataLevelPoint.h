#pragma once
// The player's difficulty points: one score per won level, in order
// (pointWins), and the older form that held the scores alone (points).

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "level_data/DataTimePlayLevel.h"

namespace Vornic {

class DataLevelPoint {
public:
    std::vector<float> points;
    std::optional<std::vector<DataTimePlayLevel>> pointWins;

    // The mean score of the last `step` won levels (all of them when step is
    // below 1); -1 without any.
    float GetAveragePoint(int step) const {
        if (!pointWins || pointWins->empty()) return -1.0f;
        std::vector<float> scores;
        scores.reserve(pointWins->size());
        for (const DataTimePlayLevel& win : *pointWins) scores.push_back(win.point);
        return MeanOfLast(scores, step);
    }
    // The same rule over the older form.
    float getOldAveragePoint(int step) const {
        if (points.empty()) return -1.0f;
        return MeanOfLast(points, step);
    }

private:
    static float MeanOfLast(const std::vector<float>& scores, int step) {
        const std::size_t count =
            step < 1 ? scores.size() : std::min(scores.size(), static_cast<std::size_t>(step));
        float sum = 0.0f;
        for (std::size_t i = scores.size() - count; i < scores.size(); ++i) sum += scores[i];
        return sum / static_cast<float>(count);
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataLevelPoint& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "points", d.points);
    JsonFields::Write(j, "pointWins", d.pointWins);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataLevelPoint& d) {
    JsonFields::ExpectObject(j, "DataLevelPoint");
    JsonFields::Read(j, "points", d.points);
    JsonFields::Read(j, "pointWins", d.pointWins);
}

} // namespace Vornic
