// Mail: opened mails are marked read; a mail's attachments are taken once.
#include "localserver/handlers/Handler.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kRead{9, 5};
constexpr MessageId kClaim{9, 9};

enum Status : int32_t { kNoSuchMail = 1, kNothingToTake = 2 };

Mail* findMail(Request& request, int64_t id)
{
    auto& mail = request.role().mail;
    const auto found = std::ranges::find(mail, id, &Mail::id);
    return found == mail.end() ? nullptr : &*found;
}

void readMail(Request& request)
{
    if (Mail* mail = findMail(request, request.body.readLong()))
        mail->read = 1;
}

bool hasAttachments(const Mail& mail)
{
    return std::ranges::any_of(mail.attachments, [](const Reward& r) { return r.kind != 0; });
}

// The client keeps a claimed mail's attachments on screen, so the server alone stops a second claim: the mail
// loses them here, and the list that follows the reply shows it without.
void claimMail(Request& request)
{
    Mail* mail = findMail(request, request.body.readLong());
    if (!mail) {
        request.refuse(kNoSuchMail, "That mail is gone.");
        return;
    }
    if (!hasAttachments(*mail)) {
        request.refuse(kNothingToTake, "There is nothing left to take.");
        return;
    }
    const Rewards attachments = mail->attachments;
    mail->attachments.clear();
    mail->read = 1;
    Granted granted;
    grantRewards(request, attachments, granted);
    pushGranted(request, granted);
    request.reply();
    request.push(push::kAllMail);
}

const Handler::Register kRegisterRead{kRead, Access::Role, StatusWidth::None, readMail};
const Handler::Register kRegisterClaim{kClaim, Access::Role, StatusWidth::Short, claimMail};

}

}
