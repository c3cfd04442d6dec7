/*
 * Ends an effect after a delay counted from each enabling, by returning its node to a pool or
 * destroying it.
 */
#include "ui/widgets/ui_effect_script.h"

namespace vorn {

VORN_COMPONENT(UIEffectScript);

void UIEffectScript::Read(Fields& fields) {
    fields("bAutoDes", bAutoDes);
    fields("desDelay", desDelay);
    fields("bGiveToPool", bGiveToPool);
}

void UIEffectScript::OnEnable() {
    // Drops an earlier countdown, which could otherwise end the restarted effect too soon.
    mEnd.Stop();
    if (bAutoDes) mEnd = DelayCall(desDelay, {this, &UIEffectScript::DestroySelf});
}

void UIEffectScript::DestroySelf() {
    if (bGiveToPool && mPool) return mPool->Release(GetNode());
    GetNode().Destroy();
}

}  // namespace vorn
