/*
 * Creates one table of each kind, loads them all, and indexes those that loaded by record name.
 * GetRecord goes through that index, while GetTable and FillTable reach a table through Find,
 * loaded or not.
 */
#include "data/tables/table_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace vorn {
namespace {

template <class... Tables>
std::vector<std::unique_ptr<TableBasic>> OneOfEach() {
    // Filled by push_back because an initializer list cannot hand over unique_ptrs; the comma fold
    // keeps the order of the template arguments.
    std::vector<std::unique_ptr<TableBasic>> tables;
    (tables.push_back(std::make_unique<Tables>()), ...);
    return tables;
}

}  // namespace

std::vector<std::unique_ptr<TableBasic>> TableManager::CreateTables() {
    return OneOfEach<Table_view, Table_Prop, Table_Sign, Table_Level, Table_LevelGroup, Table_Language,
                     Table_GlobalConfig, Table_Sound, Table_Shop, Table_Ball, Table_Achi, Table_AchiGoal,
                     Table_StarAward, Table_Des, Table_Gift>();
}

bool TableManager::Init() {
    for (const auto& table : m_TableDic) {
        if (table->Init()) {
            AddRecordName(*table);
        } else {
            Log::Error("table init faild the table is: {}", table->mTableName());
        }
    }
    // Set even after failures: a failed table is left out of the index, so GetRecord gives null
    // for its rows.
    mInited = true;
    return true;
}

TableBasic& TableManager::Find(std::string_view name) const {
    // The name must belong to a table in CreateTables, as the result of the search is dereferenced
    // unchecked.
    return **std::ranges::find(m_TableDic, name, &TableBasic::RecordName);
}

void TableManager::AddRecordName(const TableBasic& table) {
    m_RecordNameDic[table.RecordName()] = &table;
}

}  // namespace vorn
