#include "platform/desktop/ChannelStandIns.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/http/HttpClient.h"

#include <fstream>
#include <sstream>

namespace desktop {
namespace {

/// Field `n` of a ';' text, from 1.
std::string field(const std::string& text, int n)
{
    std::istringstream in(text);
    std::string piece;
    for (int i = 1; std::getline(in, piece, ';'); ++i)
        if (i == n)
            return piece;
    return {};
}

engine::HttpRequest formPost(const std::string& url, std::string body)
{
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = std::move(body);
    return request;
}

}

ChannelUser::ChannelUser(std::string loginBase, std::filesystem::path dataDir, std::string channel)
    : loginBase_(std::move(loginBase)), dataDir_(std::move(dataDir)), channel_(std::move(channel)),
      anchor_(engine::makeRef<engine::Object>())
{
    if (!loginBase_.empty() && !loginBase_.ends_with('/'))
        loginBase_ += '/';
    load();
}

std::filesystem::path ChannelUser::secretFile() const
{
    return dataDir_ / ("channel-" + channel_ + ".txt");
}

void ChannelUser::load()
{
    std::ifstream in(secretFile());
    std::getline(in, user_);
    std::getline(in, secret_);
}

void ChannelUser::store() const
{
    // The secret opens the channel account: for its owner's eyes only.
    if (!engine::files::writeAtomically(secretFile().string(), user_ + "\n" + secret_ + "\n", 0600))
        engine::logError("the {} stand-in could not keep its user", channel_);
}

void ChannelUser::signIn(Done done)
{
    if (loginBase_.empty()) {
        done(nullptr);
        return;
    }
    std::string body = "channel=" + channel_;
    if (!user_.empty())
        body += "&user=" + user_ + "&secret=" + secret_;
    engine::http::send(formPost(loginBase_ + "ZLoginServer1/standin/signIn", std::move(body)),
                       {anchor_.get(), [this, done](const engine::HttpResponse& reply) {
                            if (!reply.succeeded || field(reply.body, 1) != "0") {
                                done(nullptr);
                                return;
                            }
                            const bool fresh = user_.empty();
                            user_ = field(reply.body, 2);
                            secret_ = field(reply.body, 3);
                            session_ = field(reply.body, 4);
                            if (fresh)
                                store();
                            done(&session_);
                        }});
}

void ChannelUser::reportPayment(const std::string& path, const std::string& orderId, std::function<void(bool)> done)
{
    const std::string key = channel_ == "uc" ? "sid" : "uid";
    engine::http::send(
        formPost(loginBase_ + path, key + "=" + session_ + "&order=" + orderId),
        {anchor_.get(), [done](const engine::HttpResponse& reply) { done(reply.succeeded && reply.body == "0"); }});
}

}
