#include "native/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

// The config database is read whole at the start; what SQLite keeps of its pages afterwards is memory for nothing.
TEST(DatabaseTest, ADatabaseReadWholeKeepsFewOfItsPages) {
    constexpr std::int64_t kMegabyte = 1 << 20;
    constexpr int kRows = 6000;
    const test::TempFolder home;
    {
        sqlite3* written = nullptr;
        ASSERT_EQ(sqlite3_open((home / "data.db").c_str(), &written), SQLITE_OK);
        const std::string rows = fmt::format(
            "create table rows (id integer primary key, text text);"
            "with recursive n(id) as (select 1 union all select id + 1 from n where id < {}) "
            "insert into rows select id, printf('%.500c', char(97 + id % 26)) from n",
            kRows);
        EXPECT_EQ(sqlite3_exec(written, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(written);
    }
    const auto pagesKept = [&](Database::Mode mode) {
        Database read;
        EXPECT_TRUE(read.create(home / "data.db", mode));
        const std::int64_t before = sqlite3_memory_used();
        EXPECT_EQ(read.sql_fetch_rows("select * from rows").rowCount(), kRows);
        return sqlite3_memory_used() - before;
    };
    // Three megabytes of rows, of which SQLite would keep two by default.
    EXPECT_LT(pagesKept(Database::Mode::ReadOnly), kMegabyte / 2);
    EXPECT_LT(pagesKept(Database::Mode::ReadWrite), kMegabyte / 2);
}

}  // namespace
}  // namespace qelt
