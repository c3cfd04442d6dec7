#pragma once
#include "framework/modules/module.h"

namespace vorn {

/// The consent module. It reports ready only once the player has agreed, or need not, and so holds back every
/// module after it. Declining quits.
class GDPRManager : public SubModule<GDPRManager> {
public:
    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return agreeGDPR; }

    static bool CheckIsGDPREnforcedCountry();
    /// Stores the player's choice about personalised ads.
    static void SetGDPRAgreedAdStayInformed(bool agreed);

private:
    friend Singleton;
    GDPRManager() = default;

    void InitGDPRSDK();
    void RegisterGDPREvents();
    void HandleOnGDPRAgreeEvent(bool agreed);

    bool agreeGDPR = false;
};

}  // namespace vorn
