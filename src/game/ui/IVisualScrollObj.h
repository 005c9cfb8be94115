#pragma once
// A row that the rank-change animation can lift and drop: it plays its own
// lift and drop and calls the then-action when done.

#include <functional>

class IVisualScrollObj {
public:
    virtual ~IVisualScrollObj() = default;
    virtual void SetActiveVisual(bool active) = 0;
    virtual void VisualOnStartMove(std::function<void()> then) = 0;
    virtual void VisualOnEndMove(std::function<void()> then) = 0;
};
