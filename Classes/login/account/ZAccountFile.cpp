/*
 * Turns the account data into bytes and back. The values carry no names or tags, so the reader
 * must take them in exactly the order and widths the writer used; a change to one function needs
 * the same change in the other, and shifts everything after it in existing files.
 */
#include "login/account/ZAccountFile.h"

#include "ZData/format/ZByteBuffer.h"

namespace login {

std::string writeAccountFile(const AccountFileData& data)
{
    ZByteBuffer buffer(ZByteBuffer::kDefaultCapacity);
    buffer.writeShort(static_cast<int16_t>(data.accounts.size()));
    bool first = true;
    for (const auto& account : data.accounts) {
        buffer.writeString(account.name);
        // Later accounts still write an empty password, because the reader takes two strings for
        // every account.
        buffer.writeString(first ? std::string_view{account.password} : std::string_view());
        first = false;
    }
    buffer.writeShort(static_cast<int16_t>(data.recentServerIds.size()));
    for (const int32_t id : data.recentServerIds)
        buffer.writeInt(id);
    for (const int32_t value : data.settings)
        buffer.writeInt(value);
    return buffer.toData();
}

AccountFileData readAccountFile(std::string_view bytes)
{
    ZByteBuffer buffer(bytes);
    AccountFileData data;
    const int16_t accounts = buffer.readShort();
    for (int i = 0; buffer.hasEntry(i, accounts); ++i) {
        SAMAccountInfo account;
        account.name = buffer.readString();
        account.password = buffer.readString();
        data.accounts.push_back(std::move(account));
    }
    const int16_t servers = buffer.readShort();
    for (int i = 0; buffer.hasEntry(i, servers); ++i)
        data.recentServerIds.push_back(buffer.readInt());
    // No count is stored: the array's length alone fixes how many settings are read.
    for (auto& value : data.settings)
        value = buffer.readInt();
    data.settings[2] = data.settings[2] != 0 ? 1 : 0;
    return data;
}

}
