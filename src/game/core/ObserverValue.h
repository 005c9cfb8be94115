#pragma once
// The value a notifier channel carries: nothing (null), an integer, a bool, a
// scene object (a knot, a clamp) or a shared record (a battle-pass key).
//
// Two values are equal when they hold the same kind and equal contents:
// integers and bools by value (an int never equals a bool), scene objects by
// identity, records of the same type by their own == when they have one,
// else by identity. A channel that is notified without force uses this to
// skip repeats.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace master {

class ObserverValue {
public:
    ObserverValue() = default;
    ObserverValue(std::nullptr_t) {}
    ObserverValue(int value) : value_(value) {}
    template <typename B>
        requires std::same_as<B, bool>
    ObserverValue(B value) : value_(value) {}
    // A null object pointer is a null value.
    template <typename T>
        requires std::derived_from<T, engine::Object>
    ObserverValue(T* object) {
        if (object) value_ = engine::Ref<engine::Object>(object);
    }
    template <typename T>
        requires std::derived_from<T, engine::Object>
    ObserverValue(const engine::Ref<T>& object) : ObserverValue(object.get()) {}

    // Boxes a copy of a record.
    template <typename T>
    static ObserverValue Record(T record) {
        return Record(std::make_shared<const std::decay_t<T>>(std::move(record)));
    }
    // Shares an existing record.
    template <typename T>
    static ObserverValue Record(std::shared_ptr<const T> record) {
        ObserverValue boxed;
        if (record) boxed.value_ = Box{std::move(record), &kTypeTag<T>, &EqualRecords<T>};
        return boxed;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsInt() const { return std::holds_alternative<int>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsObject() const { return std::holds_alternative<engine::Ref<engine::Object>>(value_); }
    bool IsRecord() const { return std::holds_alternative<Box>(value_); }

    // The integer, or fallback when the value is not one.
    int AsInt(int fallback = 0) const {
        const int* v = std::get_if<int>(&value_);
        return v ? *v : fallback;
    }
    // The bool, or fallback when the value is not one.
    bool AsBool(bool fallback = false) const {
        const bool* v = std::get_if<bool>(&value_);
        return v ? *v : fallback;
    }
    // The object as a T; null when the value holds no T or it was destroyed.
    template <typename T>
    T* AsObject() const {
        const auto* ref = std::get_if<engine::Ref<engine::Object>>(&value_);
        return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
    }
    // The record as a T; null when the value holds no record of type T.
    template <typename T>
    std::shared_ptr<const T> AsRecord() const {
        const Box* box = std::get_if<Box>(&value_);
        if (!box || box->type != &kTypeTag<T>) return nullptr;
        return std::static_pointer_cast<const T>(box->data);
    }

    friend bool operator==(const ObserverValue& a, const ObserverValue& b) { return a.value_ == b.value_; }

private:
    struct Box {
        std::shared_ptr<const void> data;
        const void* type;
        bool (*equals)(const void*, const void*);

        friend bool operator==(const Box& a, const Box& b) {
            if (a.type != b.type) return false;
            return a.data == b.data || a.equals(a.data.get(), b.data.get());
        }
    };

    template <typename T>
    static constexpr char kTypeTag = 0;

    template <typename T>
    static bool EqualRecords(const void* a, const void* b) {
        if constexpr (std::equality_comparable<T>)
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        else
            return a == b;
    }

    std::variant<std::monostate, int, bool, engine::Ref<engine::Object>, Box> value_;
};

} // namespace master
