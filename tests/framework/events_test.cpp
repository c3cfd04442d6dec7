/*
 * Pins down whom Subject and MessageDispatcher reach, how often and in what order. Listeners
 * append their letter to one string in the fixture, so "ab" gives both the count and the order of
 * deliveries. Raise empties that string after reading it, while the dispatcher test lets the
 * letters pile up.
 */
#include "framework/events/event_ids.h"
#include "framework/events/message_dispatcher.h"
#include "framework/events/subject.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

// Binds its handler on construction, yet hears nothing from a subject until it is registered
// there.
struct Listener : Observer<DataEvt> {
    Listener(std::string& heard, char name) : mHeard(heard), mName(name) {
        BindEvt(DataEvt::CoinChange, {this, &Listener::Hear});
    }
    void Hear() { mHeard += mName; }

private:
    std::string& mHeard;
    char mName;
};

class EventsTest : public EngineTest {
protected:
    std::string Raise() {
        mSubject.Notify(DataEvt::CoinChange);
        return std::exchange(mHeard, "");
    }

    std::string mHeard;
    Subject<DataEvt> mSubject;
    // They hold a reference to mHeard and so must be declared after it.
    Listener a{mHeard, 'a'}, b{mHeard, 'b'}, c{mHeard, 'c'};
};

TEST_F(EventsTest, BindingsCountButRegistrationsDoNot) {
    mSubject.Register(a);
    mSubject.Register(a);
    // A second binding beside the constructor's gives two letters, although registering twice
    // added none.
    a.BindEvt(DataEvt::CoinChange, {&a, &Listener::Hear});
    EXPECT_EQ(Raise(), "aa");
    a.UnbindEvt(DataEvt::CoinChange, {&a, &Listener::Hear});
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventsTest, EventsWithArgumentsAreSeparate) {
    mSubject.Register(a);
    a.BindEvtN(DataEvt::CoinChange, {&a, [&](const EvtArgs& args) { mHeard += std::to_string(args.Get<int>(1)); }});
    // Reaches only the BindEvtN handler, which writes argument 1, the "2"; the plain Raise then
    // adds "a".
    mSubject.Notify(DataEvt::CoinChange, {1, 2});
    EXPECT_EQ(Raise(), "2a");
}

TEST_F(EventsTest, ChangesDuringADeliveryCountFromTheNext) {
    // The constructor's binding still writes the letter; this one changes the subject in
    // mid-delivery.
    a.BindEvt(DataEvt::CoinChange, {&a, [&] {
                                        mSubject.Unregister(b);
                                        mSubject.Register(c);
                                    }});
    mSubject.Register(a);
    mSubject.Register(b);
    EXPECT_EQ(Raise(), "ab");
    // Only now is b gone and c heard.
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventsTest, AnObserverDestroyedDuringADeliveryIsNotReached) {
    auto doomed = std::make_unique<Listener>(mHeard, 'x');
    a.BindEvt(DataEvt::CoinChange, {&a, [&] { doomed.reset(); }});
    // The doomed one stands between a and b, so it dies just before its turn.
    for (Listener* listener : {&a, doomed.get(), &b}) mSubject.Register(*listener);
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(mSubject.Count(), 2u);
}

TEST_F(EventsTest, ANewcomerTakesThePlaceThatWasLeft) {
    mSubject.Register(a);
    mSubject.Register(b);
    mSubject.Unregister(a);
    mSubject.Register(c);
    // c was registered last but fills the gap a left, so it is heard before b.
    EXPECT_EQ(Raise(), "cb");
}

TEST_F(EventsTest, MessagesReachEveryoneOrTheirReceiverWhenDue) {
    MessageDispatcher& dispatcher = MessageDispatcher::Instance();
    dispatcher.RegisterListener("type", {&a, &Listener::Hear});
    // The same callback registered again still hears a message once.
    dispatcher.RegisterListener("type", {&a, &Listener::Hear});
    dispatcher.RegisterListener("type", "named", {&b, &Listener::Hear});
    dispatcher.SendMessage("type");
    EXPECT_EQ(mHeard, "ab");

    // Due in the second update and for "named" alone: the first adds nothing, the second one "b",
    // the third nothing more.
    dispatcher.SendMessage("type", {}, 2, {}, "named");
    for (const char* expected : {"ab", "abb", "abb"}) {
        dispatcher.Update();
        EXPECT_EQ(mHeard, expected);
    }

    dispatcher.UnRegisterListener("type", {&a, &Listener::Hear});
    dispatcher.SendMessage("type");
    EXPECT_EQ(mHeard, "abbb");
}

}  // namespace
}  // namespace vorn
