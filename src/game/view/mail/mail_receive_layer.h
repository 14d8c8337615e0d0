// The mail reader, over the mailbox: one mail of its rows, with the chain of earlier mails that it answers.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/social.h"
#include "message/answer.h"
#include "message/mail_message.h"

namespace qelt {

class mailLayer;
struct Translated;
using Translation = Answer<Translated>;

class mailReceiveLayer : public Screen {
public:
    bool onShowMailReceive(const MailPlace& place);

private:
    struct Party {
        std::string name;
        std::string tag;
    };
    // A mail of the chain, as its row shows it.
    struct Paragraph {
        Id id = 0;
        bool system = false;
        bool head = false;  // an earlier mail, under the first
        std::string tag, name, time;
        std::string body;  // its text, or its translation
    };

    void onCreate() override;
    void onStart() override;

    mailLayer* parent() const;
    void initData(Id mail, std::size_t index, std::size_t indexMax);
    void fetch(Id mail);
    void updateCheckView(const MailBody& mail);
    void addParagraph(const MailBody& mail, bool head);
    void fillParagraph(Widget& row, const Paragraph& paragraph);
    Paragraph* findParagraph(Id mail);
    void upMail() { move(-1); }
    void nextMail() { move(1); }
    void move(int step);
    void answermail();
    void deletemail();
    void onTrans(Id paragraph);
    void onTranslate(const Translation& result);

    Id _mailId = -1;
    std::size_t _mailIndex = 0;
    std::size_t _mailIndexMax = 0;
    std::optional<MailBody> _mailInfo;
    Id _rId = -1;  // the next earlier mail to show; -1 until the mail's own body is here, 0 at the chain's end
    bool _send = false;
    bool _start = false;
    bool _isGet = false;
    Party _sender, _receiver;
    std::vector<Paragraph> _paragraphs;
    std::map<Id, std::string> _untranslated;  // by paragraph
    std::map<Id, bool> _translated;
};

}  // namespace qelt
