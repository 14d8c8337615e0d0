// The mails kept on the device. Several players may share it, and their servers give out the same ids, so a cached
// mail is only ever read or changed for the player it was listed for.
#pragma once

#include "message/mail_message.h"

namespace qelt::mail_cache {

// `client_recv_user_mail`: the pages as received, from one opening of the mailbox to the next.
void storePage(const std::vector<ListedMail>& mails);
void clearPages();

// `client_recv_mail`: one row for each mail, from its listing until it is deleted.
void storeListed(const std::vector<ListedMail>& mails);  // a body that was fetched stays
void storeBody(const MailBody& mail);                    // only of a mail that was listed
std::optional<MailBody> findBody(Id mail);
void markRead(Id mail);  // sets the read bit and keeps the collected one
void remove(Id mail);

}  // namespace qelt::mail_cache
