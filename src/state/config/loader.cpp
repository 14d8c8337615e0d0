/*
 * Fills a Config from the config database, with one entry of kLoaders for each SQL table. A loader
 * clears its target, then forEachRow runs the select and hands over the rows one by one as
 * SourceRow views, which as() turns into typed rows through columnsOf. loadRows stores them by one
 * key and loadLevels by key and level; the functions for charges, buildings, plots, items and
 * soldiers also set derived values, lists or indexes. No loader reads what another has loaded, so
 * one can be run again by itself.
 */
#include "state/config/loader.h"

#include <utility>

#include "engine/base/diagnostics.h"
#include "native/database.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/columns.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/formats.h"
#include "state/split.h"

namespace qelt {
namespace {

// The rows of one query. Where a column lies is kept by the address of its name, since the names come from the
// rows' column lists and are the same for every row.
class SourceRows {
public:
    explicit SourceRows(SqlTexts texts) : _texts(std::move(texts)) {}

    int count() const { return _texts.rowCount(); }
    // Null when the table lacks the column; `row` from 1.
    const std::string* find(int row, const char* column) const {
        auto known = std::ranges::find(_columns, column, &Place::name);
        // A column that the table lacks is remembered too, by its negative index, so columnOf runs
        // once for each name address. Inserting may move the vector, so `known` takes the iterator
        // that insert returns.
        if (known == _columns.end()) known = _columns.insert(known, {column, _texts.columnOf(column)});
        return known->index < 0 ? nullptr : &_texts.at(row - 1, known->index);
    }

private:
    struct Place {
        const char* name;
        int index;
    };
    SqlTexts _texts;
    mutable std::vector<Place> _columns;
};

// One row of a query. A column that the table lacks reads as an empty cell.
class SourceRow {
public:
    // Keeps a reference to the rows, so a SourceRow must not outlive them; in forEachRow they end
    // with the call.
    SourceRow(const SourceRows& rows, int number, const char* table) : _rows(rows), _number(number), _table(table) {}

    std::string text(const char* column) const {
        const std::string* cell = _rows.find(_number, column);
        return cell ? *cell : std::string();
    }

    std::optional<Long> number(const char* column) const { return parseLong(text(column)); }

    // A key has to fit an int as well as parse: 3000000000 gives a diagnostic and no key, where a
    // plain cast would store the row under another id.
    std::optional<int> key(const char* column) const {
        const auto value = number(column);
        if (value && std::in_range<int>(*value)) return int(*value);
        diagnose("{}: row {} is skipped: its {} \"{}\" is no number", _table, _number, column, text(column));
        return std::nullopt;
    }

    // columnsOf returns pointers to the fields of this very `row`, so filling the columns writes
    // into it. The type of each pointer picks the `read` overload.
    template <class Row>
    Row as() const {
        Row row;
        for (const RowColumn& column : columnsOf(row)) fill(column);
        return row;
    }

private:
    void fill(const RowColumn& column) const {
        std::visit([&](auto* field) { read(column.name, *field); }, column.field);
    }
    void read(const char* column, int& field) const { field = int(number(column).value_or(0)); }
    void read(const char* column, Long& field) const { field = number(column).value_or(0); }
    void read(const char* column, double& field) const { field = std::strtod(text(column).c_str(), nullptr); }
    void read(const char* column, std::string& field) const { field = text(column); }
    // Keeps apart what the other overloads merge: a missing column gives nullopt, an empty cell
    // gives an empty string.
    void read(const char* column, std::optional<std::string>& field) const {
        const std::string* cell = _rows.find(_number, column);
        field = cell ? std::optional(*cell) : std::nullopt;
    }

