#include "data/tables/table.h"

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "framework/resources/res_mngr.h"

namespace vorn {

bool TableBasic::Init() {
    const auto holder = ResMngr::CreateHolder();
    if (const auto asset = holder->LoadAsset<DataAsset>(AssetPath())) {
        try {
            Read(asset->Data().Root());
            return true;
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
    }
    // The gift table's line has always gone without the blank.
    Log::Error("read table meet error the table is{}{}", mName == Record_Gift::kName ? "" : " ", mTableName());
    return false;
}

void TableBasic::Read(const Field& rows) {
    try {
        ToDictionary(ReadRows(rows), rows);
    } catch (const DataError&) {
        // A table that failed has no rows, for those who walk it as for those who look a row up.
        ClearData();
        DropRows();
        throw;
    }
}

void TableBasic::FillData(std::string_view data) {
    if (!data.empty()) Read(Document(mTableName(), data).Root());
}

void TableBasic::ToDictionary(const std::vector<const RecordBasic*>& records, const Field& rows) {
    ClearData();
    for (const RecordBasic* record : records) {
        if (!m_Dic.emplace(record->ID, record).second) {
            rows.At(m_Dic.size()).Fail("an earlier row has the ID \"" + record->ID + "\"");
        }
    }
}

}  // namespace vorn
