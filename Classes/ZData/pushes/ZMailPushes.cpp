// The mail pushes.
#include "ZData/state/ZPlayer.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZStateScreens.h"

void ZPlayer::refreshAllMail(ZByteBuffer* buf)
{
    const int32_t rebuild = buf->readInt();
    const int32_t count = buf->readInt();
    mails.clear();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        auto mail = std::make_unique<ZSystemEmailData>(buf);
        const int64_t id = mail->mailId;
        mails.set(id, std::move(mail));
    }
    if (rebuild != 0)
        zscreens::refreshMailList();
    zscreens::refreshMailRedPoints();
}

void ZPlayer::updateOneMail(ZByteBuffer* buf)
{
    auto mail = std::make_unique<ZSystemEmailData>(buf);
    const int64_t id = mail->mailId;
    // The old mail is deleted first, so the new one takes the front of its bucket like any new entry.
    mails.erase(id);
    mails.set(id, std::move(mail));
    zscreens::refreshMailRedPoints();
}
