#pragma once
#include <string>

#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class Sprite;

/// A prop's button in the battle view, named by the prop's id. It shows the player's stock, or else the price.
class UIBattlePropItem : public UIViewSon {
public:
    void SetData(const std::string& propId, Callback<const std::string&> callback);
    /// A prop has been used: one that works once a round switches its button off.
    void DeailUse(const std::string& id);
    /// Aiming begins.
    void Recover();

    void Read(Fields& fields) override;

private:
    /// Seconds of real time in which a second click is taken for a slip.
    static constexpr double useDelay = 1;

    void OnCreate() override;
    void OnEnable() override;

    void Click();
    void SetUsable(bool usable);

    Sprite* m_Icon = nullptr;
    Sprite* m_LocFlag = nullptr;
    Label* m_PropNum = nullptr;
    Label* m_Cost = nullptr;
    Node* m_UnHave = nullptr;
    Node* m_PropClickEff = nullptr;

    std::string m_PropId;
    Callback<const std::string&> m_CallBack;
    /// Real time of the last click taken. From 0, as no battle can be reached while the logo holds the first second.
    double lastUse = 0;
};

}  // namespace vorn
