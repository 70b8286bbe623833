#pragma once
// LazyJSON: typed lookups in a parsed jansson document by a dotted path of object keys
// ("user.profile.name"). Each getter hands back a plain value, or the fallback (0, 0.0, false,
// "", null) when the path is missing, meets a non-object or a JSON null, or ends at a value of
// another type; the optional flag tells which happened (true = not found). Arrays cannot be
// entered, and a key that itself holds a full stop cannot be reached.
//
// Lookups copy nothing but the final string value: segments are views into the path, so the
// master-row and server-answer parsers can call them by the hundred thousand. Arrays and
// objects are borrowed from the document, which the caller must keep alive. Any thread, as long
// as nobody changes the document meanwhile.

#include <jansson.h>

#include <cstdint>
#include <string>
#include <string_view>

class LazyJSON {
public:
    LazyJSON() = delete;

    // Type names for getJsonByPath. Any other name matches nothing; JSON null matches none.
    static constexpr const char* TYPE_ARRAY = "array";
    static constexpr const char* TYPE_OBJECT = "object";
    static constexpr const char* TYPE_STRING = "string";
    static constexpr const char* TYPE_INTEGER = "integer";  // integers only, not 3.0
    static constexpr const char* TYPE_FLOAT = "float";      // reals only, not 3
    static constexpr const char* TYPE_NUMBER = "number";    // integer or real
    static constexpr const char* TYPE_BOOLEAN = "bool";
    static constexpr const char* TYPE_ANY = "";             // anything but null

    // Calls `callback(segment)` for each segment of the path in order. A path without a full
    // stop is one segment (even when empty) and the callback's answer is ignored; otherwise
    // empty segments are skipped and a callback returning false ends the walk.
    template <typename Callback>
    static void iteratePaths(std::string_view path, Callback&& callback)
    {
        if (path.find('.') == std::string_view::npos) {
            callback(path);
            return;
        }
        std::size_t start = 0;
        while (start <= path.size()) {
            std::size_t end = path.find('.', start);
            if (end == std::string_view::npos) {
                end = path.size();
            }
            if (end > start && !callback(path.substr(start, end - start))) {
                return;
            }
            start = end + 1;
        }
    }

    // The borrowed value at the path when it exists and matches the type name, else null.
    static json_t* getJsonByPath(const json_t* root, std::string_view path, std::string_view typeName);

    static std::string getStringByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
    // The low 32 bits of the integer (jansson integers are 64-bit).
    static std::int32_t getIntegerByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
    // A real only, narrowed to float.
    static float getFloatByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
    // An integer or a real, as float.
    static float getNumberByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
    static bool getBoolByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
    static json_t* getArrayByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
    static json_t* getObjectByPath(const json_t* root, std::string_view path, bool* notFound = nullptr);
};
