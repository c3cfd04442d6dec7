#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/records.h"
#include "engine/core/fields.h"

namespace vorn {

/// What all tables share: loading, and finding a row by its id.
class TableBasic {
public:
    TableBasic(const TableBasic&) = delete;
    TableBasic& operator=(const TableBasic&) = delete;
    virtual ~TableBasic() = default;

    /// The `kName` of its rows.
    const std::string& RecordName() const { return mName; }
    std::string mTableName() const { return "Table_" + mName; }
    std::string AssetPath() const { return "TableConfige/" + mTableName(); }

    /// Loads and indexes the table's asset. Logs why when it cannot.
    bool Init();
    /// Replaces the rows with those of a JSON array, and indexes them. Throws `DataError`, after which the table
    /// holds no rows at all.
    void Read(const Field& rows);
    /// The same from a text; an empty one changes nothing.
    void FillData(std::string_view data);

    /// Drops the index, after which no row is found.
    void ClearData() { m_Dic.clear(); }
    bool IsInit() const { return !m_Dic.empty(); }

    /// Null when there is no such row, or T is not this table's kind of row.
    template <class T>
    const T* GetRecord(std::string_view key) const {
        const auto found = m_Dic.find(key);
        return found != m_Dic.end() && T::kName == mName ? static_cast<const T*>(found->second) : nullptr;
    }

protected:
    explicit TableBasic(std::string_view name) : mName(name) {}

private:
    /// Replaces the rows, all or none, and lists them.
    virtual std::vector<const RecordBasic*> ReadRows(const Field& rows) = 0;
    /// Empties the list of rows.
    virtual void DropRows() = 0;
    void ToDictionary(const std::vector<const RecordBasic*>& records, const Field& rows);

    std::string mName;
    std::map<std::string_view, const RecordBasic*> m_Dic;
};

template <class Row>
class Table final : public TableBasic {
public:
    using Record = Row;

    Table() : TableBasic(Row::kName) {}

    /// In the order of the file; empty when the table could not be loaded.
    std::vector<Row> m_DataList;

private:
    std::vector<const RecordBasic*> ReadRows(const Field& rows) override {
        std::vector<Row> list(rows.Size());
        std::vector<const RecordBasic*> records;
        for (Row& row : list) {
            Fields fields(rows.At(records.size()));
            fields.Require("ID", row.ID);
            row.Read(fields);
            fields.Finish();
            records.push_back(&row);
        }
        m_DataList = std::move(list);
        return records;
    }

    void DropRows() override { m_DataList.clear(); }
};

using Table_view = Table<Record_view>;
using Table_Prop = Table<Record_Prop>;
using Table_Sign = Table<Record_Sign>;
using Table_Level = Table<Record_Level>;
using Table_LevelGroup = Table<Record_LevelGroup>;
using Table_Language = Table<Record_Language>;
using Table_GlobalConfig = Table<Record_GlobalConfig>;
using Table_Sound = Table<Record_Sound>;
using Table_Shop = Table<Record_Shop>;
using Table_Ball = Table<Record_Ball>;
using Table_Achi = Table<Record_Achi>;
using Table_AchiGoal = Table<Record_AchiGoal>;
using Table_StarAward = Table<Record_StarAward>;
using Table_Des = Table<Record_Des>;
using Table_Gift = Table<Record_Gift>;

}  // namespace vorn
