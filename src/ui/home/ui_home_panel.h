#pragma once
#include <any>
#include <string_view>
#include <vector>

#include "ui/core/ui_view_son.h"
#include "ui/core/views.h"

namespace vorn {

class ActivityIcon;
class Animation;
class Label;
class ProgressBar;
class TableLayout;

/// Whether an entry of the pop-up queue is dropped once it has popped, or pops each time the queue opens.
enum class PopType { Once, Always };

struct PopUpItemData {
    /// The view's id.
    std::string_view mPanelType;
    std::any mParam;
    int mWeight = 0;
    PopType mPopType = PopType::Once;
};

/// The middle page of the main menu: the next level, the star chest, the sign-in and the activities' icons.
/// It also keeps the queue of views that pop up over the menu, which outlives every page.
class UIHomePanel : public UIViewSon {
public:
    // The pop-up queue (pop_up_queue.cpp)

    /// Queues a view, or changes its entry. The queue opens at once if the main menu is shown and has settled.
    template <class T>
    static void RegisterPop(int weight, PopType type, std::any param = {}) {
        RegisterPop({kViewId<T>, std::move(param), weight, type});
    }
    template <class T>
    static void UnRegisterPop() {
        UnRegisterPop(kViewId<T>);
    }
    /// Opens every entry, the heaviest first, so that the lightest ends on top.
    static void PopPanel();
    /// Holds the queue back until the next page has settled.
    static void Lock() { *bLock = true; }

    void Read(Fields& fields) override;
    void Refresh() override;

    /// Grants the current step of the chest and moves on to the next.
    void GetStarAward(bool bdouble);
    /// Fills in the chest's analytics properties.
    static void TrackChest();

private:
    static void RegisterPop(PopUpItemData entry);
    static void UnRegisterPop(std::string_view panelId);

    // The page (ui_home_panel.cpp)
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void UnLock();
    void ClickStartButton();
    void ClickSignButton();
    void ClickGmButton();
    void ShowLevel(int level);
    void ShowProgress();
    void UpdateSignRedpoint();
    void CollectIcons();
    void OnActivityStateChange();
    void PlaceColumns();

    // The star chest (star_chest.cpp)
    void ClickStarButton();
    void UpdateStarReward();
    void ShowStarGoal(int stars);
    void ShowChestReady(bool ready);
    Routine FlyStars(int starNum);
    void onFlayFinish();

    /// For the first second of a page, its buttons and the queue wait.
    static inline PerRun<bool> bLock;
    /// By weight, heaviest first.
    static inline PerRun<std::vector<PopUpItemData>> mPopList;

    Node* m_StartButton = nullptr;
    Label* m_Level = nullptr;
    Node* m_SignButton = nullptr;
    Node* mRedPoint = nullptr;
    Node* mGm = nullptr;

    Node* m_StarReward = nullptr;
    Node* m_StarButton = nullptr;
    Animation* mChestShake = nullptr;
    Label* m_progress = nullptr;
    ProgressBar* m_progressBar = nullptr;
    Node* mBoxEff = nullptr;
    std::vector<Node*> m_Stars;
    Task mFlight;

    Node* mTopRight = nullptr;
    Node* mTopLeft = nullptr;
    TableLayout* mLeftTable = nullptr;
    TableLayout* mRightTable = nullptr;
    std::vector<ActivityIcon*> mIcons;
    double mLastCall = 0;
};

}  // namespace vorn
