/*
 * Turns member lists into BSON bytes and back with libbson, as two recursive walks. Writing goes
 * from Append through AppendObject or AppendArray to Append again, each container built in place
 * at the end of its parent. Reading goes from ReadDocument through ReadValue and ReadContainer to
 * ReadDocument again, carrying a depth that is checked at each level. Names and texts are
 * validated in both directions, and refused input leaves as FormatError. The one-member object
 * that IsDate recognises stands for a BSON datetime both ways.
 */
#include "engine/serial/Bson.h"

#include <bson/bson.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Error.h"
#include "engine/serial/UtcDateTime.h"

namespace gb::engine::serial {
namespace {

using nlohmann::json;

// Owns a bson_t for the length of a write; bson_destroy is needed on every path.
class Document {
public:
    Document() { bson_init(&value_); }
    ~Document() { bson_destroy(&value_); }
    // A copied bson_t would make two owners of one buffer, and bson_destroy would run for both.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    bson_t* get() { return &value_; }

private:
    bson_t value_;
};

// The object must hold the date member and nothing else; with a second member, or a value that is
// not an integer, it is written as an ordinary subdocument.
bool IsDate(const json& value) {
    if (!value.is_object() || value.size() != 1) return false;
    auto it = value.find(std::string(UtcDateTime::kJsonMember));
    if (it == value.end() || !it->is_number_integer()) return false;
    // An unsigned value above INT64_MAX is no date. It then goes through AppendObject, where
    // Append refuses the integer.
    return !it->is_number_unsigned() || it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
}

// BSON stores names NUL-terminated, so a NUL inside one would cut it short and shift everything
// after it.
void CheckName(const std::string& name) {
    if (name.find('\0') != std::string::npos) throw FormatError("A BSON member name cannot hold a NUL character");
    if (!bson_utf8_validate(name.data(), name.size(), false)) throw FormatError("A BSON member name is not UTF-8");
}

void Append(bson_t* parent, const std::string& name, const json& value);

// Between begin and end the child writes into the parent's buffer, so the parent must not be
// appended to until the child is closed.
void AppendObject(bson_t* parent, const std::string& name, const json& object) {
    bson_t child;
    bson_append_document_begin(parent, name.data(), static_cast<int>(name.size()), &child);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->is_null()) Append(&child, it.key(), *it);
    }
    bson_append_document_end(parent, &child);
}

// BSON arrays are documents whose names are the decimal indexes "0", "1", "2". Null items are
// written, unlike null object members, because leaving one out would move the items after it.
void AppendArray(bson_t* parent, const std::string& name, const json& array) {
    bson_t child;
    bson_append_array_begin(parent, name.data(), static_cast<int>(name.size()), &child);
    std::uint32_t index = 0;
    for (const auto& item : array) {
        const char* key;
        char buffer[16];
        // `key` may point at libbson's own static text instead of `buffer`, so only `key` and the
        // returned length may be used. Sixteen bytes hold the ten digits of the largest index and
        // the NUL.
        const auto length = bson_uint32_to_string(index++, &key, buffer, sizeof buffer);
        Append(&child, std::string(key, length), item);
    }
    bson_append_array_end(parent, &child);
}

void Append(bson_t* parent, const std::string& name, const json& value) {
    CheckName(name);
    const char* key = name.data();
    const int keyLength = static_cast<int>(name.size());
    bool appended = true;
    switch (value.type()) {
        case json::value_t::null:
            appended = bson_append_null(parent, key, keyLength);
            break;
        case json::value_t::boolean:
            appended = bson_append_bool(parent, key, keyLength, value.get<bool>());
            break;
        case json::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            // 2147483647 is stored as int32, 2147483648 as int64.
            appended = number >= INT32_MIN && number <= INT32_MAX
                           ? bson_append_int32(parent, key, keyLength, static_cast<std::int32_t>(number))
                           : bson_append_int64(parent, key, keyLength, number);
            break;
        }
        case json::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            // Must come before the cast below: 9223372036854775808 would turn into a negative
            // int64.
            if (number > static_cast<std::uint64_t>(INT64_MAX))
                throw FormatError("The integer " + std::to_string(number) + " is beyond what BSON holds");
            appended = number <= static_cast<std::uint64_t>(INT32_MAX)
                           ? bson_append_int32(parent, key, keyLength, static_cast<std::int32_t>(number))
                           : bson_append_int64(parent, key, keyLength, static_cast<std::int64_t>(number));
            break;
        }
        case json::value_t::number_float:
            appended = bson_append_double(parent, key, keyLength, value.get<double>());
            break;
        case json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            // Texts may contain NUL, unlike names, because BSON stores their length.
            if (!bson_utf8_validate(text.data(), text.size(), true))
                throw FormatError("The text of '" + name + "' is not UTF-8");
            appended = bson_append_utf8(parent, key, keyLength, text.data(), static_cast<int>(text.size()));
            break;
        }
        case json::value_t::object:
            if (IsDate(value)) {
                // IsDate has established that the first member is the only one and fits int64.
                appended = bson_append_date_time(parent, key, keyLength, value.begin()->get<std::int64_t>());
            } else {
                AppendObject(parent, name, value);
            }
            break;
        case json::value_t::array:
            AppendArray(parent, name, value);
            break;
        case json::value_t::binary:
        case json::value_t::discarded:
            throw FormatError("'" + name + "' holds a value BSON cannot store");
    }
    // libbson refuses only documents that would outgrow its size limit.
    if (!appended) throw FormatError("The document is too large for BSON");
}

