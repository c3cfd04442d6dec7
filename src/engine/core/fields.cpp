#include "engine/core/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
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
        if (name != item.value().end() && name->is_string()) return "[" + Shortened(name->dump()) + "]" + *rest;
        return (from.is_array() ? "[" + item.key() + "]" : "." + Shortened(item.key())) + *rest;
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

/// Builds the value as the parser reads it, in time linear in the text. The object type keeps its keys in order and
/// would look each new key up among those before it, so an open object with many keys gets an index of its own.
/// The depth is the parser's own, so no comment or text can hide a bracket from it: past the deepest allowed, the
/// parser is stopped, or under `Damage::ReadPast` the value is read past and kept as a discarded one.
class Builder {
public:
    using Binary = Json::binary_t;

    Builder(Json& root, Damage damage) : mRoot(root), mDamage(damage) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Binary& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (mSkipped > 0) return true;
        Level& level = mOpen.back();
        auto& members = static_cast<Members&>(level.Value().get_ref<Json::object_t&>());
        // A repeated key keeps its first place and takes the last value, as the object type's own insert does.
        mSlot = &members[level.Place(members, name)].second;
        return true;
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
        throw failure;
    }

    /// Set when the parser stopped at a number too large for it, rather than at the depth.
    const std::optional<HugeNumber>& Huge() const { return mHugeNumber; }
    /// The values read past for their depth.
    size_t TooDeep() const { return mTooDeep; }

private:
    using Members = std::vector<std::pair<const std::string, Json>>;
    static_assert(std::is_base_of_v<Members, Json::object_t>);

    /// An open array or object. A small object is searched as it is; a larger one gets an index, open addressing over
    /// the hashes of its keys, which stays small and near at hand: one of the library's maps costs a node a key.
    class Level {
    public:
        explicit Level(Json* value) : mValue(value) {}

        Json& Value() const { return *mValue; }

        /// The place of `name` among the members, added at their end when it is new.
        size_t Place(Members& members, std::string& name) {
            if (mSlots.empty() && members.size() < kSearchedInPlace) {
                const auto found = std::ranges::find(members, name, &Members::value_type::first);
                if (found != members.end()) return static_cast<size_t>(found - members.begin());
                members.emplace_back(std::move(name), nullptr);
                return members.size() - 1;
            }
            if (mSlots.empty()) Index(members);
            const size_t hash = std::hash<std::string_view>()(name);
            size_t at = hash & (mSlots.size() - 1);
            for (; mSlots[at].place != kEmpty; at = (at + 1) & (mSlots.size() - 1)) {
                const Slot& slot = mSlots[at];
                if (slot.hash == hash && members[slot.place].first == name) return slot.place;
            }
            mSlots[at] = {members.size(), hash};
            members.emplace_back(std::move(name), nullptr);
            // Never more than half full, so that a search ends soon.
            if (members.size() * 2 > mSlots.size()) Grow();
            return members.size() - 1;
        }

    private:
        static constexpr size_t kSearchedInPlace = 16;
        static constexpr size_t kEmpty = std::numeric_limits<size_t>::max();

        struct Slot {
            size_t place = kEmpty;
            size_t hash = 0;
        };

        void Index(const Members& members) {
            mSlots.assign(std::bit_ceil(members.size() * 4), Slot{});
            for (size_t place = 0; place < members.size(); ++place) {
                Put({place, std::hash<std::string_view>()(members[place].first)});
            }
        }

        void Grow() {
            std::vector<Slot> slots = std::exchange(mSlots, std::vector<Slot>(mSlots.size() * 2));
            for (const Slot& slot : slots) {
                if (slot.place != kEmpty) Put(slot);
            }
        }

        void Put(const Slot& slot) {
            size_t at = slot.hash & (mSlots.size() - 1);
            while (mSlots[at].place != kEmpty) at = (at + 1) & (mSlots.size() - 1);
            mSlots[at] = slot;
        }

        Json* mValue;
        std::vector<Slot> mSlots;
    };

    /// Where the next value goes. A value that is open keeps its place: nothing is added to its container meanwhile.
    Json* Slot() {
        if (mOpen.empty()) return &mRoot;
        Json& container = mOpen.back().Value();
        if (container.is_array()) return &container.get_ref<Json::array_t&>().emplace_back();
        return mSlot;
    }

    template <class Value>
    bool Put(Value&& value) {
        if (mSkipped == 0) *Slot() = std::forward<Value>(value);
        return true;
    }

    bool Open(Json::value_t kind) {
        if (mSkipped > 0 || std::ssize(mOpen) == kMaxDepth) {
            if (mDamage == Damage::Refused) return false;
            ++mSkipped;
            return true;
        }
        Json* value = Slot();
        *value = Json(kind);
        mOpen.emplace_back(value);
        return true;
    }

    bool Close() {
        if (mSkipped == 0) {
            mOpen.pop_back();
        } else if (--mSkipped == 0) {
            ++mTooDeep;
            *Slot() = Json(Json::value_t::discarded);
        }
        return true;
    }

    Json& mRoot;
    Damage mDamage;
    std::vector<Level> mOpen;
    Json* mSlot = nullptr;
    int mSkipped = 0;  ///< How deep the parser is in a value that is read past.
    size_t mTooDeep = 0;
    std::optional<HugeNumber> mHugeNumber;
};

