#pragma once
// Member-by-member copies between objects. C++ has no run-time reflection, so a
// type lists the public members the copier may see, by name:
//
//   struct Hero {
//       int gold = 0;
//       int level() const { return level_; }
//       void setLevel(int v) { level_ = v; }
//       static const Oxbe::Members& CopierMembers() {
//           static const Oxbe::Members m = Oxbe::MembersOf<Hero>()
//               .Field("gold", &Hero::gold)
//               .Property<int>("level", &Hero::level, &Hero::setLevel)
//               .Build();
//           return m;
//       }
//   };
//   Oxbe::Copier::Copy(heroA, heroB);
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Oxbe {

struct Members {
    struct Property {
        std::string name;
        // Marked obsolete: never copied.
        bool obsolete = false;
        std::function<std::any(const void*)> get;
        // Empty for a read-only property. Throws when the value does not fit.
        std::function<void(void*, const std::any&)> set;
    };
    struct Field {
        std::string name;
        std::function<std::any(const void*)> get;
        std::function<void(void*, const std::any&)> set;
    };
    std::vector<Property> properties;
    std::vector<Field> fields;

    const Property* FindProperty(const std::string& name) const;
    const Field* FindField(const std::string& name) const;
};

template <class T> class MembersOf {
public:
    template <class V> MembersOf& Field(std::string name, V T::*member) {
        members_.fields.push_back(
            {std::move(name),
             [member](const void* o) { return std::any(static_cast<const T*>(o)->*member); },
             [member](void* o, const std::any& v) {
                 static_cast<T*>(o)->*member = std::any_cast<const V&>(v);
             }});
        return *this;
    }
    // A property with a getter and, unless empty, a setter.
    template <class V>
    MembersOf& Property(std::string name, std::function<V(const T&)> get,
                        std::function<void(T&, V)> set = nullptr, bool obsolete = false) {
        Members::Property p{
            std::move(name), obsolete,
            [get](const void* o) { return std::any(get(*static_cast<const T*>(o))); }, nullptr};
        if (set)
            p.set = [set](void* o, const std::any& v) {
                set(*static_cast<T*>(o), std::any_cast<const V&>(v));
            };
        members_.properties.push_back(std::move(p));
        return *this;
    }
    template <class V>
    MembersOf& Property(std::string name, V (T::*get)() const, void (T::*set)(V) = nullptr,
                        bool obsolete = false) {
        std::function<void(T&, V)> setter;
        if (set)
            setter = [set](T& t, V v) { (t.*set)(std::move(v)); };
        return Property<V>(
            std::move(name), [get](const T& t) { return (t.*get)(); }, setter, obsolete);
    }
    Members Build() { return std::move(members_); }

private:
    Members members_;
};

// What the form for two objects of any type copies between; the most derived
// type's members() describes the whole object.
class Reflected {
public:
    virtual ~Reflected() = default;
    virtual const Members& members() const = 0;
};

class Copier {
public:
    // Properties (not obsolete) the target can write; then fields, a field the
    // target lacks or cannot take logged as "field writting error: <name>". Ends
    // with "Copy sucessful!".
    static void Copy(const Reflected& from, Reflected& to);
    // The same without the closing line.
    template <class T> static void Copy(const T& from, T& to) {
        CopyMembers(T::CopierMembers(), &from, T::CopierMembers(), &to);
    }
    // The same with the closing line.
    template <class T1, class T2> static void Copy(const T1& from, T2& to) {
        CopyMembers(T1::CopierMembers(), &from, T2::CopierMembers(), &to);
        LogDone();
    }

private:
    static void CopyMembers(const Members& fromType, const void* from, const Members& toType,
                            void* to);
    static void LogDone();
};

} // namespace Oxbe
