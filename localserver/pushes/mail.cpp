// Mail: the whole list, or one mail.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

constexpr size_t kAttachmentSlots = 4;

// The mail screen reads the first text as the content and the second as the title.
void writeMail(ZByteBuffer& b, const Mail& mail)
{
    keepRoom(b);
    b.writeLong(mail.id);
    b.writeString(mail.content);
    b.writeShort(static_cast<int16_t>(mail.read ? 1 : 0));
    b.writeLong(mail.timeMs);
    b.writeString(mail.title);
    for (size_t k = 0; k < kAttachmentSlots; ++k) {
        const Reward r = k < mail.attachments.size() ? mail.attachments[k] : Reward{};
        b.writeShort(static_cast<int16_t>(r.kind));
        b.writeInt(r.id);
        b.writeInt(r.amount);
    }
}

bool writeAllMail(const PushContext& c, ZByteBuffer& b)
{
    b.writeInt(1); // rebuild an open mail list
    const size_t n = writeIntCount(b, c.role.mail.size());
    for (size_t k = 0; k < n; ++k)
        writeMail(b, c.role.mail[k]);
    return true;
}

/// On its own, the newest mail.
bool writeOneMail(const PushContext& c, ZByteBuffer& b)
{
    if (c.role.mail.empty())
        return false;
    writeMail(b, c.role.mail.back());
    return true;
}

const Push::Register kWriters[] = {{kAllMail, writeAllMail}, {kOneMail, writeOneMail}};

}

}