/// U+FFFD, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// How many bytes at the start of `bytes` make one character of UTF-8: a positive count for a whole one; for bytes
/// that begin none or break off, the negative count of those that one U+FFFD stands for.
int CharacterLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return 1;
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        // No overlong forms, and no surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        // No overlong forms, and nothing past U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (int at = 1; at <= more; ++at) {
        if (at >= std::ssize(bytes)) return -at;
        const auto next = static_cast<unsigned char>(bytes[at]);
        if (next < low || next > high) return -at;
        low = 0x80;
        high = 0xBF;
    }
    return more + 1;
}

/// The code unit of a `\uXXXX` escape at the start of `text`.
std::optional<unsigned> EscapedUnit(std::string_view text) {
    constexpr size_t kLength = 6;
    if (text.size() < kLength || !text.starts_with("\\u")) return std::nullopt;
    unsigned unit = 0;
    const char* end = text.data() + kLength;
    const auto [stop, error] = std::from_chars(text.data() + 2, end, unit, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return unit;
}

/// `text` with U+FFFD for each piece of a string that is no UTF-8 and each lone surrogate escape, or none when it has
/// none; `mended` counts them. Comments are passed over where they are allowed, as the parser does.
std::optional<std::string> MendTexts(std::string_view text, Comments comments, size_t& mended) {
    constexpr std::string_view kReplacementEscape = "\\ufffd";
    constexpr size_t kEscapeLength = 6;
    const auto isHigh = [](unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::string out;
    out.reserve(text.size());
    const size_t before = mended;
    bool inString = false;
    size_t at = 0;
    const auto copy = [&](size_t count) {
        count = std::min(count, text.size() - at);
        out.append(text.substr(at, count));
        at += count;
    };
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (!inString) {
            if (comments == Comments::Allowed && rest.starts_with("//")) {
                // As the parser's, a line comment ends at a NUL too.
                copy(std::min(rest.find_first_of(std::string_view("\n\r\0", 3)), rest.size()));
            } else if (comments == Comments::Allowed && rest.starts_with("/*")) {
                const size_t close = rest.find("*/", 2);
                copy(close == std::string_view::npos ? rest.size() : close + 2);
            } else {
                inString = rest[0] == '"';
                copy(1);
            }
        } else if (rest[0] == '"') {
            inString = false;
            copy(1);
        } else if (rest[0] == '\\') {
            const auto unit = EscapedUnit(rest);
            if (!unit || !(isHigh(*unit) || isLow(*unit))) {
                copy(unit ? kEscapeLength : 2);
            } else if (const auto next = EscapedUnit(rest.substr(kEscapeLength));
                       isHigh(*unit) && next && isLow(*next)) {
                copy(2 * kEscapeLength);
            } else {
                out.append(kReplacementEscape);
                at += kEscapeLength;
                ++mended;
            }
        } else if (const int length = CharacterLength(rest); length > 0) {
            copy(length);
        } else {
            out.append(kReplacement);
            at += -length;
            ++mended;
        }
    }
    if (mended == before) return std::nullopt;
    return out;
}

/// `text` with the number written as the largest one of its sign; none if it does not stand where the parser said.
std::optional<std::string> WithLargest(std::string_view text, const HugeNumber& number) {
    if (number.end > text.size() || number.end < number.text.size()) return std::nullopt;
    const size_t start = number.end - number.text.size();
    if (text.substr(start, number.text.size()) != number.text) return std::nullopt;
    return fmt::format("{}{}{}{}", text.substr(0, start), number.text.starts_with('-') ? "-" : "", kLargestNumber,
                       text.substr(number.end));
}

/// The parser's message, with the token that it quotes shortened: the token it stopped in may be the rest of the text.
std::string ParserMessage(std::string_view message) {
    constexpr std::string_view kQuote = "last read: '";
    const size_t quote = message.find(kQuote);
    if (quote == std::string_view::npos) return std::string(message);
    const size_t from = quote + kQuote.size();
    size_t end = message.rfind("'; expected ");
    if (end == std::string_view::npos || end < from) end = message.size() - (message.ends_with('\'') ? 1 : 0);
    return fmt::format("{}{}{}", message.substr(0, from), Shortened(message.substr(from, end - from)),
                       message.substr(end));
}

/// One reading of `text`: its value, or the number too large for the parser at which it stopped.
std::variant<Json, HugeNumber> ReadOnce(const std::string& name, std::string_view text, Comments comments,
                                        Damage damage, size_t& tooDeep) {
    Json value;
    Builder builder(value, damage);
    bool isWhole = false;
    try {
        isWhole = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, /*strict=*/true,
                                  /*ignore_comments=*/comments == Comments::Allowed);
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        throw DataError(fmt::format("{}: {}", name, ParserMessage(message.substr(message.find("] ") + 2))));
    }
    tooDeep = builder.TooDeep();
    if (isWhole) return value;
    // A fault of syntax throws; the builder stops the parser only at the depth or at a huge number.
    if (!builder.Huge()) throw DataError(name + ": nested too deeply");
    return *builder.Huge();
}

