#pragma once
// What a class of the game tells about itself in place of reflection: its
// name, the class it is made from and the fields, properties, methods and
// constructors it declares, each in declaration order. A class describes
// itself once, in a friend Reflect that returns its description (a class
// made from it does not inherit the description; it gives its own or none):
//
//   friend const ReflectedType& Reflect(std::type_identity<GenMapCircle>) {
//       static const ReflectedType type = ReflectedType("GenMapCircle", ReflectedTypeOf<Base>())
//                                             .Field("listMaps")
//                                             .Field("data", ReflectedType::kPrivate)
//                                             .Method("CanGenerate");
//       return type;
//   }

#include <concepts>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

class ReflectedType;

struct ReflectedMember {
    std::string name;
    // The class that declares the member.
    const ReflectedType* declaringType = nullptr;
    bool isPublic = true;
    bool isStatic = false;

    friend bool operator==(const ReflectedMember&, const ReflectedMember&) = default;
};

class ReflectedType {
public:
    static constexpr bool kPrivate = false;
    static constexpr bool kStatic = true;

    explicit ReflectedType(std::string name, const ReflectedType* baseType = nullptr)
        : name_(std::move(name)), baseType_(baseType) {}
    // Descriptions are referred to by address: not copied once they are made.
    ReflectedType(const ReflectedType&) = delete;
    ReflectedType& operator=(const ReflectedType&) = delete;
    ReflectedType(ReflectedType&&) = default;
    ReflectedType& operator=(ReflectedType&&) = default;

    const std::string& name() const { return name_; }
    // The class this one is made from; null for a class made from none.
    const ReflectedType* baseType() const { return baseType_; }

    ReflectedType&& Field(std::string member, bool isPublic = true, bool isStatic = false) && {
        fields_.push_back({std::move(member), isPublic, isStatic});
        return std::move(*this);
    }
    ReflectedType&& Property(std::string member, bool isPublic = true, bool isStatic = false) && {
        properties_.push_back({std::move(member), isPublic, isStatic});
        return std::move(*this);
    }
    ReflectedType&& Method(std::string member, bool isPublic = true, bool isStatic = false) && {
        methods_.push_back({std::move(member), isPublic, isStatic});
        return std::move(*this);
    }
    ReflectedType&& Constructor(bool isPublic = true, bool isStatic = false) && {
        constructors_.push_back({isStatic ? ".cctor" : ".ctor", isPublic, isStatic});
        return std::move(*this);
    }

    // The members this class declares itself, in declaration order.
    std::vector<ReflectedMember> fields() const { return Members(fields_); }
    std::vector<ReflectedMember> properties() const { return Members(properties_); }
    std::vector<ReflectedMember> methods() const { return Members(methods_); }
    std::vector<ReflectedMember> constructors() const { return Members(constructors_); }

private:
    struct Declared {
        std::string name;
        bool isPublic;
        bool isStatic;
    };

    std::vector<ReflectedMember> Members(const std::vector<Declared>& declared) const {
        std::vector<ReflectedMember> members;
        members.reserve(declared.size());
        for (const Declared& d : declared) members.push_back(ReflectedMember{d.name, this, d.isPublic, d.isStatic});
        return members;
    }

    std::string name_;
    const ReflectedType* baseType_;
    std::vector<Declared> fields_;
    std::vector<Declared> properties_;
    std::vector<Declared> methods_;
    std::vector<Declared> constructors_;
};

// The description of T when T gives one of its own, else null.
template <typename T>
const ReflectedType* ReflectedTypeOf() {
    if constexpr (requires {
                      { Reflect(std::type_identity<T>{}) } -> std::same_as<const ReflectedType&>;
                  })
        return &Reflect(std::type_identity<T>{});
    else
        return nullptr;
}
