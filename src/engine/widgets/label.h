#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/render/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace vorn {

/// The port through which a label learns the text of a text id. Unconnected, ids change nothing.
class TextSource : public Singleton<TextSource> {
public:
    std::function<std::string(const std::string& id)> lookUp;
};

/// A text. It wraps and shrinks to stay inside its size, and is never cut. Besides the fields of `Widget`:
///
///     "textId"       shown in the current language
///     "text"         a literal text, for numbers and what the code fills in; "\n" breaks a line
///     "fontSize"     before shrinking (40)
///     "size"         give one to every text that is translated; a side of 0 has no limit (no limits)
///     "align"        "left", "center" or "right" ("center"); without a width, it is also the default pivot
///     "valign"       "top", "middle" or "bottom" ("middle")
///     "wrap"         false keeps to one line and only shrinks (true)
///     "lineSpacing"  in font sizes (1.25); n lines need a height of fontSize * (1 + (n - 1) * lineSpacing)
class Label : public Widget {
public:
    /// The least font size that is comfortable to read.
    static constexpr float kReadableSize = 30;

    const std::string& Text() const { return mText; }
    /// Cheap: nothing is laid out until the label is drawn or measured.
    void SetText(std::string_view text);

    /// The text id. Setting one shows its text, unless the id or that text is empty.
    const std::string& languagetext() const { return mLanguageText; }
    void languagetext(std::string id);

    float FontSize() const { return mStyle.fontSize; }
    void SetFontSize(float size) { mStyle.fontSize = size; }

    /// After shrinking.
    float ShownFontSize() const { return LaidOut().fontSize; }
    /// The text had to shrink below `kReadableSize` to fit.
    bool IsCramped() const;
    /// Around the text itself, in the node's frame.
    Rect TextBounds() const;

    /// A bar after the last character.
    void ShowCaret(bool show) { mCaret = show; }

    Vec2 Size() const override;
    void Read(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    void OnCreate() override;

    const TextLayout& LaidOut() const;
    /// Where the origin of the layout lies in the node's frame.
    Vec2 Origin() const;

    std::string mText;
    std::string mLanguageText;
    /// Without the box, which is the widget's size. It may shrink as far as it must.
    TextStyle mStyle{.minFontSize = 4};
    bool mCaret = false;

    mutable TextLayout mLayout;
    /// The style of `mLayout`; none when the text has changed since.
    mutable std::optional<TextStyle> mLayoutStyle;
};

}  // namespace vorn