json ReadValue(const bson_iter_t& iter, int depth);

// Walks one (sub)document; `add` receives each member. Iteration that stops before the closing
// byte means a damaged element.
template <class Add>
void ReadDocument(const std::uint8_t* data, std::uint32_t length, int depth, Add&& add) {
    // The top document has depth 0, so with a limit of 64 it may hold 64 levels of containers; the
    // check comes before any byte of the next level is read.
    if (depth > Bson::kMaxDepth) throw FormatError("BSON documents nest too deeply");
    bson_iter_t iter;
    // libbson compares the length stated in the data with `length` and requires the closing zero
    // byte.
    if (!bson_iter_init_from_data(&iter, data, length)) throw FormatError("Damaged BSON document");
    while (bson_iter_next(&iter)) {
        const char* key = bson_iter_key(&iter);
        const std::uint32_t keyLength = bson_iter_key_len(&iter);
        if (!bson_utf8_validate(key, keyLength, false)) throw FormatError("A BSON member name is not UTF-8");
        add(std::string(key, keyLength), ReadValue(iter, depth));
    }
    // The offset stays where iteration stopped. In the empty document of 5 bytes that is 4, the
    // closing byte, and 4 + 1 equals the length; a damaged element leaves it at that element's
    // start.
    if (iter.off + 1 != length) throw FormatError("Damaged BSON document");
}

json ReadContainer(const bson_iter_t& iter, int depth, bool isArray) {
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    if (isArray) {
        bson_iter_array(&iter, &length, &data);
    } else {
        bson_iter_document(&iter, &length, &data);
    }
    // The pointer stays null when libbson finds no usable container in the element.
    if (!data) throw FormatError("Damaged BSON document");
    json result = isArray ? json::array() : json::object();
    // Arrays and objects both count as a level.
    ReadDocument(data, length, depth + 1, [&](std::string name, json value) {
        if (isArray) {
            // The stored index names are ignored; items keep the order of the bytes.
            result.push_back(std::move(value));
        } else {
            result[std::move(name)] = std::move(value);
        }
    });
    return result;
}

json ReadValue(const bson_iter_t& iter, int depth) {
    switch (bson_iter_type(&iter)) {
        case BSON_TYPE_DOUBLE: {
            const double number = bson_iter_double(&iter);
            // JSON has no way to write NaN or infinity.
            if (!std::isfinite(number)) throw FormatError("BSON holds a number that is not finite");
            return number;
        }
        case BSON_TYPE_UTF8: {
            std::uint32_t length = 0;
            const char* text = bson_iter_utf8(&iter, &length);
            if (!bson_utf8_validate(text, length, true)) throw FormatError("A BSON text is not UTF-8");
            return std::string(text, length);
        }
        case BSON_TYPE_DOCUMENT:
            return ReadContainer(iter, depth, false);
        case BSON_TYPE_ARRAY:
            return ReadContainer(iter, depth, true);
        case BSON_TYPE_BOOL:
            return bson_iter_bool(&iter);
        case BSON_TYPE_DATE_TIME:
            // The same shape IsDate looks for, so a datetime that is read and written again stays
            // a datetime.
            return json::object({{std::string(UtcDateTime::kJsonMember), bson_iter_date_time(&iter)}});
        case BSON_TYPE_NULL:
            return nullptr;
        case BSON_TYPE_INT32:
            return bson_iter_int32(&iter);
        case BSON_TYPE_INT64:
            // The stored width is not kept: an int64 holding 5 is written back as int32.
            return bson_iter_int64(&iter);
        default:
            throw FormatError("BSON holds an element type outside the JSON model");
    }
}

}  // namespace

// An exception from Append passes through here and `root` still frees its buffer. An empty list
// gives the 5-byte empty document.
std::string Bson::Write(const Members& document) {
    Document root;
    for (const auto& [name, value] : document) {
        if (!value.is_null()) Append(root.get(), name, value);
    }
    // Copied with an explicit length, since BSON contains zero bytes, and before `root` releases
    // them.
    return std::string(reinterpret_cast<const char*>(bson_get_data(root.get())), root.get()->len);
}

// Five bytes are the smallest document: four of length and the closing zero. The upper bound keeps
// the cast to uint32 below from cutting the size.
Bson::Members Bson::Read(std::string_view bytes) {
    // A document states its own length in its first four bytes; it must be all of the input.
    if (bytes.size() < 5 || bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw FormatError("Not a BSON document");
    Members members;
    ReadDocument(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), 0,
                 [&](std::string name, json value) { members.emplace_back(std::move(name), std::move(value)); });
    return members;
}

}  // namespace gb::engine::serial
