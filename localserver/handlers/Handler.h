// The request handlers: one file per feature, each registering its messages with a static `Handler::Register`.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "localserver/MessageId.h"
#include "localserver/state/Role.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class AccountStore;
class Core;
class DesignData;
class Database;
class RoleStore;
class Tables;
class Connection;

/// Who may send a message: anyone who is connected, a signed-in account (with or without a role), or a role.
enum class Access { Anyone, Account, Role };
/// The width of a reply's status; `None` for a message that gets no reply.
enum class StatusWidth { None, Short, Int };

/// One request while it is handled. Everything it sends goes out in the order asked, after the role is saved and
/// the transaction committed; pushes are written from the role as it stands when the handler returns.
class Request {
public:
    Request(Core& core, Connection& connection, MessageId id, StatusWidth width, ZByteBuffer& body);

    const MessageId id;
    /// The body, read position at its start.
    ZByteBuffer& body;

    int64_t nowMs() const;
    int64_t accountId() const;
    bool hasRole() const { return role_.has_value(); }
    /// The connection's role, loaded for this request and with its timers settled. Only for handlers with a role.
    Role& role();

    Database& db();
    RoleStore& roles();
    AccountStore& accounts();
    /// Whether roles made now start as seasoned players.
    bool veteranRun() const;
    /// The design tables of the content pack.
    const Tables& tables() const;
    /// The tables that the rules follow; a role made by a request takes its first caps from them.
    const DesignData& design() const;
    /// The server's state and its test controls.
    Core& core() { return core_; }

    /// Binds the connection to the account, closing any other connection of it, and loads its role if it has one.
    void signIn(int64_t accountId);
    /// Loads a role made during this request and binds the connection to it.
    void useRole(int64_t playerId);

    /// A push of the player state, written from the role when the handler is done.
    void push(MessageId pushId);
    /// A message with a body of the handler's own.
    void send(MessageId messageId, std::string body);
    /// The reply: status 0 and the payload.
    void reply(std::string_view payload = {});
    /// The reply: a non-zero status and the text that the client shows.
    void refuse(int32_t status, std::string_view text);

    /// Runs the handler's output: what `push`, `send` and `reply` asked for, as frames.
    std::vector<std::string> frames();
    /// Saves what the handler changed in the role.
    void save();

private:
    struct Output {
        MessageId id;
        std::optional<std::string> body; // none: a push written at the end
    };

    Core& core_;
    Connection& connection_;
    StatusWidth width_;
    std::optional<Role> role_, before_;
    std::vector<Output> output_;
};

class Handler {
public:
    using Function = std::function<void(Request&)>;

    struct Register {
        Register(MessageId id, Access access, StatusWidth width, Function function);
    };

    struct Entry {
        Access access;
        StatusWidth width;
        Function function;
    };

    static const Entry* find(MessageId id);
};

/// The reply body of a refusal: the status in its width, then the text.
std::string refusalBody(StatusWidth width, int32_t status, std::string_view text);

}
