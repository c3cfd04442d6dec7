/*
 * Checks the tree of scene objects: how an event travels down from parent to children, and how
 * links come apart when either end goes first. Listeners write their names into one shared list,
 * so its order is the order of delivery.
 */
#include "gameplay/objects/scene_object.h"

#include "support/engine_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class SceneObjectTest : public EngineTest {
protected:
    std::unique_ptr<SceneObject> Listener(std::string name) {
        auto object = std::make_unique<SceneObject>();
        object->BindEvt(SceneEvt::Refresh, {object.get(), [this, name] { mHeard.push_back(name); }});
        return object;
    }

    std::vector<std::string> mHeard;
};

TEST_F(SceneObjectTest, AnEventGoesDownDepthFirstAndReachesEachChildOnce) {
    const auto root = Listener("root"), first = Listener("first"), second = Listener("second"), leaf = Listener("leaf");
    root->Attach(*first);
    root->Attach(*second);
    root->Attach(*first);
    first->Attach(*leaf);
    root->Notify(SceneEvt::Refresh);
    leaf->Notify(SceneEvt::Refresh);
    // Attaching first again neither repeats nor moves it. The last "leaf" comes from the second
    // Notify, which does not climb to the parents.
    EXPECT_THAT(mHeard, ElementsAre("root", "first", "leaf", "second", "leaf"));
    EXPECT_EQ(leaf->GetParent<SceneObject>(), first.get());
}

TEST_F(SceneObjectTest, EitherEndOfALinkMayGoFirstEvenDuringAWalk) {
    auto root = Listener("root"), first = Listener("first"), second = Listener("second"), third = Listener("third");
    for (const auto* child : {&first, &second, &third}) root->Attach(**child);
    int visits = 0;
    root->ForEach([&](SceneObject&) {
        ++visits;
        first->Fini();
        second.reset();
    });
    // The visit to root detaches first and destroys second, so the walk must skip both and go on
    // to third. That visit repeats Fini and resets an empty pointer, which must do no harm.
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(root->GetChild<SceneObject>(), third.get());
    root.reset();
    EXPECT_EQ(third->GetParent<SceneObject>(), nullptr);
}

}  // namespace
}  // namespace vorn
