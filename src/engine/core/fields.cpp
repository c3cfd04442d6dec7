#include "engine/core/fields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace vorn {
namespace {

/// Deeper than any real file; copying or searching a document recurses, and must not run out of stack.
constexpr int kMaxDepth = 100;

/// The path from `from` down to `target`. Searching for it only on failure keeps fields small and reading quick.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        const auto rest = PlaceOf(target, item.value());
        if (!rest) continue;
        const auto name = item.value().find("name");
        if (name != item.value().end() && name->is_string()) return "[" + name->dump() + "]" + *rest;
        return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
    return std::nullopt;
}

void CheckReference(Reference kind, const std::string& name, const Field& field) {
    if (field.Options().checkReference && !name.empty()) (*field.Options().checkReference)(kind, name, field);
}

/// A number that a double cannot hold is valid JSON, but the parser stops at it. Written as the largest double, it
/// reaches the reader, whose range check names it in its place, and the rest of the text is kept.
constexpr std::string_view kLargestNumber = "1.7976931348623157e308";
/// Each number that is written so costs one more parse.
constexpr int kMostHugeNumbers = 16;

/// Where a number ends that a double cannot hold, and its text.
struct HugeNumber {
    size_t end = 0;
    std::string text;
};

/// Builds the value as the parser reads it, and stops at the first bracket past the deepest allowed. The depth is
/// the parser's own, so no comment or text can hide a bracket from it.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() {
        --mDepth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --mDepth;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& failure) {
        if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
            constexpr int kNumberOverflow = 406;
            if (failure.id == kNumberOverflow) {
                mHugeNumber = HugeNumber{position, token};
                return false;
            }
        }
        return json_sax_dom_parser::parse_error(position, token, failure);
    }

    /// Set when the parser stopped at a number too large for it, rather than at the depth.
    const std::optional<HugeNumber>& Huge() const { return mHugeNumber; }

private:
    bool Enter() { return ++mDepth <= kMaxDepth; }

    int mDepth = 0;
    std::optional<HugeNumber> mHugeNumber;
};

/// `text` with the number written as the largest one of its sign; none if it does not stand where the parser said.
std::optional<std::string> WithLargest(std::string_view text, const HugeNumber& number) {
    if (number.end > text.size() || number.end < number.text.size()) return std::nullopt;
    const size_t start = number.end - number.text.size();
    if (text.substr(start, number.text.size()) != number.text) return std::nullopt;
    return fmt::format("{}{}{}{}", text.substr(0, start), number.text.starts_with('-') ? "-" : "", kLargestNumber,
                       text.substr(number.end));
}

/// One reading of `text`: its value, or the number too large for the parser at which it stopped.
std::variant<Json, HugeNumber> ReadOnce(const std::string& name, std::string_view text, Comments comments) {
    Json value;
    ShallowBuilder builder(value);
    bool isWhole = false;
    try {
        isWhole = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, /*strict=*/true,
                                  /*ignore_comments=*/comments == Comments::Allowed);
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        throw DataError(fmt::format("{}: {}", name, message.substr(message.find("] ") + 2)));
    }
    if (isWhole) return value;
    // A fault of syntax throws; the builder stops the parser only at the depth or at a huge number.
    if (!builder.Huge()) throw DataError(name + ": nested too deeply");
    return *builder.Huge();
}

Json Parse(const std::string& name, std::string_view text, Comments comments) {
    std::string rewritten;
    for (int huge = 0;; ++huge) {
        auto read = ReadOnce(name, text, comments);
        if (Json* value = std::get_if<Json>(&read)) return std::move(*value);
        const HugeNumber& number = std::get<HugeNumber>(read);
        auto widened = huge < kMostHugeNumbers ? WithLargest(text, number) : std::nullopt;
        if (!widened) throw DataError(fmt::format("{}: the number {} is too large", name, number.text));
        rewritten = std::move(*widened);
        text = rewritten;
    }
}

}  // namespace

struct Document::Content {
    std::string name;
    Json value;
};

Document::Document(std::string name, std::string_view text, Comments comments) {
    Json value = Parse(name, text, comments);
    mContent = std::make_shared<Content>(Content{std::move(name), std::move(value)});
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
    for (size_t i = 0; i < names.size(); ++i) CheckReference(kind, names[i], field->At(i));
}

void Fields::Finish() const {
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
    const auto wide = field.As<int64_t>();
    if (!std::in_range<int>(wide)) field.Fail("the number is too large");
    value = static_cast<int>(wide);
}

void ReadValue(const Field& field, int64_t& value) {
    const Json& json = field.Value();
    if (!json.is_number_integer()) field.Fail("expected a whole number");
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>()))
        field.Fail("the number is too large");
    value = json.get<int64_t>();
}

void ReadValue(const Field& field, float& value) {
    const auto wide = field.As<double>();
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
    const auto [x, y] = field.As<std::array<float, 2>>();
    value = {x, y};
}

void ReadValue(const Field& field, Color& value) {
    auto text = field.As<std::string>();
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
