#pragma once
// Small framework helpers used across the game: layer tests, rounding,
// player-name check, enum conversion and JSON text of values.

#include "core/TypeRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/LayerMask.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/JsonParse.h"
#include "engine/tween/Sequence.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace master {

template <typename T>
inline constexpr bool kIsSharedPtr = false;
template <typename T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

// The JSON document type a value is written and read with: the ordered one,
// which keeps members in their declared order, when the value's to_json and
// from_json take it; else the plain one (the library's struct macros only
// define those).
template <typename T>
inline constexpr bool kHasOrderedJson =
    std::is_constructible_v<nlohmann::ordered_json, const T&> &&
    requires(const nlohmann::ordered_json& json) { json.template get<T>(); };

template <typename T>
using JsonFor = std::conditional_t<kHasOrderedJson<T>, nlohmann::ordered_json, nlohmann::json>;

// Compact JSON text of a value; bytes that are not UTF-8 become U+FFFD.
template <typename T>
std::string ToJsonText(const T& value) {
    using Json = JsonFor<T>;
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

class MasterHelper {
public:
    MasterHelper() = delete;

    // Layer idxLayerCheck (taken modulo 32) is in the mask.
    static bool HasLayer(int idxLayerCheck, engine::LayerMask valueAllLayer);
    // Every layer of layerCheck is in allLayer (an empty layerCheck passes).
    static bool HasLayer(engine::LayerMask layerCheck, engine::LayerMask allLayer);
    static bool HasLayerValue(int valueLayerCheck, int valueAllLayer);

    // Rounds to indexRound decimals in single precision, halves to even.
    static float Round(float _value, int indexRound = 0);
    static float Floor(float _value, int indexRound = 0);
    static float Ceil(float _value, int indexRound = 0);

    // A player name: letters, combining marks and digits of any script, the
    // apostrophe, space, full stop and hyphen; not empty, not starting with a space.
    static bool ValidateName(const std::string& input);

    // The enum value with this number, also when no member bears it.
    template <typename T>
        requires std::is_enum_v<T>
    static T CovertToEnum(int idEnum) {
        return static_cast<T>(idEnum);
    }

    // The value with this number, or the default when no member bears it.
    template <engine::NamedEnum T>
    static T CovertToEnum(int idEnum, T defaulEnum) {
        const T value = static_cast<T>(idEnum);
        return engine::EnumName(value).empty() ? defaulEnum : value;
    }

    // The value named by the text (a member name, a decimal number, or
    // member names joined by commas and OR-ed together); 0 when it names nothing.
    template <engine::NamedEnum T>
    static T CovertToEnum(std::string_view nameOfEnum) {
        return ParseEnum<T>(nameOfEnum).value_or(static_cast<T>(0));
    }

    template <engine::NamedEnum T>
    static T CovertToEnum(std::string_view nameOfEnum, T defaulEnum) {
        return ParseEnum<T>(nameOfEnum).value_or(defaulEnum);
    }

    // Kept for callers that trace values while debugging; does nothing.
    template <typename T>
    static void Debug(const T&) {}

    // Every concrete class of the game registered as an implementation of T,
    // in registration order.
    template <typename T>
    static const std::vector<typename TypeRegistry<T>::Entry>& GetAllTypesThatImplement() {
        return TypeRegistry<T>::Entries();
    }

    // A T read from JSON text; any failure gives T{} (null for a shared_ptr).
    template <typename T>
    static T JsonDeserialize(const std::string& ob) {
        try {
            if constexpr (kIsSharedPtr<T>) {
                using Value = typename T::element_type;
                const auto json = engine::ParseJsonOrThrow<JsonFor<Value>>(ob);
                if (json.is_null()) return nullptr;
                return std::make_shared<Value>(json.template get<Value>());
            } else {
                return engine::ParseJsonOrThrow<JsonFor<T>>(ob).template get<T>();
            }
        } catch (...) {
            return T{};
        }
    }

    // Compact JSON text of the value with the library's default settings;
    // null for a null shared_ptr.
    template <typename T>
    static std::string JsonSerializeObject(const T& t) {
        if constexpr (kIsSharedPtr<T>) {
            if (!t) return "null";
            return JsonSerializeObject(*t);
        } else {
            return ToJsonText(t);
        }
    }

private:
    static std::string_view TrimSpaces(std::string_view text) {
        constexpr std::string_view kSpaces = " \t\n\r\f\v";
        const auto first = text.find_first_not_of(kSpaces);
        if (first == std::string_view::npos) return {};
        const auto last = text.find_last_not_of(kSpaces);
        return text.substr(first, last - first + 1);
    }

    template <engine::NamedEnum T>
    static std::optional<T> ParseEnum(std::string_view text) {
        using Bits = std::underlying_type_t<T>;
        text = TrimSpaces(text);
        if (text.empty()) return std::nullopt;

        const char lead = text.front();
        if ((lead >= '0' && lead <= '9') || lead == '-' || lead == '+') {
            std::string_view digits = lead == '+' ? text.substr(1) : text;
            if (lead == '+' && (digits.empty() || digits.front() < '0' || digits.front() > '9'))
                return std::nullopt;
            Bits number{};
            const char* end = digits.data() + digits.size();
            const auto [stop, error] = std::from_chars(digits.data(), end, number);
            if (error != std::errc{} || stop != end) return std::nullopt;
            return static_cast<T>(number);
        }

        Bits bits{};
        while (true) {
            const auto comma = text.find(',');
            const auto member = engine::EnumFromName<T>(TrimSpaces(text.substr(0, comma)));
            if (!member) return std::nullopt;
            bits = static_cast<Bits>(bits | static_cast<Bits>(*member));
            if (comma == std::string_view::npos) break;
            text = text.substr(comma + 1);
        }
        return static_cast<T>(bits);
    }

public:
    // Fills a UI list from a template: row i is item i of `objs` when there is
    // one, else a new copy of `objPf` made under `holdObj` and appended; each
    // of the `num` rows is then given to onSetup, which activates and fills
    // it. Rows from `num` on are hidden. Nothing here activates a row: new
    // copies start inactive, as copies of a hidden template do. With a null
    // `objs` the rows go into a list of its own.
    template <typename T>
    static void InitListObj(int num, const engine::Prefab& objPf, std::vector<T*>* objs, engine::Transform* holdObj,
                            const std::type_identity_t<std::function<void(T*, int)>>& onSetup) {
        std::vector<T*> ownList;
        std::vector<T*>& rows = objs ? *objs : ownList;
        for (int i = 0; i < num; ++i) {
            const auto index = static_cast<std::size_t>(i);
            if (index >= rows.size()) {
                T* row = InstantiateRow<T>(objPf, holdObj);
                if (!row) return;
                rows.push_back(row);
            }
            if (onSetup) onSetup(rows[index], i);
        }
        for (std::size_t i = num > 0 ? static_cast<std::size_t>(num) : 0; i < rows.size(); ++i)
            if (rows[i]) rows[i]->gameObject()->SetActive(false);
    }

    // The same with one row per entry of `data` (a null `data` means none).
    template <typename TData, typename T>
    static void InitListObj(const std::vector<TData>* data, const engine::Prefab& objPf, std::vector<T*>* objs,
                            engine::Transform* holdObj, const std::type_identity_t<std::function<void(T*, int)>>& onSetup) {
        InitListObj<T>(data ? static_cast<int>(data->size()) : 0, objPf, objs, holdObj, onSetup);
    }

    // InitListObj over a data list, giving the caller a new, empty tween
    // sequence to fill with the rows' entrance.
    template <typename TData, typename T>
    static engine::Sequence InitListObjTween(const std::vector<TData>* data, const engine::Prefab& objPf,
                                             std::vector<T*>* objs, engine::Transform* holdObj,
                                             const std::type_identity_t<std::function<void(T*, int)>>& onSetup) {
        InitListObj<TData, T>(data, objPf, objs, holdObj, onSetup);
        return NewSequence();
    }

private:
    static engine::Sequence NewSequence();

    // A copy of the template under `parent`, built inactive: nothing of it
    // wakes before it is first shown.
    static engine::GameObject* InstantiateInactive(const engine::Prefab& objPf, engine::Transform* parent);

    template <typename T>
    static T* InstantiateRow(const engine::Prefab& objPf, engine::Transform* holdObj) {
        engine::GameObject* root = InstantiateInactive(objPf, holdObj);
        if (!root) return nullptr;
        if (T* row = root->GetComponent<T>()) return row;
        std::string type = "of the row type";
        if constexpr (requires { T::StaticTypeName(); }) type = std::string(T::StaticTypeName());
        engine::Log::Error("InitListObj: the template " + objPf.name + " has no component " + type);
        return nullptr;
    }
};

} // namespace master
