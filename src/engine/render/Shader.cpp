/*
 * Gives each new name the next number from 1 in a static map, so ids depend on request order.
 */
#include "engine/render/Shader.h"

#include <map>
#include <string>

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    auto found = ids.find(name);
    if (found != ids.end()) return found->second;
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

} // namespace engine
