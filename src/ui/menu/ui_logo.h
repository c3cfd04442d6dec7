#pragma once
#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace vorn {

/// The start logo. Once start-up has released it and it has been seen long enough, it fades and begins the login.
class UILogo : public Component {
public:
    /// Puts the logo on screen. It needs the archives, but neither tables nor views.
    static void Create();
    static void HideLogo();

    void Read(Fields& fields) override;

private:
    void OnCreate() override { *Instance = this; }
    void Update() override;
    void ReailHide() { GetNode().Destroy(); }

    static inline PerRun<Handle<UILogo>> Instance;

    Node* mLogo = nullptr;
    /// Seconds: the least that it stays, and its fade.
    float mDelay = 0;
    float mHideDelay = 0;
    bool mCanHide = false;
    bool mSeen = false;
    float mTimeDif = 0;
};

}  // namespace vorn
