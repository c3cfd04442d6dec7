/*
 * Shows a text through a layout that is made late and kept. A new text drops the kept layout,
 * while a new style or size is noticed when `LaidOut` compares the style it needs with the one
 * last used. Measuring, placing and drawing all go through `LaidOut`, so they agree on one layout.
 */
#include "engine/widgets/label.h"

#include "engine/render/canvas.h"

namespace vorn {

VORN_COMPONENT(Label);

void Label::Read(Fields& fields) {
    Widget::Read(fields);
    fields.Named(Reference::TextId, "textId", mLanguageText);
    fields("text", mText);
    fields("fontSize", mStyle.fontSize);
    fields.Enum("align", mStyle.align, {"left", "center", "right"});
    fields.Enum("valign", mStyle.anchor, {"top", "middle", "bottom"});
    fields("wrap", mStyle.wrap);
    fields("lineSpacing", mStyle.lineSpacing);

    const bool hasWidth = GivenSize() && GivenSize()->x > 0;
    // Without a width the pivot follows the alignment just read: "left" gives 0, "center" 0.5,
    // "right" 1. A pivot in the template wins.
    if (!hasWidth && !fields.Find("pivot")) SetPivot({static_cast<float>(mStyle.align) / 2, 0.5f});
}

void Label::OnCreate() {
    languagetext(mLanguageText);
}

void Label::SetText(std::string_view text) {
    if (text == mText) return;
    mText = text;
    mLayoutStyle.reset();
}

void Label::languagetext(std::string id) {
    mLanguageText = std::move(id);
    if (mLanguageText.empty()) return;
    const auto& lookUp = TextSource::Instance().lookUp;
    // With no port connected, or an empty answer, the label keeps the text it has.
    if (const std::string text = lookUp ? lookUp(mLanguageText) : ""; !text.empty()) SetText(text);
}

bool Label::IsCramped() const {
    // The smaller of the two sizes counts, so a label designed at 20 is cramped below 20, not
    // below 30.
    return LaidOut().overflowed || ShownFontSize() < std::min(kReadableSize, mStyle.fontSize);
}

const TextLayout& Label::LaidOut() const {
    TextStyle style = mStyle;
    style.box = GivenSize().value_or(Vec2(0));
    if (style != mLayoutStyle) {
        mLayout = LayOutText(mText, style);
        mLayoutStyle = style;
    }
    return mLayout;
}

Vec2 Label::Size() const {
    Vec2 size = GivenSize().value_or(Vec2(0));
    for (const int axis : {0, 1}) {
        if (size[axis] <= 0) size[axis] = LaidOut().bounds.Size()[axis];
    }
    return size;
}

Vec2 Label::Origin() const {
    Vec2 origin = Box().Centre();
    for (const int axis : {0, 1}) {
        // On a side without a limit the box is as large as the text, so centring the text's bounds
        // makes the two coincide.
        if (!GivenSize() || (*GivenSize())[axis] <= 0) origin[axis] -= LaidOut().bounds.Centre()[axis];
    }
    return origin;
}

Rect Label::TextBounds() const {
    return Affine{.origin = Origin()}.Bounds(LaidOut().bounds);
}

void Label::Draw(Canvas& canvas) {
    const TextLayout& layout = LaidOut();
    const Vec2 origin = Origin();
    canvas.DrawText(layout, origin);
    if (!mCaret) return;
    const Vec2 caret(layout.fontSize / 14, layout.fontSize);
    canvas.Fill(Rect::Around(origin + layout.end + Vec2(caret.x, 0), caret));
}

}  // namespace vorn
