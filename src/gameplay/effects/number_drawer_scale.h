#pragma once
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace vorn {

class Label;

enum class NumberAlign { Left, Right, Center };

/// Shows a whole number, at once or counting up to it: in one label, or with a label for each digit, so that the
/// digits keep their places while it runs.
///
///     "AttachLabel"     the one label; or
///     "m_numbers"       the digit labels, of which "maxIntLenth" (3) are used
///     "FilledWithZero"  (false)
///     "NumberInterval"  from digit to digit (20)
///     "Align"           "Left", "Right" or "Center" ("Center")
class NumberDrawerScale : public Component {
public:
    /// Counts from the number shown, in about `duration` seconds; 0 draws at once.
    void SetNumber(int number, float duration = 0);
    void SetSpaceNumber(int from, int to, float duration);
    void SetNumberRapid(int number);
    /// With an "x" in front.
    void SetNumberX(int number);
    int GetNumber() const { return m_curNumber; }

    void SetEnable(bool enable);
    void SetAlpha(float alpha);

    /// Called once, when a count has reached its target.
    Callback<> OnNumberChangeFinished;

    void Read(Fields& fields) override;

private:
    Routine Count(float duration);
    void DrawDigits(int number);
    void PlaceDigits(size_t first) const;

    Label* AttachLabel = nullptr;
    std::vector<Label*> m_numbers;
    bool FilledWithZero = false;
    float NumberInterval = 20;
    NumberAlign Align = NumberAlign::Center;

    int m_curNumber = -1;
    int m_targetNumber = -1;
    Task mCounting;
};

}  // namespace vorn
