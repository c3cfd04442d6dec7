#pragma once
#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class Layout;
class Sprite;

/// One day of the week that the sign-in view shows: its awards, or its tick once it is signed.
class UISignItem : public UIViewSon {
public:
    /// Its place in the week, from 1.
    void SetDayIndex(int place);
    /// `canSign` is the day to sign now, or 0; `allSigned` the number of days signed.
    void SetData(int canSign, int allSigned);
    /// Stamps the tick, if this is the day to sign.
    void ShowSign();

    void Read(Fields& fields) override;

private:
    void SetAward(int day);
    void HideAwards();
    void DrawFrame(bool isSigned, bool isToday);

    Label* m_Day = nullptr;
    Sprite* m_Bg1 = nullptr;
    /// In place of the other on the day to sign.
    Node* m_Bg2 = nullptr;
    Node* m_SignFlag = nullptr;
    Sprite* m_AwardIcon = nullptr;
    Label* m_WardNum = nullptr;
    // Only a wide slot has these.
    Sprite* m_AwardIcon2 = nullptr;
    Label* m_WardNum2 = nullptr;
    Layout* mTable = nullptr;

    int mDayIndex = 1;
    /// The day's number in the whole calendar.
    int mReailDay = 1;
    int mCanSignDay = 0;
    int mAllSignDay = 0;
};

}  // namespace vorn
