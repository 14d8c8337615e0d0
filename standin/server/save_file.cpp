// The save file: the world's store and each player's, as JSON, replaced whole.
#include <nlohmann/json.hpp>

#include "standin/server/server.h"

namespace qelt::server {

using Json = nlohmann::json;

// Turns stores into JSON and back, reaching into the private maps of `Store`. A table becomes its
// column names and its rows as bare arrays, such as columns ["type","end"] with rows [[12,60]], so
// cells are matched to columns by position alone.
struct StoreCodec {
    static Json write(const NetTable& table) {
        Json columns = Json::array(), rows = Json::array();
        std::vector<TableColumn> kept;
        for (int i = 1; i <= table.colCount(); ++i) {
            // Columns that hold nested tables are left out, so their contents do not outlast a
            // restart.
            if (table.column(i).kind != NET_TABLE) kept.push_back(table.column(i));
        }
        for (const TableColumn& column : kept) columns.push_back(column.name);
        for (const auto row : table) {
            Json& cells = rows.emplace_back(Json::array());
            for (const TableColumn& column : kept) {
                cells.push_back(column.kind == NET_STRING ? Json(row.text(column.name)) : Json(row[column.name]));
            }
        }
        return {{"columns", std::move(columns)}, {"rows", std::move(rows)}};
    }

    static NetTable readTable(const Json& json) {
        NetTable table;
        const auto columns = json.at("columns").get<std::vector<std::string>>();
        for (const Json& cells : json.at("rows")) {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // The file keeps no column kinds: they are learnt from the cells, text or number.
                // A table saved without rows therefore comes back without columns.
                table.addCol(cells.at(i).is_string() ? textCol(columns[i], kAnyWidth) : TableColumn(columns[i]));
            }
            const TableRow row = table.append();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                if (cells[i].is_string()) {
                    row.set(columns[i], cells[i].get<std::string>());
                } else {
                    row.set(columns[i], cells[i].get<Long>());
                }
            }
        }
        return table;
    }

    static Json write(const Store& store) {
        Json tables = Json::object();
        // Tables that were read but not declared since are written too, or the next save would
        // lose them. Declared ones come second and win if a name is in both.
        for (const auto& [name, table] : store._undeclared) tables[name] = write(table);
        for (const auto& [name, table] : store._tables) tables[name] = write(table);
        return {{"tables", std::move(tables)}, {"numbers", store._numbers}, {"texts", store._texts}};
    }

    static Store read(const Json& json) {
        Store store;
        // Everything read starts as undeclared, since the codec does not know which tables the
        // code will declare.
        for (const auto& [name, table] : json.at("tables").items()) store._undeclared[name] = readTable(table);
        json.at("numbers").get_to(store._numbers);
        json.at("texts").get_to(store._texts);
        return store;
    }
};

void Server::save() {
    // Set even when nothing gets written, so that `step` waits a full interval before it tries
    // again.
    _lastSave = now();
    if (_options.saveFile.empty()) return;
    guarded([&] {
        Json saved{{"world", StoreCodec::write(world)}, {"players", Json::array()}};
        for (const Player* player : players()) saved["players"].push_back(StoreCodec::write(*player));
        // Names come from clients, and need not be valid UTF-8.
        std::string text = saved.dump(-1, ' ', false, Json::error_handler_t::replace);
        // Requests save each time, so an unchanged text is not written again.
        if (text == _saved) return;
        writeFileAtomically(_options.saveFile, text);
        // Only after the write: if that throws, the text still counts as unsaved and the next save
        // tries again.
        _saved = std::move(text);
    });
}

bool Server::restore() {
    // False tells the constructor to set up a new world.
    if (_options.saveFile.empty() || !std::filesystem::exists(_options.saveFile)) return false;
    try {
        // A file that cannot be read gives an empty text, which is not valid JSON, so it ends in
        // the error below and not in a new world.
        const Json saved = Json::parse(readFile(_options.saveFile).value_or(""));
        world = StoreCodec::read(saved.at("world"));
        for (const Json& each : saved.at("players")) {
            auto player = std::make_unique<Player>(*this, StoreCodec::read(each));
            // The map's key is not saved separately; it comes from the player's own `myinfo` row.
            const Id uid = player->uid();
            _players[uid] = std::move(player);
        }
    } catch (const Json::exception& error) {
        // Starting afresh would overwrite it.
        throw Error("cannot read the save file {}: {}", _options.saveFile.string(), error.what());
    }
    return true;
}

}  // namespace qelt::server