    const SourceRows& _rows;
    int _number;
    const char* _table;
};

// The loaders clear their tables before this call, so a missing SQL table leaves them empty, not
// with their former rows. `take` has to copy what it wants to keep.
void forEachRow(const Database& database, const char* table, const char* orderBy,
                const std::function<void(const SourceRow&)>& take) {
    if (!database.hasTable(table)) return diagnose("the config database has no table {}", table);
    const std::string order = orderBy ? " order by " + quoteSqlName(orderBy) : "";
    const SourceRows rows(database.sql_fetch_texts("select * from " + quoteSqlName(table) + order));
    for (int number = 1; number <= rows.count(); ++number) take(SourceRow(rows, number, table));
}

// A later row with the same key replaces the earlier. `derive` sees each row as it is stored.
template <class Row>
void loadRows(const Database& database, ConfigTable<Row>& table, const char* keyColumn, const char* orderBy = nullptr,
              const std::type_identity_t<std::function<void(Row&, const SourceRow&)>>& derive = nullptr) {
    table.clear();
    // The table sorts itself by key, so `orderBy` does not show when iterating it. It sets the
    // order in which `derive` runs and which of two rows with the same key comes last and stays.
    forEachRow(database, table.source(), orderBy, [&](const SourceRow& source) {
        const auto key = source.key(keyColumn);
        if (!key) return;
        // The next edit may move the stored rows, so `derive` may use this reference during its
        // call but not keep it.
        Row& row = table.edit(*key) = source.as<Row>();
        if (derive) derive(row, source);
    });
}

// Stores rows under a pair of numbers, the key column and "level". A row that lacks either is
// skipped with one diagnostic, as the level is not read once the key has failed.
template <class Row>
void loadLevels(const Database& database, LevelTable<Row>& table, const char* keyColumn) {
    table.clear();
    forEachRow(database, table.source(), nullptr, [&](const SourceRow& source) {
        const auto key = source.key(keyColumn);
        const auto level = key ? source.key("level") : std::nullopt;
        if (!level) return;
        // Both numbers are packed into one int as key * 10000 + level. Without this check key 1 at
        // level 10000 would become 20000, which is key 2 at level 0, and would overwrite that row.
        if (!table.fits(*key, *level)) return diagnose("{}: {} at level {} is skipped", table.source(), *key, *level);
        table.edit(*key, *level) = source.as<Row>();
    });
}

void loadCharges(Config& config, Database& database) {
    loadRows(database, config.cfgCharge, "id", nullptr, [](ChargeRow& offer, const SourceRow&) { offer.fuhao = "$"; });
}

void loadBuildings(Config& config, Database& database) {
    // loadRows clears just the table, so the list is cleared here, or a second load would append
    // the ids again. The list is needed because cfgBuilding iterates by bid: with bid 7 shown
    // first and bid 3 second, the list is 7, 3 while the table gives 3, 7.
    config.cfgBuildingOrder.clear();
    loadRows(database, config.cfgBuilding, "bid", "showorder",
             [&](BuildingRow& kind, const SourceRow&) { config.cfgBuildingOrder.push_back(kind.bid); });
}

// Ties a column of the plot table, which holds a plot's place in one building order, to the key of
// the list in cfgPosOrder that it fills.
struct PlotOrderColumn {
    const char* name;
    int list;
};
constexpr PlotOrderColumn kPlotOrderColumns[] = {
    {"buildorder", kAnyBuildingPlots}, {"wood", building::LumberMill},   {"farm", building::Farm},
    {"barracks", building::Barracks},  {"Hospital", building::Hospital}, {"residence", building::Residence},
};

// Works in two passes, since the rows do not come sorted by any of the order columns: first each
// plot is filed under its place in each list, then the lists are read out from place 1 upwards.
void loadPlots(Config& config, Database& database) {
    std::map<int, std::map<Long, int>> plotsByPlace;
    loadRows(database, config.cfgPos, "pos", nullptr, [&](PlotRow& plot, const SourceRow& source) {
        // A cell without a number files the plot under place 0, which the second pass does not
        // read, so the plot stays out of that list. When two plots share a place, the later row
        // wins.
        for (const auto& column : kPlotOrderColumns) {
            plotsByPlace[column.list][source.number(column.name).value_or(0)] = plot.pos;
        }
    });

    // A list ends at its first gap.
    config.cfgPosOrder.clear();
    for (const auto& column : kPlotOrderColumns) {
        std::vector<int>& list = config.cfgPosOrder[column.list];
        const auto& plots = plotsByPlace[column.list];
        // With plots at places 1, 2 and 4 the list gets the first two and stops at 3. Without a
        // place 1 it stays empty.
        for (Long place = 1; plots.contains(place); ++place) list.push_back(plots.at(place));
    }
}

void loadProps(Config& config, Database& database) {
    config.cfgPropOrder.clear();
    loadRows(database, config.cfgProp, "id", "showorder", [&](PropRow& item, const SourceRow& source) {
        config.cfgPropOrder.push_back(item.id);
        // The name's number is written as the tip's, so that "10,000 Wood" grants "10,000 wood".
        const bool gem = item.type == kGemItemType;
        // Read again from the source, because the row's own field is text and is about to be
        // replaced by the formatted number.
        const auto name = source.number("name1_lan").value_or(0);
        item.name1_lan = gem ? std::to_string(name) : getFormatMoney(name);
        const auto amount = source.number("tips1_lan");
        // For an item that is no gem, a tip without a number becomes a formatted 0. A gem's tip is
        // replaced only when its cell holds a number and otherwise stays as it was read.
        if (!gem) {
            item.tips1_lan = getFormatMoney(amount.value_or(0));
        } else if (amount) {
            item.tips1_lan = std::to_string(*amount);
        }
    });
}

// Does not use loadRows, because a row whose id is 0 or less still adds its code to the two
// indexes but is not stored as a soldier.
void loadSoldiers(Config& config, Database& database) {
    config.cfgSoldier.clear();
    config.cfgSoldierIndex.clear();
    config.cfgSoldierIndex2.clear();
    forEachRow(database, config.cfgSoldier.source(), nullptr, [&](const SourceRow& source) {
        const auto id = source.key("soldierid");
        if (!id) return;
        // The indexes are the two directions of one mapping, id to code and code to id. An empty
        // code is left out, or all soldiers without one would share an entry.
        if (const std::string code = source.text("tip2"); !code.empty()) {
            config.cfgSoldierIndex[*id] = code;
            config.cfgSoldierIndex2[code] = *id;
        }
        if (*id > 0) config.cfgSoldier.edit(*id) = source.as<SoldierRow>();
    });
}

// `load` is a plain function pointer, so these lambdas cannot capture anything. Some keys are not
// ids: cfgStrongHold is found by its showorder. cfgEquip is read by level, so of several rows with
// one id the last in level order stays.
constexpr ConfigLoader kLoaders[] = {
    {[](Config& c, Database& db) { loadRows(db, c.cfgUnionTec, "techid"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgUnionGift, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgOffice, "type"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgArms, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgGems, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgPropsynthersis, "id", "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgAppearance, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgEquip, "id", "level"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgCrystal, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgStrongHold, "showorder"); }},
    {[](Config& c, Database& db) { loadLevels(db, c.cfgCrystalLevelUp, "color"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgHero, "heroid"); }},
    {[](Config& c, Database& db) { loadLevels(db, c.cfgHeroUp, "star"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgHeroSkill, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgWorldRes, "id"); }},
    {loadCharges},
    {[](Config& c, Database& db) { loadRows(db, c.cfgEffect, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgBuffShow, "id"); }},
    {loadBuildings},
    {loadPlots},
    {loadProps},
    {[](Config& c, Database& db) { loadRows(db, c.cfgTec, "tec_id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgTecShow, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.cfgTecLv, "id"); }},
    {[](Config& c, Database& db) { loadLevels(db, c.cfgBuildingUp, "bid"); }},
    {loadSoldiers, "initSoldiers"},
    {[](Config& c, Database& db) { loadRows(db, c.Cfg_Activity_type, "id"); }, "initActivityType"},
    {[](Config& c, Database& db) { loadRows(db, c.cfgNpc, "troopsid"); }},
    {[](Config& c, Database& db) { loadRows(db, c.Cfg_Alchemist_Skill, "id"); }},
    {[](Config& c, Database& db) { loadRows(db, c.Cfg_Alchemist_Lv, "lv"); }},
};

}  // namespace

// The span views a constant array, so it stays valid for the whole run. A caller that goes through
// it step by step has a partly filled Config until the last entry has run.
std::span<const ConfigLoader> configLoaders() {
    return kLoaders;
}

void loadConfig(Config& config, Database& database) {
    for (const ConfigLoader& loader : kLoaders) loader.load(config, database);
}

}  // namespace qelt
