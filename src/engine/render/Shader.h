#pragma once
// Shader property names turned into the small ids materials and property
// blocks are addressed with: the same name always gives the same id.

#include <string_view>

namespace engine {

class Shader {
public:
    Shader() = delete;

    static int PropertyToID(std::string_view name);
};

} // namespace engine
