#pragma once
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <cstdint>
#include <string>

namespace vorn::server {

/// The server's database. Values reach SQL as parameters only.
class Store {
public:
    explicit Store(const std::string& file);

    SQLite::Transaction Begin() { return SQLite::Transaction(mDatabase); }

    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(mDatabase, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The small numbers kept per user: sign-ins and the state of the activities.
    int64_t Value(const std::string& user, const char* key, int64_t ifUnset = 0);
    void SetValue(const std::string& user, const char* key, int64_t value);

private:
    SQLite::Database mDatabase;
};

}  // namespace vorn::server
