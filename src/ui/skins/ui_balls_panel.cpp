#include "data/player/player_key.h"
#include "data/rules/id_list.h"
#include "engine/storage/prefs.h"
#include "gameplay/sound/sound_manager.h"
#include "ui/skins/ball_shelf.h"

namespace vorn {

/// The main menu's page of ball skins. It unveils, once, those that were won since it was last drawn.
class UIBallsPanel : public UIViewSon {
public:
    void Refresh() override { UpdataPanel(); }

    void Read(Fields& fields) override { fields.Require("mShelf", mShelf); }

private:
    static constexpr char kUnveilSound[] = "yxw15";

    void UpdataPanel() {
        const std::string unseen = Prefs::Instance().GetString(PlayerKey::OpenBalls);
        if (unseen.empty()) return mShelf->Draw();

        Prefs::Instance().SetString(PlayerKey::OpenBalls, "");
        mShelf->Draw(SplitIds(unseen));
        SoundManager::Play(kUnveilSound);
    }

    BallShelf* mShelf = nullptr;
};
VORN_COMPONENT(UIBallsPanel);

}  // namespace vorn
