/*
 * Fills and queries two SQLite tables of mail: one holds listed pages until they are cleared, the
 * other keeps one row for each mail. Both are filled through the same helper, which runs an insert
 * per mail inside one transaction. Rows of the second table carry `dd.uid` as `to_uid`, and its
 * later reads and changes filter on that column, so the player must be known before they run.
 * Bodies are written by updating a row, so the listing has to be stored first.
 */
#include "message/mail_cache.h"

#include "state/dd.h"
#include "state/qz.h"

namespace qelt::mail_cache {
namespace {

// The order must match the values bound in `writeEach`. `to_uid` stands tenth, which is why `?10`
// means the owner in `storeListed`.
constexpr std::string_view kListedColumns =
    "id, time, mail_type, sender_uid, sender, sender_union, title, content, read_flag, to_uid";

// Runs the statement for each mail, with the values that `kListedColumns` names.
void writeEach(const std::string& statement, const std::vector<ListedMail>& mails, Id owner) {
    qz.dbmanager.transaction([&] {
        for (const ListedMail& mail : mails) {
            qz.dbmanager.sql_query(statement, {mail.id, mail.time, mail.mail_type, mail.sender_uid, mail.sender,
                                               mail.sender_union, mail.title, mail.content, mail.read_flag, owner});
        }
    });
}

}  // namespace

// A mail that clashes with a stored row is skipped, so the first copy stays. The owner is written
// as 0, since these rows are not looked up by player.
void storePage(const std::vector<ListedMail>& mails) {
    writeEach(fmt::format("insert or ignore into client_recv_user_mail ({}, selected)"
                          " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                          kListedColumns),
              mails, 0);
}

void clearPages() {
    qz.dbmanager.sql_query("delete from client_recv_user_mail");
}

// In the update, a bare `to_uid` still means the old row's owner. If player 100 has a body cached
// for mail 7, listing it again for 100 keeps the body, while listing it for player 200 takes the
// row over and blanks it.
void storeListed(const std::vector<ListedMail>& mails) {
    writeEach(fmt::format("insert into client_recv_mail ({0}, detail)"
                          " values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, '')"
                          " on conflict (id) do update set ({0}) = (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10),"
                          " detail = iif(to_uid = ?10, detail, '')",
                          kListedColumns),
              mails, dd.uid);
}

void storeBody(const MailBody& mail) {
    qz.dbmanager.sql_query(
        "update client_recv_mail set detail = ?, receiveid = ?, lang = ?, issend = ? where id = ? and to_uid = ?",
        {mail.detail, mail.receiveid, mail.lang, mail.issend, mail.id, dd.uid});
}

// A row whose `detail` is still blank was listed but never had its body stored, so it counts as
// not found.
std::optional<MailBody> findBody(Id mail) {
    const NetTable row = qz.dbmanager.sql_fetch_rows(
        "select * from client_recv_mail where id = ? and to_uid = ? and detail <> ''", {mail, dd.uid});
    if (row.empty()) return std::nullopt;
    const MailHeader header{mail,
                            row["time"],
                            row["mail_type"],
                            row["sender_uid"],
                            row.text("sender"),
                            row.text("sender_union"),
                            row.text("title"),
                            row["read_flag"]};
    return MailBody{header, row.text("detail"), row.text("lang"), row["issend"], row["receiveid"]};
}

void markRead(Id mail) {
    qz.dbmanager.sql_query("update client_recv_mail set read_flag = read_flag | ? where id = ? and to_uid = ?",
                           {MailHeader::kRead, mail, dd.uid});
}

void remove(Id mail) {
    qz.dbmanager.sql_query("delete from client_recv_mail where id = ? and to_uid = ?", {mail, dd.uid});
}

}  // namespace qelt::mail_cache
