#include "engine/core/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/fields.h"
#include "engine/core/key_index.h"
#include "engine/core/utf8.h"

namespace vorn {
namespace {

/// Deeper than any real file; copying or searching a document recurses, and must not run out of stack.
constexpr int kMaxDepth = 100;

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
/// would look each new key up among those before it, so each open object has a `KeyIndex` of its own.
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
        auto& members = static_cast<JsonMembers&>(level.value->get_ref<Json::object_t&>());
        // A repeated key keeps its first place and takes the last value, as the object type's own insert does.
        mSlot = &members[level.keys.Place(members, name)].second;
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
    /// An open array or object, and for an object the places of its keys.
    struct Level {
        Json* value;
        KeyIndex keys;
    };

    /// Where the next value goes. A value that is open keeps its place: nothing is added to its container meanwhile.
    Json* Slot() {
        if (mOpen.empty()) return &mRoot;
        Json& container = *mOpen.back().value;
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
        mOpen.push_back({value, {}});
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
            out.append(kReplacementCharacter);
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

}  // namespace

Json ReadJson(const std::string& name, std::string_view text, Comments comments, Damage damage,
              ReadPastDamage& damaged) {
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

}  // namespace vorn
