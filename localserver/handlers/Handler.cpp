/*
 * Keeps the table of message handlers and carries one request from loading the role to the
 * finished frames. Constructing a Request loads the role of a bound connection; the handler then
 * changes that role and queues its output. save hands the store both the role as loaded and as
 * changed, and frames turns the queue into bytes, writing the pushes from the role as it stands
 * then. save belongs before frames, because it assigns ids and refreshes derived values that the
 * pushes may show.
 */
#include "localserver/handlers/Handler.h"

#include "localserver/core/Core.h"
#include "localserver/net/Frames.h"
#include "localserver/pushes/Push.h"

#include <map>

namespace localserver {

namespace {

// Built on first use, because static Registers in different files run in no set order.
std::map<MessageId, Handler::Entry>& entries()
{
    static std::map<MessageId, Handler::Entry> all;
    return all;
}

void writeStatus(ZByteBuffer& out, StatusWidth width, int32_t status)
{
    if (width == StatusWidth::Short)
        out.writeShort(static_cast<int16_t>(status));
    else
        out.writeInt(status);
}

}

Handler::Register::Register(MessageId id, Access access, StatusWidth width, Function function)
{
    // Registering an id again replaces the earlier entry silently.
    entries()[id] = {access, width, std::move(function)};
}

const Handler::Entry* Handler::find(MessageId id)
{
    const auto found = entries().find(id);
    return found == entries().end() ? nullptr : &found->second;
}

std::string refusalBody(StatusWidth width, int32_t status, std::string_view text)
{
    ZByteBuffer out;
    writeStatus(out, width, status);
    out.writeString(text);
    return out.toData();
}

Request::Request(Core& core, Connection& connection, MessageId id, StatusWidth width, ZByteBuffer& body)
    : id(id), body(body), core_(core), connection_(connection), width_(width)
{
    // A player id of 0 stands for no role, which is how signIn leaves the connection when the
    // account has none.
    if (connection_.playerId != 0)
        useRole(connection_.playerId);
}

int64_t Request::nowMs() const
{
    return core_.clock().nowMs();
}

int64_t Request::accountId() const
{
    return connection_.accountId;
}

Role& Request::role()
{
    if (!role_)
        throw std::logic_error("the request has no role");
    return *role_;
}

Database& Request::db()
{
    return core_.db();
}

RoleStore& Request::roles()
{
    return core_.roles();
}

AccountStore& Request::accounts()
{
    return core_.accounts();
}

bool Request::veteranRun() const
{
    return core_.veteran();
}

const Tables& Request::tables() const
{
    return core_.tables();
}

const DesignData& Request::design() const
{
    return core_.design();
}

void Request::signIn(int64_t accountId)
{
    core_.takeOver(accountId, connection_);
    connection_.accountId = accountId;
    // The former player and both role copies are dropped before the lookup, so an account without
    // a role does not carry on with the previous one.
    connection_.playerId = 0;
    role_.reset();
    before_.reset();
    if (const auto player = core_.roles().playerOfAccount(accountId))
        useRole(*player);
}

void Request::useRole(int64_t playerId)
{
    // `before_` stays as the store gave it, while bringUpToDate works on `role_` alone, so what
    // the timers changed also counts as a change when the role is saved.
    before_ = core_.roles().load(playerId);
    role_ = before_;
    if (!role_)
        return;
    connection_.playerId = playerId;
    core_.bringUpToDate(*role_);
}

void Request::push(MessageId pushId)
{
    output_.push_back({pushId, std::nullopt});
}

void Request::send(MessageId messageId, std::string body)
{
    output_.push_back({messageId, std::move(body)});
}

void Request::reply(std::string_view payload)
{
    ZByteBuffer out(static_cast<int>(payload.size()) + 8);
    writeStatus(out, width_, 0);
    out.writeData(payload.data(), static_cast<int>(payload.size()));
    send(id.reply(), out.toData());
}

void Request::refuse(int32_t status, std::string_view text)
{
    send(id.reply(), refusalBody(width_, status, text));
}

void Request::save()
{
    if (!role_ || !before_)
        return;
    // New entries, such as a stack that inventory::give makes with id 0, need their ids before
    // they are stored.
    core_.roles().assignIds(*role_);
    // What friends and opponents see follows the heroes and formations that the request changed.
    followHeroes(*role_, core_.design());
    core_.roles().save(*before_, *role_);
    // The saved role becomes the baseline, so a second save in the same request starts from it.
    before_ = role_;
}

std::vector<std::string> Request::frames()
{
    std::vector<std::string> frames;
    std::optional<PushContext> context;
    if (role_)
        context.emplace(*role_, nowMs(), &core_.roles());
    for (auto& out : output_) {
        if (out.body) {
            frames.push_back(serverFrame(out.id, *out.body));
            continue;
        }
        // A push is written from the role, so without one it is dropped, while messages with a
        // body of their own still go out.
        if (!context)
            continue;
        // A push for which nothing is written yields no frame.
        if (const auto body = Push::write(out.id, *context))
            frames.push_back(serverFrame(out.id, *body));
    }
    return frames;
}

}
