/*
 * Reads typed values out of parsed JSON, and turns what does not fit into a DataError that names
 * the document and the place. A Field points at its Document and at a value inside it, and hands
 * its options on to the fields taken from it. Fields looks members up by key and, in strict
 * reading, ticks off those found, so Finish belongs after the last lookup. The narrower number
 * overloads of ReadValue go through the wider ones and inherit their checks.
 */
#include "engine/core/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/utf8.h"

namespace vorn {
namespace {

/// The path from `from` down to `target`. Searching for it only on failure keeps fields small and reading quick.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
    // Compares addresses, not contents, so an equal value elsewhere is not mistaken for the
    // target. This needs fields that point into the document itself, not at copies.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        const auto rest = PlaceOf(target, item.value());
        if (!rest) continue;
        // An item with a text "name" is shown by it instead of by its key or index: the size in
        // {"nodes": [{"name": "Title", "size": true}]} is at .nodes["Title"].size. For an item
        // that is no object, find gives end().
        const auto name = item.value().find("name");
        if (name != item.value().end() && name->is_string()) return "[" + Shortened(name->dump()) + "]" + *rest;
        return (from.is_array() ? "[" + item.key() + "]" : "." + Shortened(item.key())) + *rest;
    }
    return std::nullopt;
}

void CheckReference(Reference kind, const std::string& name, const Field& field) {
    if (field.Options().checkReference && !name.empty()) (*field.Options().checkReference)(kind, name, field);
}

}  // namespace

struct Document::Content {
    std::string name;
    Json value;
    ReadPastDamage damaged;
};

Document::Document(std::string name, std::string_view text, Comments comments, Damage damage) {
    ReadPastDamage damaged;
    Json value = ReadJson(name, text, comments, damage, damaged);
    // Copies of the document share this one Content, so the addresses that PlaceOf compares hold
    // for each copy.
    mContent = std::make_shared<Content>(Content{std::move(name), std::move(value), damaged});
}

const ReadPastDamage& Document::Damaged() const {
    return mContent->damaged;
}

const std::string& Document::Name() const {
    return mContent->name;
}

const Json& Document::Value() const {
    return mContent->value;
}

Field Document::Root(ReadOptions options) const {
    return {*this, Value(), options};
}

void Field::Fail(std::string_view problem) const {
    // The root's place is empty, which leaves just name and problem. Elsewhere the leading dot
    // goes, so .size[1] reads "size[1]: expected a number" after the name.
    std::string place = PlaceOf(*mValue, mDocument->Value()).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", mDocument->Name(), place, place.empty() ? "" : ": ", problem));
}

bool Field::IsNull() const {
    return mValue->is_null();
}

bool Field::IsNumber() const {
    return mValue->is_number();
}

bool Field::IsString() const {
    return mValue->is_string();
}

bool Field::IsArray() const {
    return mValue->is_array();
}

bool Field::IsObject() const {
    return mValue->is_object();
}

size_t Field::Size() const {
    if (!IsArray()) Fail("expected a list");
    return mValue->size();
}

Field Field::At(size_t index) const {
    if (index >= Size()) Fail("the list is too short");
    return {*mDocument, (*mValue)[index], mOptions};
}

void Field::ForEachMember(const std::function<void(const std::string&, const Field&)>& visit) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [key, value] : mValue->get_ref<const Json::object_t&>()) visit(key, {*mDocument, value, mOptions});
}

