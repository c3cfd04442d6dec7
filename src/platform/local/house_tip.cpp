#include "engine/core/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace vorn {
namespace {

/// What a house ad shows: the next of its "tips", in the widgets "icon", "title" and "text".
class HouseTip : public Component {
public:
    void Read(Fields& fields) override {
        fields.Require("icon", mIcon);
        fields.Require("title", mTitle);
        fields.Require("text", mText);
        fields.Require("tips", mTips);
        if (mTips.empty()) fields.Fail("expected at least one tip");
    }

private:
    struct Tip {
        std::string sprite, title, text;

        void Read(Fields& fields) {
            fields.Named(Reference::Sprite, "sprite", sprite);
            fields.Named(Reference::TextId, "title", title);
            fields.Named(Reference::TextId, "text", text);
        }
    };

    void OnCreate() override {
        std::optional<size_t>& turn = *sTurn;
        if (!turn) turn = Random::Cosmetic().Below(static_cast<int>(mTips.size()));
        const Tip& tip = mTips[++*turn % mTips.size()];
        mIcon->SetSprite(tip.sprite);
        mTitle->languagetext(tip.title);
        mText->languagetext(tip.text);
    }

    /// Each run begins somewhere else in the list.
    static inline PerRun<std::optional<size_t>> sTurn;

    Sprite* mIcon = nullptr;
    Label* mTitle = nullptr;
    Label* mText = nullptr;
    std::vector<Tip> mTips;
};
VORN_COMPONENT(HouseTip);

}  // namespace
}  // namespace vorn
