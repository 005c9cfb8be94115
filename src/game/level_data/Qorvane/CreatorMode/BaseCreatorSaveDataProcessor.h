#pragma once
// Base of the data assets that rework a level-creator record before a level
// is built from it.

namespace Qorvane::CreatorMode {

template <typename T>
class BaseCreatorSaveDataProcessor {
public:
    virtual ~BaseCreatorSaveDataProcessor() = default;

    virtual T ProcessSaveData(T saveData) = 0;
};

} // namespace Qorvane::CreatorMode
