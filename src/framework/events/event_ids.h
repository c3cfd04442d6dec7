#pragma once

namespace vorn {

/// The battle's events. They travel down from the scene object that they are posted to.
enum class SceneEvt {
    Collide,  ///< once without arguments, once with the point (Vec2)
    LastBlow,
    Bombed,
    Laser,
    CellDie,
    Scatte,
    RoundBeg,
    RoundEnd,
    CoverBullet,  ///< the recall button
    BulletSpeedUp,
    Refresh,
    ScatteButtle,  ///< a cage has opened: its slot and its number of balls
    Lightning,
    Pirse,
    Fission,
    EnterGrid,
    LeaveGrid,
    AllowPass,
    PauseGame,
    RestorGame,
    LeaveGame,
    PropAddBall,
    PropMissile,
    PropClearLine1,
    PropClearLine3,
    PropBackRound,
    PropRebound,
    FakeHandPos,
    ThinkingdataItem,
    ChangeUseBall,
    UseGoldLine,
    UseNormalLine,
    RefreshImg,
    EnterScene,
};

/// Changes of the player's data, raised on `GlobalData`'s subject.
enum class DataEvt {
    CoinChange,
    LevelChange,
    LevelFirstPass,  ///< the level (int) and its stars (int)
    PropChange,
    LanChange,
    BallChange,
    AchiChange,
    BuyChange,
    ReLoad,
    SignState,
    GiftState,
    HadBuyGift,  ///< the end of the period (int64_t, ms)
    ShowGift,    ///< the end of the offer (int64_t, ms)
    ActivityChange,
    ActivityTime,
    ActivityOpen,
    ActivityClose,
};

/// What the battle tells the views, raised on `UIEvents`.
enum class UIEvt {
    ShowProp,
    ShowRecycle,
    RecycleBalls,
    BulletSpeedUp,
    ScoreChange,
    GameOver,
    ClearAll,
    ClearAllDelay,
    Warning,
    ObtainGlod,  ///< the gold cell's world position (Vec2)
    StatisticsOfAD,
    RoundBeg,
    RoundEnd,
    PropUseResult,  ///< the prop's id (std::string)
};

/// The outcomes of ads, raised on `SDKManager`'s observer.
enum class SDKEvent {
    InterstitialOnAdClosed,
    RewardBasedVideoLoaded,
    RewardVideoOnAdStarted,
    RewardVideoOnAdClosed,
    RewardVideoOnAdRewarded,
    ThinkingdataOpen,
    ThinkingdataClose,
    UserAgreeGDPR,
    UserUnAgreeGDPR,
};

}  // namespace vorn
