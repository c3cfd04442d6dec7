#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "framework/config/game_config.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "server/network_manager.h"
#include "ui/core/ui_view.h"
#include "ui/sign/sign_book.h"
#include "ui/sign/ui_sign_item.h"
#include "ui/widgets/rewarded_video.h"

namespace vorn {

/// One week of the sign-in calendar. It signs today by itself, and online offers an extra for a video.
class UISignPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_CloseButton", m_CloseButton);
        fields.Require("m_SignButton", m_SignButton);
        fields.Require("m_Loading", m_Loading);
        fields.Require("m_Signdayone", m_Signdayone);
        fields.Require("m_Signdayseven", m_Signdayseven);
        fields.Require("m_Grid", m_Grid);
        fields.Require("mCoinNum", mCoinNum);
        fields.Require("mUnLook", mUnLook);
        fields.Require("mLook", mLook);
    }

    void Show() override {
        UIView::Show();
        OnSignDataChange();
        if (SignBook::Progress()) return;
        SendHttpRequest("signInfo", {&NetworkManager::Instance(), &NetworkManager::SignPostCallback});
    }

private:
    /// How far the player went with the video, as analytics know it.
    enum LookReward { kUntouched = 1, kPressed, kGranted };

    /// The longest that a silent server keeps the player in the view.
    static constexpr float kLockSeconds = 5;

    void OnCreate() override {
        AddButtonEvent(*m_CloseButton, {this, &UISignPanel::ClickClose});
        AddButtonEvent(*m_SignButton, {this, &UISignPanel::ClickVideo});
        AddMessageListener(DataEvt::SignState, {this, &UISignPanel::OnSignDataChange});
        m_SignButton->Get<HitBox>()->SetEnabled(false);
        BuildWeek();
        m_SignButton->SetActive(true);
    }

    void OnStart() override { AddEffectAsync("UIEffect/Eff_Qiandao_Butter", *m_SignButton); }

    void BuildWeek() {
        m_SignDays = {m_Signdayone};
        while (m_SignDays.size() < kDaysInWeek - 1) m_SignDays.push_back(Copy(m_Grid->GetNode(), *m_Signdayone));
        m_SignDays.push_back(m_Signdayseven);
        for (int place = 1; UISignItem * slot : m_SignDays) {
            slot->GetNode().SetName(std::to_string(place));
            slot->SetDayIndex(place++);
        }
        m_Grid->Reposition();
    }

    void OnSignDataChange() {
        mProgress = SignBook::Progress().value_or(SignProgress{});
        for (UISignItem* slot : m_SignDays) slot->SetData(mProgress.cansignDay, mProgress.signDay);
        UpdateVideoButton();
        if (mProgress.cansignDay > 0 && !std::exchange(mSigning, true)) StartRoutine(SignToday());
    }

    Routine SignToday() {
        m_CloseButton->SetActive(false);
        CallAfter(kLockSeconds, [this] { m_CloseButton->SetActive(true); });
        co_await Wait(1);
        for (UISignItem* slot : m_SignDays) slot->ShowSign();
        co_await Wait(1);
        // The server may have said meanwhile that today is signed.
        if (mProgress.cansignDay > 0) {
            SignBook::Instance().Sign(mProgress.cansignDay, {this, &UISignPanel::OnSigned});
        } else {
            OnSigned();
        }
    }

    void OnSigned() {
        mSigning = false;
        m_CloseButton->SetActive(true);
    }

    /// The day whose extra the video pays; 0 while the server has not told.
    int VideoDay() const { return mProgress.cansignDay > 0 ? mProgress.cansignDay : mProgress.signDay; }

    /// Only the server keeps the extra, so the button stays as it was made until the server has told.
    void UpdateVideoButton() {
        if (!GameConfig::Instance()._bUseAccountBook() || !SignBook::Progress()) return;
        if (const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(VideoDay()))) {
            const std::vector<AwardItem> extra = CommonTools::AnalysisAward(row->ExtAward);
            if (!extra.empty()) mCoinNum->SetText(std::to_string(extra.front().propNum));
        }
        const bool offered = SignBook::CanTakeExtra();
        m_Loading->SetActive(mVideo.IsLoading());
        mUnLook->SetActive(offered && !mVideo.IsLoading());
        mLook->SetActive(!offered);
        m_SignButton->Get<Widget>()->SetAlpha(offered ? 1 : 0.5f);
        m_SignButton->Get<HitBox>()->SetEnabled(offered && mVideo.IsIdle());
    }

    void ClickVideo() {
        TrackVideo(kPressed);
        mVideo.Watch();
    }

    void OnVideoRewarded() {
        SignBook::GrantExtra(VideoDay());
        UpdateVideoButton();
        TrackVideo(kGranted);
    }

    void TrackVideo(LookReward reached) {
        lookReward = reached;
        AnalyticsThinkingdata::Instance().TrackSigninWithRewardVideo(reached);
    }

    void ClickClose() {
        TrackVideo(lookReward);
        AnalyticsThinkingdata::Instance().TarckSigninDic();
        AnalyticsThinkingdata::Instance().ClearSignDic();
        Close();
    }

    Node* m_CloseButton = nullptr;
    /// The video button, with what it shows while the video is loading, the extra on offer, and taken.
    Node* m_SignButton = nullptr;
    Node* m_Loading = nullptr;
    Node* mUnLook = nullptr;
    Node* mLook = nullptr;
    Label* mCoinNum = nullptr;
    UISignItem* m_Signdayone = nullptr;
    UISignItem* m_Signdayseven = nullptr;
    Layout* m_Grid = nullptr;
    std::vector<UISignItem*> m_SignDays;

    SignProgress mProgress;
    /// From the start of the routine until the day is signed.
    bool mSigning = false;
    LookReward lookReward = kUntouched;
    RewardedVideo mVideo{
        RewardedVideo::WhenLoaded::Show,
        {.onChange = {this, &UISignPanel::UpdateVideoButton}, .onRewarded = {this, &UISignPanel::OnVideoRewarded}}};
};
VORN_COMPONENT(UISignPanel);

}  // namespace vorn
