#pragma once

namespace vorn {

class Field;

/// How a motion spends its time. In templates: "linear"; "in" (starts slowly); "out" (ends slowly); "inOut";
/// "back" (overshoots, then settles); "backIn" (winds up first); "elastic" (rings out); "bounce" (lands and hops).
enum class Ease { Linear, In, Out, InOut, Back, BackIn, Elastic, Bounce };

/// The part of the way covered after part `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

void ReadValue(const Field& field, Ease& ease);

}  // namespace vorn
