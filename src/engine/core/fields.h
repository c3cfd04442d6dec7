#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/core/math.h"

namespace vorn {

class Field;
class Node;

/// Data that is not what it should be. The message names the file and the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a name in a file refers to, for the build's check that it exists.
enum class Reference { Sprite, Texture, Template, Sound, TextId, SoundFile, TextFile };

struct ReadOptions {
    /// Keys that nobody asks for are errors.
    bool strict = false;
    /// Where references to nodes start from, in a template.
    Node* origin = nullptr;
    /// Sees every name read through `Fields::Named`; may call `Field::Fail`.
    const std::function<void(Reference, const std::string& name, const Field&)>* checkReference = nullptr;
};

/// Parsed JSON with the name that errors call it by. Copies share the data.
class Document {
public:
    /// Throws `DataError`. Reading takes time linear in the text.
    Document(std::string name, std::string_view text, Comments comments = Comments::Allowed,
             Damage damage = Damage::Refused);

    const std::string& Name() const;
    const ReadPastDamage& Damaged() const;
    const Json& Value() const;
    /// The document must outlive the fields taken from it.
    Field Root(ReadOptions options = {}) const;

private:
    struct Content;
    std::shared_ptr<const Content> mContent;
};

/// One value of a document. Asking it for what it is not throws a `DataError` that says where it stands.
class Field {
public:
    Field(const Document& document, const Json& value, ReadOptions options)
        : mDocument(&document), mValue(&value), mOptions(options) {}

    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The length of an array, and its elements.
    size_t Size() const;
    Field At(size_t index) const;

    /// The members of an object, in their order.
    void ForEachMember(const std::function<void(const std::string& key, const Field&)>& visit) const;

    /// Reads anything that has a `ReadValue`: bool, int, int64_t, float, double, string, Vec2, Color, an enumeration
    /// as its number, a class with `void Read(Fields&)`, node and component pointers, and containers of these.
    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    /// The position of this text among `names`.
    size_t OneOf(std::initializer_list<std::string_view> names) const;

    const Document& Source() const { return *mDocument; }
    const Json& Value() const { return *mValue; }
    const ReadOptions& Options() const { return mOptions; }

private:
    const Document* mDocument;
    const Json* mValue;
    ReadOptions mOptions;
};

/// The members of a JSON object, read into variables: `fields("size", mSize)`.
class Fields {
public:
    explicit Fields(const Field& object);

    std::optional<Field> Find(std::string_view key);

    /// Leaves `value` as it is when the key is absent.
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (const auto field = Find(key)) ReadValue(*field, value);
    }

    template <class T>
    void Require(std::string_view key, T& value) {
        const auto field = Find(key);
        if (!field) Fail("\"" + std::string(key) + "\" is missing");
        ReadValue(*field, value);
    }

    /// An enumeration by name; `names` are in the order of its values.
    template <class E>
    void Enum(std::string_view key, E& value, std::initializer_list<std::string_view> names) {
        if (const auto field = Find(key)) value = static_cast<E>(field->OneOf(names));
    }

    /// A count, from 0 to `most`. Leaves `value` as it is when the key is absent.
    void Count(std::string_view key, int& value, int most = std::numeric_limits<int>::max());

    /// The name of an asset, or a list of them, which the build checks unless it is empty.
    void Named(Reference kind, std::string_view key, std::string& name);
    void Named(Reference kind, std::string_view key, std::vector<std::string>& names);

    [[noreturn]] void Fail(std::string_view problem) const { mObject.Fail(problem); }

    /// In strict reading, fails on the first key that was not asked for.
    void Finish() const;

private:
    Field mObject;
    std::vector<bool> mAsked;
};

void ReadValue(const Field& field, bool& value);
void ReadValue(const Field& field, int& value);
void ReadValue(const Field& field, int64_t& value);
void ReadValue(const Field& field, float& value);
void ReadValue(const Field& field, double& value);
void ReadValue(const Field& field, std::string& value);
/// [x, y], or one number for both.
void ReadValue(const Field& field, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const Field& field, Color& value);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Field& field, E& value) {
    value = static_cast<E>(field.As<int>());
}

template <class T>
requires requires(T& value, Fields& fields) {
    value.Read(fields);
}
void ReadValue(const Field& field, T& value) {
    Fields fields(field);
    value.Read(fields);
    fields.Finish();
}

template <class T>
void ReadValue(const Field& field, std::optional<T>& value) {
    value = field.IsNull() ? std::nullopt : std::optional(field.As<T>());
}

template <class T>
void ReadValue(const Field& field, std::vector<T>& values) {
    values.clear();
    values.resize(field.Size());
    for (size_t i = 0; i < values.size(); ++i) ReadValue(field.At(i), values[i]);
}

template <class T, size_t N>
void ReadValue(const Field& field, std::array<T, N>& values) {
    if (field.Size() != N) field.Fail("expected " + std::to_string(N) + " entries");
    for (size_t i = 0; i < N; ++i) ReadValue(field.At(i), values[i]);
}

}  // namespace vorn
