/*
 * Shows a whole number on one attached label or on a row of single-digit labels, at once or by
 * counting towards it. `SetNumber` records the target, `Count` steps the shown number frame by
 * frame, and each step goes through `SetNumberRapid`, which redraws only on a change.
 */
#include "gameplay/effects/number_drawer_scale.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/widgets/label.h"
#include "gameplay/objects/ui_extensions.h"

namespace vorn {
namespace {

void Write(Label& label, int number) {
    const fmt::format_int text(number);
    label.SetText({text.data(), text.size()});
}

size_t DigitCount(int number) {
    return fmt::format_int(number).size();
}

}  // namespace

VORN_COMPONENT(NumberDrawerScale);

void NumberDrawerScale::Read(Fields& fields) {
    fields("AttachLabel", AttachLabel);
    fields("m_numbers", m_numbers);
    fields("FilledWithZero", FilledWithZero);
    fields("NumberInterval", NumberInterval);
    fields.Enum("Align", Align, {"Left", "Right", "Center"});

    int maxIntLenth = 3;
    fields("maxIntLenth", maxIntLenth);
    if (AttachLabel) return;
    // Checked before the resize, which would otherwise pad the list with null labels. Labels
    // beyond `maxIntLenth` are dropped.
    if (maxIntLenth < 1 || std::ssize(m_numbers) < maxIntLenth) fields.Fail("\"m_numbers\" has too few labels");
    m_numbers.resize(maxIntLenth);
}

void NumberDrawerScale::SetNumber(int number, float duration) {
    // Compares with the target, not with the number on show, so repeating a call does not restart
    // its count.
    if (std::exchange(m_targetNumber, number) == number) return;
    if (duration > 0) {
        // Two counts at once would both write `m_curNumber`. The new one goes on from the number
        // on show.
        mCounting.Stop();
        mCounting = StartRoutine(Count(duration));
    } else {
        // A count that is under way ends at its next step, and says so.
        SetNumberRapid(number);
    }
}

void NumberDrawerScale::SetSpaceNumber(int from, int to, float duration) {
    // Returns before `from` is drawn, so equal ends leave the display alone.
    if (from == to) return;
    SetNumber(from);
    SetNumber(to, duration);
}

// Each step goes at the rate that would cover the rest in `duration`, so the count slows as it nears the target.
Routine NumberDrawerScale::Count(float duration) {
    for (double lastChange = Time::Real(); m_curNumber != m_targetNumber;) {
        co_await NextFrame();
        const double share = std::min((Time::Real() - lastChange) / duration, 1.0);
        // Going from 0 to 100 in one second, a step after 0.1 s shows 10, and the next 0.1 s later
        // shows 19. The cast to double keeps the difference from overflowing.
        const auto next = static_cast<int>(m_curNumber + share * (static_cast<double>(m_targetNumber) - m_curNumber));
        // The clock restarts only when the whole number changes. From 99 to 100 the share must
        // grow to 1; restarting at each frame would keep it small, and the count would never end.
        if (next != m_curNumber) lastChange = Time::Real();
        SetNumberRapid(next);
    }
    // Emptied before the call, so a callback that is set from inside it is kept for the next
    // count.
    std::exchange(OnNumberChangeFinished, {})();
}

void NumberDrawerScale::SetNumberRapid(int number) {
    if (std::exchange(m_curNumber, number) == number) return;
    if (AttachLabel) {
        Write(*AttachLabel, number);
    } else {
        // Digit labels have no place for a sign, so a negative number shows as 0.
        DrawDigits(std::max(number, 0));
    }
}

void NumberDrawerScale::SetNumberX(int number) {
    if (AttachLabel) {
        // Makes a later plain number redraw, even one equal to the number shown before.
        m_curNumber = -1;
        return AttachLabel->SetText(fmt::format("x{}", number));
    }
    // One more leading digit keeps a place for the letter.
    SetNumberRapid(number + static_cast<int>(std::lround(std::pow(10.0, DigitCount(number)))));
    // The last label holds the added digit: 25 is drawn as 125, and its 1 becomes the letter. This
    // needs one label more than the number has digits.
    m_numbers.back()->SetText("x");
}

// The units go on the first label that is shown, and the most significant digit on the last.
void NumberDrawerScale::DrawDigits(int number) {
    const bool loneZero = number == 0 && !FilledWithZero;
    // With three labels, 42 starts at label 1: the 2 goes there, the 4 on label 2, and label 0 is
    // hidden.
    const size_t first =
        FilledWithZero || loneZero ? 0 : m_numbers.size() - std::min(DigitCount(number), m_numbers.size());
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        const bool shown = loneZero ? i == 0 : i >= first;
        m_numbers[i]->GetNode().SetActive(shown);
        if (!shown) continue;
        Write(*m_numbers[i], number % 10);
        number /= 10;
    }
    if (loneZero) {
        // `PlaceDigits` would count the widths of the hidden labels too.
        UI_Extensions::LocalPositionX(m_numbers.front()->GetNode(), 0);
    } else {
        PlaceDigits(first);
    }
}

void NumberDrawerScale::PlaceDigits(size_t first) const {
    const auto width = [this](size_t i) { return NumberInterval * m_numbers[i]->GetNode().Scale().x; };
    float total = 0;
    for (size_t i = first; i < m_numbers.size(); ++i) total += width(i);
    // Three digits, each 20 wide, start at 20 when centred and go to 20, 0 and -20.
    const float start = Align == NumberAlign::Center ? (total - width(first)) / 2 : 0;

    float offset = 0;
    for (size_t i = first; i < m_numbers.size(); ++i) {
        if (i > first) offset += (width(i - 1) + width(i)) / 2;
        UI_Extensions::LocalPositionX(m_numbers[i]->GetNode(), Align == NumberAlign::Left ? offset : start - offset);
    }
}

void NumberDrawerScale::SetEnable(bool enable) {
    for (const Label* label : m_numbers) label->GetNode().SetActive(enable);
    if (AttachLabel && !enable) AttachLabel->SetText("");
}

void NumberDrawerScale::SetAlpha(float alpha) {
    for (Label* label : m_numbers) label->SetAlpha(alpha);
}

}  // namespace vorn
