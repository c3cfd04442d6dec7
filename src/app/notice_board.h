#pragma once
#include "engine/core/notice.h"
#include "engine/scene/component.h"

namespace vorn {

class Label;

/// Shows the engine's `Notices` one at a time, over everything else, until they are tapped. It also holds the camera
/// of the layer "Overlay". It uses no asset, since one of the notices is that there are none.
class NoticeBoard : public Component {
public:
    static void Create();

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Node* mNotice = nullptr;
    Label* mText = nullptr;
    Label* mOk = nullptr;
    Notice mShown;
};

}  // namespace vorn
