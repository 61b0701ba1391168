#pragma once
// JSON reading shared by the clip, controller and timeline loaders (their .cpp files
// only). Every reader logs what it skips, naming the file.
#include "engine/anim/anim_clip.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::anim_json {

using Json = nlohmann::json;

// Parsed text, or nullopt (logged) when it is not a JSON object.
std::optional<Json> Parse(std::string_view text, std::string_view origin, const char* what);
// The whole file, or nullopt (logged).
std::optional<std::string> ReadFile(const std::string& path, const char* what);

// Typed field reads: the fallback when the field is absent; a field of the wrong
// type is logged and gives the fallback too.
std::string String(const Json& obj, const char* key, std::string fallback, std::string_view where);
float Number(const Json& obj, const char* key, float fallback, std::string_view where);
bool Bool(const Json& obj, const char* key, bool fallback, std::string_view where);
// An array field, or null (logged unless absent).
const Json* Array(const Json& obj, const char* key, std::string_view where);

// Reads a "clips" array into `set`.
void ReadClips(const Json& root, AnimClipSet& set, std::string_view origin);

} // namespace engine::anim_json
