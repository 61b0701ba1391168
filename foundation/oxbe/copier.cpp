/*
 * Copies values between two objects through their listed members, matched by name and passed as
 * std::any. Properties go first and fields second, so a field that shares storage with a property
 * has the last word. Each member is copied in its own try block, so one that fails is logged and
 * the rest still follow.
 */
#include "foundation/oxbe/copier.h"

#include "engine/log/log.h"

#include <exception>
#include <stdexcept>

namespace Oxbe {

const Members::Property* Members::FindProperty(const std::string& name) const {
    for (const Property& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

const Members::Field* Members::FindField(const std::string& name) const {
    for (const Field& f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

void Copier::CopyMembers(const Members& fromType, const void* from, const Members& toType,
                         void* to) {
    for (const Members::Property& p : fromType.properties) {
        if (p.obsolete)
            continue;
        const Members::Property* target = toType.FindProperty(p.name);
        // A property the target lacks or cannot write is passed over silently, whereas a missing
        // field is logged.
        if (!target || !target->set)
            continue;
        try {
            target->set(to, p.get(from));
        } catch (const std::exception&) {
            engine::Log::Error("property writing error: " + p.name);
        }
    }
    for (const Members::Field& f : fromType.fields) {
        const Members::Field* target = toType.FindField(f.name);
        try {
            // Thrown so that a missing field shares the error line of a value whose type does not
            // fit, such as an int offered to a float.
            if (!target)
                throw std::invalid_argument("no such field");
            target->set(to, f.get(from));
        } catch (const std::exception&) {
            engine::Log::Error("field writting error: " + f.name);
        }
    }
}

void Copier::Copy(const Reflected& from, Reflected& to) {
    // The members cast from the most derived object, which is what this gives.
    CopyMembers(from.members(), dynamic_cast<const void*>(&from), to.members(),
                dynamic_cast<void*>(&to));
    LogDone();
}

void Copier::LogDone() {
    engine::Log::Info("Copy sucessful!");
}

} // namespace Oxbe
