/*
 * Maps property names to getter and setter closures for the rest of the animation code. The one
 * table is built inside Properties() on the first call, so a Register made during start-up finds
 * it ready whatever the order. Register writes entries, Find looks up an exact name, and Resolve
 * tries Find first and then reads a channel suffix. The pointers handed out lead into the map and
 * stay valid as other names are added; registering the same name again changes the property behind
 * them.
 */
#include "engine/anim/anim_bindings.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <map>

namespace engine {
namespace {

using Table = std::map<std::string, AnimProperty, std::less<>>;

AnimProperty Vec3Property(glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3)) {
    AnimProperty p;
    p.size = 3;
    p.get = [get](Object& o, AnimValue& v) {
        const glm::vec3 x = (o.transform().*get)();
        v = {x.x, x.y, x.z, 0.0f};
        return true;
    };
    p.set = [set](Object& o, const AnimValue& v) { (o.transform().*set)({v[0], v[1], v[2]}); };
    return p;
}

// The registry of one process: filled with the transform properties on first use,
// extended by the layers above at start-up.
Table& Properties() {
    static Table table = [] {
        Table t;
        t["localPosition"] = Vec3Property(&Transform::localPosition, &Transform::setLocalPosition);
        t["localEulerAngles"] =
            Vec3Property(&Transform::localEulerAngles, &Transform::setLocalEulerAngles);
        t["localScale"] = Vec3Property(&Transform::localScale, &Transform::setLocalScale);
        AnimProperty active;
        active.size = 1;
        active.discrete = true;
        active.get = [](Object& o, AnimValue& v) {
            v = {o.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
            return true;
        };
        active.set = [](Object& o, const AnimValue& v) { o.SetActive(v[0] > 0.5f); };
        t["active"] = std::move(active);
        return t;
    }();
    return table;
}

int ChannelOf(char c) {
    switch (c) {
    case 'x':
    case 'r':
        return 0;
    case 'y':
    case 'g':
        return 1;
    case 'z':
    case 'b':
        return 2;
    case 'w':
    case 'a':
        return 3;
    default:
        return -1;
    }
}

} // namespace

void AnimBindings::Register(std::string name, AnimProperty property) {
    if (property.size < 1 || property.size > 4 || !property.get || !property.set) {
        Log::Error("AnimBindings: property " + name +
                   " needs 1 to 4 channels, a getter and a setter");
        return;
    }
    Properties()[std::move(name)] = std::move(property);
}

const AnimProperty* AnimBindings::Find(std::string_view name) {
    Table& t = Properties();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

const AnimProperty* AnimBindings::Resolve(std::string_view name, int& channel) {
    channel = -1;
    // The full name goes first, so a property registered with a dot and a letter at its end wins
    // over the suffix reading.
    if (const AnimProperty* p = Find(name))
        return p;
    if (name.size() < 3 || name[name.size() - 2] != '.')
        return nullptr;
    const int ch = ChannelOf(name.back());
    const AnimProperty* p = Find(name.substr(0, name.size() - 2));
    // The channel must exist in the property: "localScale.y" gives channel 1, while "localScale.w"
    // asks for channel 3 of a size of 3 and is refused.
    if (!p || ch < 0 || ch >= p->size)
        return nullptr;
    channel = ch;
    return p;
}

} // namespace engine
