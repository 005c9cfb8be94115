#pragma once
// Marks the plain-object singletons that the singleton registry can hold.

namespace master {

class ISingletonObj {
public:
    virtual ~ISingletonObj() = default;
};

} // namespace master
