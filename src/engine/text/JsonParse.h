#pragma once
// The one parse of JSON that comes from outside the program: files, stored
// preferences, server answers, remote values. Such a text is refused before
// it is parsed when it is larger than the reader's bound or nests deeper
// than kMaxJsonNesting (JsonNesting.h), because the JSON library copies,
// compares and writes values by recursion. Every reader of outside JSON
// calls one of these; a check of the tree (tools/check_json_parse.cmake)
// keeps the JSON library's own parse out of the rest of the code.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/text/JsonNesting.h"

namespace engine {

// Largest JSON text parsed unless the reader gives its own bound. The
// largest documents the game reads (a remote configuration, the records of
// an event's entrants) take some hundreds of kilobytes.
inline constexpr std::size_t kMaxJsonBytes = std::size_t{8} * 1024 * 1024;

// Why the text is refused before any parse (too large, nested too deep),
// or empty when it may be parsed.
std::string JsonTextProblem(std::string_view text, std::size_t maxBytes = kMaxJsonBytes);

// The text's value, or a discarded value (is_discarded()) when the text is
// refused or is not JSON; *reason then says why.
template <typename Json = nlohmann::json>
Json ParseJson(std::string_view text, std::string* reason = nullptr, std::size_t maxBytes = kMaxJsonBytes) {
    std::string problem = JsonTextProblem(text, maxBytes);
    if (problem.empty()) {
        try {
            return Json::parse(text);
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    if (reason) *reason = std::move(problem);
    return Json(nlohmann::detail::value_t::discarded);
}

template <typename Json = nlohmann::json>
Json ParseJson(std::span<const std::uint8_t> bytes, std::string* reason = nullptr,
               std::size_t maxBytes = kMaxJsonBytes) {
    return ParseJson<Json>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), reason,
                           maxBytes);
}

// The text's value; throws std::length_error for a refused text and the JSON
// library's parse error for one that is not JSON. For readers that turn any
// error of a document into their own log line.
template <typename Json = nlohmann::json>
Json ParseJsonOrThrow(std::string_view text, std::size_t maxBytes = kMaxJsonBytes) {
    if (std::string problem = JsonTextProblem(text, maxBytes); !problem.empty()) throw std::length_error(problem);
    return Json::parse(text);
}

} // namespace engine
