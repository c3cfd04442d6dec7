#pragma once
#include <string>
#include <string_view>

#include "engine/widgets/label.h"

namespace vorn {

/// A field to type in. A press selects it; Enter, Escape or a press elsewhere lets it go. Its node's
/// `PointerListener::onSelect` tells of both.
///
///     "label"  shows the value (required); its own text and colour are the placeholder of an empty, unselected field
///     "color"  of the value (white)
///     "limit"  the most characters (200)
///     "digits" takes 0 to 9 only (false)
class TextInput : public Component {
public:
    const std::string& Value() const { return mValue; }
    /// Drops what could not have been typed.
    void SetValue(std::string_view utf8);

    Label& GetLabel() const { return *mLabel; }
    bool IsSelected() const { return mSelected; }

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void OnSelect(Node& field, bool selected);
    void Append(std::string_view utf8);
    void EraseLast();
    void Show();

    Label* mLabel = nullptr;
    Color mColor;
    int mLimit = 200;
    bool mDigits = false;

    std::string mValue;
    std::string mPlaceholder;
    Color mPlaceholderColor;
    bool mSelected = false;
    /// The caret blinks from here, so that it stays lit while the player types.
    double mLastEdit = 0;
};

}  // namespace vorn
