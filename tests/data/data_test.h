/*
 * Gives the data tests a fixture that loads the tables and a new record, then writes down what the
 * game's data announces. Events, account book actions and analytics notes go into one list of
 * strings, so a test can check their order across the three channels. A test usually makes its
 * changes, calls TakeJournal and compares the lines.
 */
#pragma once
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/ports.h"
#include "data/tables/table_manager.h"
#include "engine/storage/prefs.h"
#include "framework/config/game_config.h"
#include "framework/resources/res_mngr.h"
#include "support/engine_test.h"

namespace vorn {

/// A new player with the shipped tables, and a journal of the events, actions and analytics notes that follow.
class DataTest : public EngineTest, public Trackable {
protected:
    using Journal = std::vector<std::string>;

    // The ports and the observer are connected after LoadData, so what loading itself announces
    // stays out of the journal.
    DataTest() {
        ResMngr::Instance().Init();
        TableManager::Instance().Init();
        GlobalData::LoadData();
        ConnectPorts();
        Hear(DataEvt::CoinChange, "CoinChange");
        Hear(DataEvt::LevelChange, "LevelChange");
        Hear(DataEvt::PropChange, "PropChange");
        Hear(DataEvt::BallChange, "BallChange");
        Hear(DataEvt::AchiChange, "AchiChange");
        Hear(DataEvt::BuyChange, "BuyChange");
        // Bound apart from the others because it carries values: the level and its stars, as in
        // "LevelFirstPass 1 2".
        mObserver.BindEvtN(
            DataEvt::LevelFirstPass,
            {this, [this](const EvtArgs& args) {
                 mJournal.push_back(fmt::format("LevelFirstPass {} {}", args.Get<int>(0), args.Get<int>(1)));
             }});
        GlobalData::Instance().subject.Register(mObserver);
    }

    /// With no props in the record, actions are short enough to spell out.
    static void GoOnlineWithEmptyRecord() {
        // Actions are sent once the account book is in use. The empty record also drops the props
        // a new player starts with, so an action shows "items":[].
        GameConfig::Instance().bUseAccountBook = true;
        GlobalData::SetGameRecord({});
    }

    // Empties the journal as it returns it, so the next call holds only what came later.
    Journal TakeJournal() { return std::exchange(mJournal, {}); }

private:
    void ConnectPorts() {
        DataPorts& ports = DataPorts::Instance();
        ports.accountBook.sendAction = [this](auto& key, auto& json) { mJournal.push_back(key + " " + json); };
        ports.analytics.newPlayer = [this] { mJournal.emplace_back("new player"); };
        ports.analytics.propPaidWithCoins = [this](bool yes) { mJournal.push_back(fmt::format("coins {}", yes)); };
        ports.analytics.firstPurchase = [this](bool yes) { mJournal.push_back(fmt::format("first {}", yes)); };
    }

    // The callback keeps the pointer, not a copy of the text, so pass a string literal or
    // something else that outlives the fixture.
    void Hear(DataEvt event, const char* name) {
        mObserver.BindEvt(event, {this, [this, name] { mJournal.emplace_back(name); }});
    }

    Observer<DataEvt> mObserver;
    Journal mJournal;
};

}  // namespace vorn
