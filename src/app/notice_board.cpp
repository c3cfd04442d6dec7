/*
 * Puts queued notices on the screen one by one. A layout held in the code is instantiated under
 * the scene's root, and `Read` binds its nodes to the component. From then on the active state of
 * the notice node is the only state that matters: `Update` fills and shows the node when it is
 * inactive, and a tap makes it inactive again.
 */
#include "app/notice_board.h"

#include "data/rules/common_tools.h"
#include "engine/core/notice.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"

namespace vorn {
namespace {

// The values in "NoticeBoard" are names of nodes further down, so renaming a node means changing
// both places. "Notice" starts inactive, which `Update` takes as room for the first notice. "Edge"
// lies at 320, half of the card's height of 640.
constexpr std::string_view kLayout = R"({
  "layer": "Overlay", "Camera": {"layers": ["Overlay"], "depth": 100},
  "NoticeBoard": {"notice": "Notice", "text": "Text", "ok": "Ok"},
  "children": [{
    "name": "Notice", "active": false, "Panel": {"depth": 1000},
    "PlainBox": {"size": [1080, 1920], "color": "#0c1024d8"},
    "children": [
      {"name": "Card", "PlainBox": {"size": [1080, 640], "color": "#1e2650"}},
      {"name": "Edge", "pos": [0, 320], "PlainBox": {"size": [1080, 10], "color": "#ffb340"}},
      {"name": "Text", "pos": [0, 70], "Label": {"size": [920, 380], "fontSize": 52, "color": "#f4f6ff"}},
      {"name": "Ok", "pos": [0, -210], "Label": {"size": [600, 90], "fontSize": 60, "color": "#3ddbb0"}}
    ]
  }]
})";

/// A rectangle of plain colour, which needs no atlas.
class PlainBox : public Widget {
public:
    void Draw(Canvas& canvas) override { canvas.Fill(Box()); }
};
VORN_COMPONENT(PlainBox);

/// In the current language, or in English until the translations are there.
void ShowTranslated(Label& label, const Notice& notice) {
    label.SetText(CommonTools::FormatLan(notice.text, notice.arguments));
}

}  // namespace

VORN_COMPONENT(NoticeBoard);

void NoticeBoard::Create() {
    Template("Notices", kLayout).Instantiate(Scene::Root());
}

// The keys must match those of the "NoticeBoard" object in `kLayout`.
void NoticeBoard::Read(Fields& fields) {
    fields.Require("notice", mNotice);
    fields.Require("text", mText);
    fields.Require("ok", mOk);
}

// The tap only hides the node. The next notice is fetched by `Update`, not here.
void NoticeBoard::OnCreate() {
    PointerListener::Of(*mNotice).onClick.Add({this, [this] { mNotice->SetActive(false); }});
}

// While a notice is up nothing is taken, so later ones wait in `Notices`. With none waiting it
// returns early and leaves the labels alone.
void NoticeBoard::Update() {
    if (!mNotice->IsActive()) {
        std::optional<Notice> notice = Notices::Instance().Take();
        if (!notice) return;
        mShown = std::move(*notice);
        mNotice->SetActive(true);
    }
    // Every frame, because a notice from start-up comes before the translations do.
    ShowTranslated(*mText, mShown);
    // Builds a notice without arguments, so that the button goes through the same translation as
    // the text.
    ShowTranslated(*mOk, {"OK"});
}

}  // namespace vorn
