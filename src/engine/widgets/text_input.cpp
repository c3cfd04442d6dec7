/*
 * Edits a UTF-8 value and mirrors it in a label. Selection arrives through the listener's
 * `onSelect`; while selected, `Update` takes the typed text and the keys, and `Show` brings the
 * label, its colour and the caret up to date. Typed and assigned text pass the same filter in
 * `Append`.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/ui_input.h"

namespace vorn {
namespace {

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx: of "é", C3 A9, only C3 starts a character.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

}  // namespace

VORN_COMPONENT(TextInput);

void TextInput::Read(Fields& fields) {
    fields.Require("label", mLabel);
    fields("color", mColor);
    fields("limit", mLimit);
    fields("digits", mDigits);
    if (!mLabel || &mLabel->GetNode() == &GetNode()) fields.Fail("the label must be on a node below this one");
}

void TextInput::OnCreate() {
    // Must be saved before the first `Show`, which overwrites the label's text and colour.
    mPlaceholder = mLabel->Text();
    mPlaceholderColor = mLabel->GetColor();
    PointerListener::Of(GetNode()).onSelect.Add({this, &TextInput::OnSelect});
}

void TextInput::SetValue(std::string_view utf8) {
    mValue.clear();
    Append(utf8);
    Show();
}

void TextInput::OnSelect(Node&, bool selected) {
    mSelected = selected;
    mLastEdit = Time::Real();
    Show();
}

void TextInput::Update() {
    if (!mSelected) return;
    const Input& input = Input::Instance();
    // Deselecting comes back through `OnSelect`, which refreshes the label, so this frame's typing
    // is skipped.
    if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Escape)) return UiInput::Instance().Select(nullptr);

    const size_t length = mValue.size();
    Append(input.TypedText());
    if (input.KeyPressed(Key::Backspace)) EraseLast();
    if (mValue.size() != length) mLastEdit = Time::Real();
    Show();
}

void TextInput::Append(std::string_view utf8) {
    auto characters = std::ranges::count_if(mValue, StartsCharacter);
    for (const char byte : utf8) {
        if (IsControl(byte) || (mDigits && (byte < '0' || byte > '9'))) continue;
        // The limit counts characters, not bytes. Stopping at a first byte never leaves half a
        // character behind.
        if (StartsCharacter(byte) && ++characters > mLimit) return;
        mValue += byte;
    }
}

void TextInput::EraseLast() {
    const auto last = std::find_if(mValue.rbegin(), mValue.rend(), StartsCharacter);
    // `std::next(last).base()` points at the first byte of the last character, so "aé" loses both
    // C3 and A9.
    mValue.erase(last == mValue.rend() ? mValue.begin() : std::next(last).base(), mValue.end());
}

void TextInput::Show() {
    const bool placeholder = mValue.empty() && !mSelected;
    mLabel->SetText(placeholder ? mPlaceholder : mValue);
    mLabel->SetColor(placeholder ? mPlaceholderColor : mColor);
    // Lit for the first 0.6 of each second since the last edit.
    mLabel->ShowCaret(mSelected && std::fmod(Time::Real() - mLastEdit, 1) < 0.6);
}

}  // namespace vorn
