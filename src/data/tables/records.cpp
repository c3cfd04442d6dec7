/*
 * Fills each kind of table row from its named columns. Table::ReadRows takes the ID first, then
 * calls the row's Read, then Finish, so the ID does not appear here. Awards and pictures go
 * through the two helpers, which check the value as well as store it. A DataError from any row
 * makes TableBasic::Read drop the whole table.
 */
#include "data/tables/records.h"

#include "data/rules/common_tools.h"
#include "engine/core/fields.h"

namespace vorn {
namespace {

/// A malformed award is found when the table is read, not when a player has earned it.
void ReadAward(Fields& fields, std::string_view key, std::string& award) {
    // The award stays a text in the row; whoever grants it parses it again, as PayManager does for
    // the shop.
    fields(key, award);
    try {
        // The parsed list is thrown away: the call is made for the DataError that a malformed text
        // raises.
        CommonTools::AnalysisAward(award);
    } catch (const DataError& error) {
        // Reports the parser's message through the column it came from, so that the error belongs
        // to a place in the table and not just to a text.
        fields.Find(key)->Fail(error.what());
    }
}

void ReadPicture(Fields& fields, std::string_view key, std::string& name) {
    const auto field = fields.Find(key);
    // Without the column, the name keeps the value it had.
    if (!field) return;
    ReadValue(*field, name);
    // The row keeps the bare name, and the folder is put in front for the check alone: "cup" is
    // checked as "UI/UITexture/cup". Code that loads the picture has to add the folder itself.
    // Without a checker in the options, the name is stored unchecked.
    if (const auto* check = field->Options().checkReference)
        (*check)(Reference::Texture, "UI/UITexture/" + name, *field);
}

}  // namespace

void Record_view::Read(Fields& fields) {
    fields.Named(Reference::Template, "AssetPath", AssetPath);
    fields("PanelType", PanelType);
    fields("AutoDepth", AutoDepth);
    fields("bHideOther", bHideOther);
    fields("bBlue", bBlue);
    fields("OpenMusic", OpenMusic);
    fields("CloseMusic", CloseMusic);
}

void Record_Prop::Read(Fields& fields) {
    fields.Named(Reference::Sprite, "Icon", Icon);
    fields.Named(Reference::Sprite, "AwardIcon", AwardIcon);
    fields("Type", Type);
    fields("BuyCost", BuyCost);
}

// Both awards are parsed at loading, so a mistake in the extra one rejects the table just as one
// in the main award does.
void Record_Sign::Read(Fields& fields) {
    ReadAward(fields, "Award", Award);
    ReadAward(fields, "ExtAward", ExtAward);
}

void Record_Level::Read(Fields& fields) {
    fields.Named(Reference::TextFile, "DataPath", DataPath);
    fields("OneStarScore", OneStarScore);
    fields("TwoStarScore", TwoStarScore);
    fields("ThreeStarScore", ThreeStarScore);
}

void Record_LevelGroup::Read(Fields& fields) {
    fields("MinLevel", MinLevel);
    fields("MaxLevel", MaxLevel);
    fields.Named(Reference::Sprite, "IconFlag", IconFlag);
    // Reads the same column into the same member a second time, which adds the texture check to
    // the sprite reference above. One name therefore has to serve as both a sprite and a texture.
    ReadPicture(fields, "IconFlag", IconFlag);  // The backdrop of its battles has the name of its emblem.
    fields("BgColor", BgColor);
}

void Record_Language::Read(Fields& fields) {
    fields("Chinese", Chinese);
    fields("English", English);
    fields("Chinese_Traditional", Chinese_Traditional);
    fields("Spanish", Spanish);
    fields("Russian", Russian);
    fields("Portuguese", Portuguese);
    fields("German", German);
    fields("Korean", Korean);
    fields("Japanese", Japanese);
    fields("French", French);
    fields("Italian", Italian);
    fields("Indonesian", Indonesian);
}

// The pointer leads into this row, so it must not outlive the table's rows, which a new Read
// replaces. A language whose column is empty gives a pointer to an empty string, not null; test
// for both when looking for a missing text.
const std::string* Record_Language::In(LanType language) const {
    // There is no default case, which lets compilers that check enum switches warn when a LanType
    // is added without its column.
    switch (language) {
        case LanType::Chinese:
            return &Chinese;
        case LanType::English:
            return &English;
        case LanType::Deutsch:
            return &German;
        case LanType::Chinese_Traditional:
            return &Chinese_Traditional;
        case LanType::Francais:
            return &French;
        case LanType::InItaliano:
            return &Italian;
        case LanType::Portugues:
            return &Portuguese;
        case LanType::Japanese:
            return &Japanese;
        case LanType::Elespanol:
            return &Spanish;
        case LanType::Korean:
            return &Korean;
        case LanType::Russian:
            return &Russian;
        case LanType::Bahasaindonesia:
            return &Indonesian;
    }
    // Reached by a value outside the cases above, such as a number cast to LanType.
    return nullptr;
}

// The value stays a text whatever it stands for; turning it into a number is up to its user.
void Record_GlobalConfig::Read(Fields& fields) {
    fields("Value", Value);
}

void Record_Sound::Read(Fields& fields) {
    fields.Named(Reference::SoundFile, "AssetPath", AssetPath);
    fields("Type", Type);
    fields("volume", volume);
    fields("delay", delay);
    fields("spatialBlend", spatialBlend);
    fields("minDistance", minDistance);
    fields("loop", loop);
    fields("maxPlayingCount", maxPlayingCount);
    fields("MinTimeBetweenPlay", MinTimeBetweenPlay);
}

void Record_Shop::Read(Fields& fields) {
    fields("ProductID", ProductID);
    fields("ProductType", ProductType);
    fields.Named(Reference::Template, "AssetPath", AssetPath);
    fields.Named(Reference::Sprite, "Icon", Icon);
    fields.Named(Reference::Template, "Effect", Effect);
    fields.Named(Reference::Template, "RewardEffect", RewardEffect);
    fields.Named(Reference::TextId, "Flag", Flag);
    ReadAward(fields, "Award", Award);
    fields("Cost", Cost);
    fields("BuyType", BuyType);
    fields("TrackType", TrackType);
}

void Record_Ball::Read(Fields& fields) {
    fields.Named(Reference::Sprite, "Icon", Icon);
    fields("MoveEffect", MoveEffect);
    fields("CrashEffect", CrashEffect);
}

// This icon is a texture checked by ReadPicture, while Icon in the other rows is a sprite.
void Record_Achi::Read(Fields& fields) {
    ReadPicture(fields, "Icon", Icon);
    fields.Named(Reference::TextId, "Flag", Flag);
    fields.Named(Reference::TextId, "Info", Info);
    // Stored as one joined text; the step ids in it are not looked up here.
    fields("Goals", Goals);
}

void Record_AchiGoal::Read(Fields& fields) {
    fields("Goal", Goal);
    fields("DifNum", DifNum);
    fields("GoalNum", GoalNum);
    ReadAward(fields, "Award", Award);
}

void Record_StarAward::Read(Fields& fields) {
    fields("Dif", Dif);
    fields("Goal", Goal);
    ReadAward(fields, "Award", Award);
}

void Record_Des::Read(Fields& fields) {
    fields("Type", Type);
    fields.Named(Reference::Sprite, "Icon", Icon);
    fields.Named(Reference::TextId, "Info", Info);
}

void Record_Gift::Read(Fields& fields) {
    fields("ProductID", ProductID);
    fields("ProductType", ProductType);
    // Read as plain text, unlike the shop's AssetPath, which is a Template reference.
    fields("AssetPath", AssetPath);
    fields.Named(Reference::Sprite, "Icon", Icon);
    ReadAward(fields, "Award", Award);
    fields("Cost", Cost);
    fields("TrackType", TrackType);
    fields.Named(Reference::TextId, "LanText", LanText);
}

}  // namespace vorn
