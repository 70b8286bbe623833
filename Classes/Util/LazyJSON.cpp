/*
 * Each typed getter hands its own type name to getJsonByPath, which walks the path one object key
 * at a time, checks the type only at the last value, and returns null for every kind of failure. A
 * missing key, a wrong type and a null document therefore look alike to the caller. The getter
 * then converts the value it got and sets the optional flag. No state is kept between calls, and
 * the document is only read.
 */
#include "Classes/Util/LazyJSON.h"

namespace {

bool matchesType(const json_t* value, std::string_view typeName)
{
    // The names are compared in a fixed order; the first equal one decides.
    if (typeName == LazyJSON::TYPE_ARRAY) return json_is_array(value);
    if (typeName == LazyJSON::TYPE_OBJECT) return json_is_object(value);
    if (typeName == LazyJSON::TYPE_STRING) return json_is_string(value);
    if (typeName == LazyJSON::TYPE_INTEGER) return json_is_integer(value);
    if (typeName == LazyJSON::TYPE_FLOAT) return json_is_real(value);
    if (typeName == LazyJSON::TYPE_NUMBER) return json_is_number(value);
    if (typeName == LazyJSON::TYPE_BOOLEAN) return json_is_boolean(value);
    if (typeName.empty()) return true;
    return false;
}

// Stores the outcome in the caller's flag, when there is one.
template <typename T>
T report(bool* notFound, bool found, T value, T fallback)
{
    // The flag is what tells a stored 0 or false from the fallback of the same value.
    if (notFound) {
        *notFound = !found;
    }
    return found ? value : fallback;
}

}  // namespace

json_t* LazyJSON::getJsonByPath(const json_t* root, std::string_view path, std::string_view typeName)
{
    if (!root || path.empty()) {
        return nullptr;
    }
    const json_t* current = root;
    iteratePaths(path, [&current](std::string_view segment) {
        if (!json_is_object(current)) {
            current = nullptr;
            return false;
        }
        // The length is passed because a segment is a view into the path: in "user.name" the bytes
        // of "user" are followed by a full stop, not a terminator.
        current = json_object_getn(current, segment.data(), segment.size());
        return current != nullptr;
    });
    // The outcome is read from `current` alone, as the walk itself returns nothing. A path of full
    // stops only, such as "..", has no segments to follow, so `current` is still the root and the
    // root is returned if its type matches.
    if (!current || json_is_null(current) || !matchesType(current, typeName)) {
        return nullptr;
    }
    // jansson's getters take const documents but hand out mutable values; so does this one.
    return const_cast<json_t*>(current);
}

std::string LazyJSON::getStringByPath(const json_t* root, std::string_view path, bool* notFound)
{
    const json_t* value = getJsonByPath(root, path, TYPE_STRING);
    if (notFound) {
        *notFound = value == nullptr;
    }
    if (!value) {
        return std::string();
    }
    // Taking the length from jansson keeps a text that contains zero bytes whole.
    return std::string(json_string_value(value), json_string_length(value));
}

std::int32_t LazyJSON::getIntegerByPath(const json_t* root, std::string_view path, bool* notFound)
{
    const json_t* value = getJsonByPath(root, path, TYPE_INTEGER);
    // The unsigned step keeps the low 32 bits instead of clamping: 4294967301 gives 5 and
    // 4294967295 gives -1, both reported as found.
    const auto low = value ? static_cast<std::int32_t>(static_cast<std::uint32_t>(json_integer_value(value))) : 0;
    return report<std::int32_t>(notFound, value != nullptr, low, 0);
}

float LazyJSON::getFloatByPath(const json_t* root, std::string_view path, bool* notFound)
{
    const json_t* value = getJsonByPath(root, path, TYPE_FLOAT);
    const float real = value ? static_cast<float>(json_real_value(value)) : 0.0f;
    return report(notFound, value != nullptr, real, 0.0f);
}

float LazyJSON::getNumberByPath(const json_t* root, std::string_view path, bool* notFound)
{
    const json_t* value = getJsonByPath(root, path, TYPE_NUMBER);
    const float number = value ? static_cast<float>(json_number_value(value)) : 0.0f;
    return report(notFound, value != nullptr, number, 0.0f);
}

bool LazyJSON::getBoolByPath(const json_t* root, std::string_view path, bool* notFound)
{
    const json_t* value = getJsonByPath(root, path, TYPE_BOOLEAN);
    // A stored false counts as found; only the flag separates it from a missing value.
    return report(notFound, value != nullptr, value != nullptr && json_is_true(value), false);
}

json_t* LazyJSON::getArrayByPath(const json_t* root, std::string_view path, bool* notFound)
{
    json_t* value = getJsonByPath(root, path, TYPE_ARRAY);
    return report<json_t*>(notFound, value != nullptr, value, nullptr);
}

json_t* LazyJSON::getObjectByPath(const json_t* root, std::string_view path, bool* notFound)
{
    json_t* value = getJsonByPath(root, path, TYPE_OBJECT);
    return report<json_t*>(notFound, value != nullptr, value, nullptr);
}
