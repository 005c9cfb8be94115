#pragma once
// A part of a level controller: the board builder, the touch input, the
// free-rope detector, the shuffle part and the timer part.

namespace Vornic {

class AbsLevelController;

class ILevelControllerComponent {
public:
    virtual ~ILevelControllerComponent() = default;
    // Once, when the controller is initialised.
    virtual void Initialized(AbsLevelController* levelController) = 0;
    // At every level load, before the board is built.
    virtual void Setup() = 0;
    // When the level's board is cleared.
    virtual void Clear() = 0;
    // When the controller is deactivated.
    virtual void Dispose() = 0;
};

} // namespace Vornic
