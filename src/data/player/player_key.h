#pragma once

/// Keys of the preference store, with the type of their values. Both are a stored format.
namespace vorn::PlayerKey {

inline constexpr char Record[] = "vorn_Record";  ///< string
/// Followed by 1, 2, ...: the texts of records that could not be read.
inline constexpr char DamagedRecord[] = "vorn_Record_damaged_";
/// Followed by 1, 2, ...: this device's records that gave way to the account's, played offline or left unsent.
inline constexpr char SetAsideRecord[] = "vorn_Record_aside_";
/// string: who wrote the record, "offline" or "account " and the user id; absent in a profile from before it was
/// named, whose record is taken for one played offline.
inline constexpr char RecordWriter[] = "vorn_Record_writer";

/// int, 1 while the account book's store on this device has been begun anew and no login has taken the account's
/// record since: this device's own record may then hold what the lost store had not sent.
inline constexpr char AccountStoreRenewed[] = "vorn_AccountStoreRenewed";

/// string: the requests that change what the server keeps and still wait for its answer, as JSON.
inline constexpr char PendingRequests[] = "vorn_PendingRequests";
/// Followed by 1, 2, ...: texts of them that could not be read.
inline constexpr char DamagedPendingRequests[] = "vorn_PendingRequests_damaged_";

inline constexpr char Sound[] = "sound";              ///< int, 1 is on
inline constexpr char Music[] = "music";              ///< int, 1 is on
inline constexpr char Curlan[] = "curlan";            ///< int, a `LanType`
inline constexpr char Curball[] = "curball";          ///< string
inline constexpr char UseGoldLine[] = "UseGoldLine";  ///< int, 1 is on

inline constexpr char LevelPassStar[] = "LevelPassStar";    ///< int: stars just won, for the home page
inline constexpr char SelectLevel[] = "SelectLevel";        ///< int: where the map opens
inline constexpr char OpenBalls[] = "OpenBalls";            ///< string: new balls not yet looked at, joined by ","
inline constexpr char SignTimes[] = "SignTimes";            ///< int: sign-ins made offline
inline constexpr char LastSignTimes[] = "LastSignTimes";    ///< float: device ms of the last of them
inline constexpr char PigRankShowDif[] = "PigRankShowDif";  ///< string: device ms until which the coin bank keeps quiet
inline constexpr char GiftTimeChange[] = "GiftTimeChange";  ///< float: server ms at which the gift offer opened

}  // namespace vorn::PlayerKey
