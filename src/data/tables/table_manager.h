#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table.h"
#include "framework/modules/module.h"

namespace vorn {

/// The module that loads the design tables at start-up and keeps them, unchanged, for the whole run.
class TableManager : public SubModule<TableManager> {
public:
    /// A table that fails is logged and stays empty; the others still load.
    bool Init() override;
    bool IsInited() const override { return mInited; }

    /// Null when there is no such row: `GetRecord<Record_Level>("7")`.
    template <class T>
    static const T* GetRecord(std::string_view key) {
        const auto& loaded = Instance().m_RecordNameDic;
        const auto found = loaded.find(T::kName);
        return found != loaded.end() ? found->second->template GetRecord<T>(key) : nullptr;
    }

    /// Never null: `GetTable<Table_Shop>()->m_DataList`.
    template <class T>
    static const T* GetTable() {
        return static_cast<const T*>(&Instance().Find(T::Record::kName));
    }

    static const Record_Prop* GetProp(std::string_view propid) { return GetRecord<Record_Prop>(propid); }

    /// Gives one table other rows, as a JSON array; for tests and tools. Throws `DataError`.
    template <class T>
    static void FillTable(std::string_view json) {
        TableBasic& table = Instance().Find(T::Record::kName);
        table.FillData(json);
        Instance().AddRecordName(table);
    }

    /// One empty table of each kind, in the order of loading.
    static std::vector<std::unique_ptr<TableBasic>> CreateTables();

private:
    friend Singleton;
    TableManager() = default;

    TableBasic& Find(std::string_view name) const;
    void AddRecordName(const TableBasic& table);

    std::vector<std::unique_ptr<TableBasic>> m_TableDic = CreateTables();
    /// The tables that loaded, by `kName` of their rows.
    std::map<std::string, const TableBasic*, std::less<>> m_RecordNameDic;
    bool mInited = false;
};

}  // namespace vorn
