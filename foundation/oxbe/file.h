#pragma once
// Save files, one per record type and file name, in the application's data
// folder: "(" + full type name + ")" + file name + the device's file type.
// A record type T derives from ISerializable, is default-constructible and has
// `static std::string_view TypeFullName()` ("Oxbe.PlayerPrefs", "Oxbe.Audio+Data").
#include "foundation/oxbe/serializable_base.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Oxbe {

class File {
public:
    // The record read from its file, or defaults just written to a new file. An
    // unreadable file is kept as "<name>.corrupt" before the defaults replace it.
    // A second open of the same type and file returns the object already open.
    // A file name with a path separator or ".." is refused: the defaults come back
    // and are never saved. The object lives until FileDelegate::Reset.
    template <class T> static T& Open(std::string_view fileName = {}) {
        static_assert(std::is_base_of_v<ISerializable, T>);
        static_assert(std::is_default_constructible_v<T>);
        return static_cast<T&>(OpenRecord(T::TypeFullName(), fileName, typeid(T), &Make<T>));
    }

    // Replaces the file at the record's path whole or not at all. False (logged)
    // when the write fails or the record must not be written.
    static bool Save(const ISerializable& file);

    // Deletes a save file; only plain names inside the data folder are touched.
    static bool Delete(const std::filesystem::path& path);

private:
    using Factory = std::unique_ptr<ISerializable> (*)();
    template <class T> static std::unique_ptr<ISerializable> Make() {
        return std::make_unique<T>();
    }
    static ISerializable& OpenRecord(std::string_view typeName, std::string_view fileName,
                                     const std::type_info& type, Factory make);
};

} // namespace Oxbe
