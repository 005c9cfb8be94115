#pragma once
// A feature manager of the game manager's object or children: it gives the
// name under which the game manager files it (GameManager::GetManagerComponent).

#include <string>

class IManagerComposition {
public:
    virtual ~IManagerComposition() = default;
    virtual std::string GetName() = 0;
};
