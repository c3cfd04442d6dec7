#pragma once
#include "framework/pools/instance_pool.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

/// The lifetime of an effect inside a view. Template fields: "bAutoDes", "desDelay" (seconds) and "bGiveToPool".
class UIEffectScript : public UIViewSon {
public:
    /// Plays it again from the start.
    void Show() { GetNode().Restart(); }
    void DestroySelf();

    void Read(Fields& fields) override;

    Handle<InstancePool> mPool;

private:
    void OnEnable() override;

    bool bAutoDes = false;
    float desDelay = 0;
    bool bGiveToPool = false;
    Task mEnd;
};

}  // namespace vorn