size_t Field::OneOf(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

Fields::Fields(const Field& object) : mObject(object) {
    if (!object.IsObject()) object.Fail("expected an object");
    // Stays empty when reading is not strict, which Find and Finish take as nothing to track.
    // Otherwise entry i stands for the i-th member in the object's own order.
    if (object.Options().strict) mAsked.resize(object.Value().size());
}

std::optional<Field> Fields::Find(std::string_view key) {
    size_t index = 0;
    for (const auto& [name, value] : mObject.Value().get_ref<const Json::object_t&>()) {
        if (name == key) {
            if (!mAsked.empty()) mAsked[index] = true;
            return Field(mObject.Source(), value, mObject.Options());
        }
        ++index;
    }
    return std::nullopt;
}

void Fields::Count(std::string_view key, int& value, int most) {
    const auto field = Find(key);
    if (!field) return;
    ReadValue(*field, value);
    if (value < 0) field->Fail("must not be negative");
    if (value > most) field->Fail(fmt::format("must be {} at most", most));
}

void Fields::Named(Reference kind, std::string_view key, std::string& name) {
    const auto field = Find(key);
    if (!field) return;
    ReadValue(*field, name);
    CheckReference(kind, name, *field);
}

void Fields::Named(Reference kind, std::string_view key, std::vector<std::string>& names) {
    const auto field = Find(key);
    if (!field) return;
    ReadValue(*field, names);
    // Passes the element's own field, so that a failed check names the entry and not the whole
    // list.
    for (size_t i = 0; i < names.size(); ++i) CheckReference(kind, names[i], field->At(i));
}

void Fields::Finish() const {
    // With "size" asked for and "sise" not, {"size": 1, "sise": 2} leaves mAsked at true, false,
    // and the walk fails at "sise".
    if (std::ranges::count(mAsked, false) == 0) return;
    size_t index = 0;
    mObject.ForEachMember([&](const std::string&, const Field& field) {
        if (!mAsked[index++]) field.Fail("unknown key");
    });
}

void ReadValue(const Field& field, bool& value) {
    if (!field.Value().is_boolean()) field.Fail("expected true or false");
    value = field.Value().get<bool>();
}

void ReadValue(const Field& field, int& value) {
    // Reading wide first lets 3000000000 be refused instead of wrapping to a negative int.
    const auto wide = field.As<int64_t>();
    if (!std::in_range<int>(wide)) field.Fail("the number is too large");
    value = static_cast<int>(wide);
}

void ReadValue(const Field& field, int64_t& value) {
    const Json& json = field.Value();
    if (!json.is_number_integer()) field.Fail("expected a whole number");
    // Unsigned values count as integers too, and one such as 9223372036854775808 would turn
    // negative in an int64_t.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>()))
        field.Fail("the number is too large");
    value = json.get<int64_t>();
}

void ReadValue(const Field& field, float& value) {
    const auto wide = field.As<double>();
    // Checked before the cast, since 1e39 fits a double but no float.
    if (std::abs(wide) > std::numeric_limits<float>::max()) field.Fail("the number is too large");
    value = static_cast<float>(wide);
}

void ReadValue(const Field& field, double& value) {
    if (!field.IsNumber()) field.Fail("expected a number");
    value = field.Value().get<double>();
    // Where the text held a number past a double's range.
    if (std::abs(value) == std::numeric_limits<double>::max()) field.Fail("the number is too large");
}

void ReadValue(const Field& field, std::string& value) {
    if (!field.IsString()) field.Fail("expected a text");
    value = field.Value().get_ref<const std::string&>();
}

void ReadValue(const Field& field, Vec2& value) {
    if (field.IsNumber()) {
        value = Vec2(field.As<float>());
        return;
    }
    // The array overload insists on exactly two entries, so [1] and [1, 2, 3] both fail.
    const auto [x, y] = field.As<std::array<float, 2>>();
    value = {x, y};
}

void ReadValue(const Field& field, Color& value) {
    auto text = field.As<std::string>();
    // Without alpha the colour is opaque: #3ddbb0 becomes #3ddbb0ff, whose red is 0x3d, 61 / 255
    // or about 0.24. Eight hex digits just fill 32 bits, and parsing that stops before the end
    // means a character that is no hex digit.
    if (text.size() == 7) text += "ff";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        field.Fail("expected a colour such as #3ddbb0");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace vorn