Json Parse(const std::string& name, std::string_view text, Comments comments, Damage damage, ReadPastDamage& damaged) {
    std::string rewritten;
    if (damage == Damage::ReadPast) {
        if (auto mended = MendTexts(text, comments, damaged.badTexts)) {
            rewritten = std::move(*mended);
            text = rewritten;
        }
    }
    for (int huge = 0;; ++huge) {
        auto read = ReadOnce(name, text, comments, damage, damaged.tooDeep);
        if (Json* value = std::get_if<Json>(&read)) return std::move(*value);
        const HugeNumber& number = std::get<HugeNumber>(read);
        auto widened = huge < kMostHugeNumbers ? WithLargest(text, number) : std::nullopt;
        if (!widened) throw DataError(fmt::format("{}: the number {} is too large", name, Shortened(number.text)));
        rewritten = std::move(*widened);
        text = rewritten;
    }
}

}  // namespace

std::string Shortened(std::string_view text, size_t most) {
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::string piece;
        if (byte < 0x20 || byte == 0x7F) {
            piece = fmt::format("\\u{:04x}", byte);
            ++at;
        } else if (const int length = CharacterLength(text.substr(at)); length > 0) {
            piece = text.substr(at, length);
            at += length;
        } else {
            piece = kReplacement;
            at += -length;
        }
        if (shown.size() + piece.size() > most) return shown + "…";
        shown += piece;
    }
    return shown;
}

struct Document::Content {
    std::string name;
    Json value;
    ReadPastDamage damaged;
};

Document::Document(std::string name, std::string_view text, Comments comments, Damage damage) {
    ReadPastDamage damaged;
    Json value = Parse(name, text, comments, damage, damaged);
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
