/*
 * Runs the HTTP client against real servers on the loopback address and checks what reaches the
 * caller. A request leaves through `send`, a server thread answers or misbehaves, and the reply is
 * delivered only when the test runs the main thread's tasks, as a frame would. Tests therefore
 * pump these tasks until the expected replies are in or a deadline passes. The servers count what
 * they saw under a lock, so a test can wait until a request has really arrived before it goes on.
 * The client is global, so the fixture shuts it down after each test.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/MainThread.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

// Bytes that a text-only path would cut or change.
const std::string kServerBytes("\x00\xFFreply\r\n\x00\x80", 11);

// Gives 512 bytes, all 256 values twice, so a zero byte stands in the middle as well as at the
// start.
std::string everyByte()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes + bytes;
}

// Stores the replies for the tests and checks the thread of each delivery. The client refers to it
// as an `Object`, whose end must stop deliveries.
class Receiver : public engine::Object {
public:
    void onReply(const HttpResponse& reply)
    {
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << "delivered off the main thread";
        replies.push_back(reply);
    }

    // Set when the receiver is created, which has to happen on the main thread for the check above
    // to mean anything.
    const std::thread::id mainThread = std::this_thread::get_id();

    std::vector<HttpResponse> replies;
};

// Serves on a free loopback port, on threads of its own, for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : server_(server)
    {
        // An idle connection that is kept alive occupies a server thread until this time is up,
        // and the teardown waits for it.
        server_.set_keep_alive_timeout(1);
        // Binding happens before the thread starts, so `port` is right as soon as the constructor
        // returns and needs no lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~Serving()
    {
        // A stop that comes before the server runs would be lost.
        const auto deadline = Clock::now() + 10s;
        while (!server_.is_running() && Clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        server_.stop();
        thread_.join();
    }

    // The thread holds a pointer to this object, so a copy is ruled out.
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

    int port() const { return port_; }

private:
    // Not owned: the server has to outlive this object, whose destructor still stops it.
    httplib::Server& server_;
    int port_ = 0;
    std::thread thread_;
};

// An HTTP server that echoes, answers with a chosen status, stalls or hangs up.
class LoopbackServer {
public:
    LoopbackServer()
    {
        server_.Get("/echo",
                    [this](const httplib::Request& request, httplib::Response& response) { echo(request, response); });
        server_.Post("/echo",
                     [this](const httplib::Request& request, httplib::Response& response) { echo(request, response); });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The status is the number in the path, so `/status/404` answers 404.
            response.status = std::stoi(request.matches[1]);
            response.set_content("status body", "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& response) { stall(response); });
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            // Announces 1000 bytes, sends 100 and hangs up.
            response.set_content_provider(1000, "application/octet-stream",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              const std::string part(100, 'x');
                                              sink.write(part.data(), part.size());
                                              return false;
                                          });
        });
        // Serving starts once all the routes are in, so no server thread reads the table while it
        // changes.
        serving_.emplace(server_);
    }

    ~LoopbackServer()
    {
        {
            // Set under the lock, so a stalled handler cannot miss it between its check and its
            // wait. Without the release, stopping the server would wait for that handler for up to
            // 60 s.
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

    std::string url(std::string_view path) const
    {
        return fmt::format("http://127.0.0.1:{}{}", serving_->port(), path);
    }

    // What the handlers have noted so far. They run on server threads, so the fields are touched
    // only under `mutex_`, and tests get a copy from `seen`. The body and the token are those of
    // the latest echo.
    struct Seen {
        int echoes = 0;
        int stalls = 0;
        std::string body;
        std::string token;
    };

    Seen seen()
    {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

    /// Waits until the server has seen what `done` asks for; false at the deadline.
    bool waitFor(const std::function<bool(const Seen&)>& done)
    {
        std::unique_lock lock(mutex_);
        // `done` runs with the lock held, so it must look only at its argument; a call to `seen`
        // from it would lock the same mutex twice.
        return changed_.wait_for(lock, 10s, [&] { return done(seen_); });
    }

private:
    void echo(const httplib::Request& request, httplib::Response& response)
    {
        {
            const std::lock_guard lock(mutex_);
            ++seen_.echoes;
            seen_.body = request.body;
            seen_.token = request.get_header_value("X-Token");
        }
        changed_.notify_all();
        // The fixed bytes come first, so a GET is answered with 11 bytes and a POST of 512 bytes
        // with 523.
        response.set_content(kServerBytes + request.body, "application/octet-stream");
    }

    // Sends nothing until the server is torn down.
    void stall(httplib::Response& response)
    {
        std::unique_lock lock(mutex_);
        ++seen_.stalls;
        changed_.notify_all();
        // The wait gives up the lock, so other requests are still served and the test can read the
        // count. The flag guards against waking too early.
        changed_.wait_for(lock, 60s, [this] { return released_; });
        response.set_content("late", "text/plain");
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    Seen seen_;
    bool released_ = false;
    // Declared after the mutex, the condition and the counts that its handlers use, so these are
    // destroyed later than the server.
    httplib::Server server_;
    // Stops the server first, once the stalled handlers have been released.
    std::optional<Serving> serving_;
};

// A key and a certificate that signs itself, which no certificate check accepts.
struct SelfSigned {
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("prime256v1"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};

    SelfSigned()
    {
        X509* const c = certificate.get();
        ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
        // Valid from now for an hour, so a refusal comes from the missing trust and not from the
        // dates.
        X509_gmtime_adj(X509_getm_notBefore(c), 0);
        X509_gmtime_adj(X509_getm_notAfter(c), 3600);
        X509_set_pubkey(c, key.get());
        // Points into the certificate, which keeps the ownership, so it is changed in place and
        // not freed here.
        X509_NAME* const name = X509_get_subject_name(c);
        const std::string host = "127.0.0.1";
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1,
                                   -1, 0);
        // Issuer and subject are the same name: this is what makes the certificate self-signed.
        X509_set_issuer_name(c, name);
        // Comes last, because the signature covers all the fields set above.
        X509_sign(c, key.get(), EVP_sha256());
    }
};

class HttpClientTest : public testing::Test {
protected:
    ~HttpClientTest() override
    {
        // The order matters: after the shutdown nothing new arrives, and then the tasks still
        // queued are dropped, so no reply leaks into the next test. All this happens while the
        // server and the receiver still exist.
        engine::http::shutdown();
        engine::http::setSettings({});
        engine::discardMainThreadTasks();
    }

    // Binds the reply to the fixture's receiver, which the fixture keeps alive for the whole test.
    void send(HttpRequest request) { engine::http::send(std::move(request), {receiver.get(), &Receiver::onReply}); }

    HttpRequest get(std::string_view path, std::string tag = {}) const
    {
        return {HttpMethod::Get, server.url(path), {}, {}, std::move(tag)};
    }

    /// Runs the main thread's tasks, as frames do, until `count` replies have come or 10 s have passed.
    bool waitForReplies(size_t count)
    {
        const auto deadline = Clock::now() + 10s;
        while (receiver->replies.size() < count) {
            if (Clock::now() > deadline)
                return false;
            // Replies are handed over inside this call, on the test's own thread; a test that does
            // not get here sees none.
            engine::runMainThreadTasks();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    const HttpResponse& onlyReply() const
    {
        EXPECT_EQ(receiver->replies.size(), 1u);
        // With no reply at all, `at` throws and ends the test instead of reading past the end. The
        // reference holds until `replies` changes.
        return receiver->replies.at(0);
    }

    LoopbackServer server;
    engine::Ref<Receiver> receiver = engine::makeRef<Receiver>();
};

TEST_F(HttpClientTest, GetAndPostCarryBinaryBytesAndHeaders)
{
    for (const auto method : {HttpMethod::Get, HttpMethod::Post}) {
        const bool post = method == HttpMethod::Post;
        SCOPED_TRACE(post ? "POST" : "GET");
        // Each round must start empty, because `onlyReply` insists on exactly one reply.
        receiver->replies.clear();
        const std::string token = post ? "post-token" : "get-token";
        const std::string payload = post ? everyByte() : "";
        send({method,
              server.url("/echo"),
              {"X-Token: " + token, "Content-Type: application/octet-stream"},
              payload,
              "my tag"});
        ASSERT_TRUE(waitForReplies(1));

        const auto& reply = onlyReply();
        EXPECT_TRUE(reply.succeeded);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, kServerBytes + payload);
        EXPECT_EQ(reply.error, "");
        EXPECT_EQ(reply.tag, "my tag");
        // The handler notes the request before it answers, so once the reply is in, these values
        // are complete.
        EXPECT_EQ(server.seen().body, payload);
        EXPECT_EQ(server.seen().token, token);
    }
}

TEST_F(HttpClientTest, OnlyA2xxStatusSucceeds)
{
    const std::map<int, bool> cases = {{200, true},  {201, true},  {204, true}, {304, false},
                                       {404, false}, {500, false}, {503, false}};
    // All requests go out together and may be answered in any order, so each tag carries the
    // status it asked for.
    for (const auto& [status, succeeds] : cases)
        send(get(fmt::format("/status/{}", status), std::to_string(status)));
    ASSERT_TRUE(waitForReplies(cases.size()));

    for (const auto& reply : receiver->replies) {
        SCOPED_TRACE(reply.tag);
        const int status = std::stoi(reply.tag);
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.succeeded, cases.at(status));
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(reply.error.empty(), cases.at(status));
    }
    const auto notFound = std::find_if(receiver->replies.begin(), receiver->replies.end(),
                                       [](const HttpResponse& reply) { return reply.status == 404; });
    ASSERT_NE(notFound, receiver->replies.end());
    // A failed status still delivers the body that the server sent with it.
    EXPECT_EQ(notFound->body, "status body");
}

TEST_F(HttpClientTest, StalledServerTimesOut)
{
    // Checks the default limits by value, which saves waiting for them; the transfer itself then
    // runs with 1 s.
    EXPECT_LT(engine::HttpSettings{}.stallTimeout, 30s);
    EXPECT_LT(engine::HttpSettings{}.connectTimeout, 30s);
    engine::http::setSettings({.stallTimeout = 1s});

    send(get("/stall", "stalled"));
    ASSERT_TRUE(waitForReplies(1));

    const auto& reply = onlyReply();
    EXPECT_FALSE(reply.succeeded);
    // No status line ever came, so there is no status to report.
    EXPECT_EQ(reply.status, 0);
    EXPECT_NE(reply.error, "");
    EXPECT_EQ(reply.tag, "stalled");
    // A single stall shows that the client did not try again by itself.
    EXPECT_EQ(server.seen().stalls, 1);
}

TEST_F(HttpClientTest, ConnectionCutMidBodyFails)
{
    send(get("/cut"));
    ASSERT_TRUE(waitForReplies(1));

    const auto& reply = onlyReply();
    EXPECT_FALSE(reply.succeeded);
    EXPECT_NE(reply.error, "");
    // The server announced 1000 bytes and sent 100, so the body may hold a part but never the full
    // length.
    EXPECT_LT(reply.body.size(), 1000u);
}

TEST_F(HttpClientTest, EmptyOrForeignAddressFailsInALaterFrame)
{
    const support::TempDir folder;
    const auto secret = folder.write("secret.txt", "local secret");
    // No address at all, a local file that does exist, and a scheme other than HTTP; each must
    // fail with a reply and not silently.
    const std::vector<std::string> addresses = {"", "file://" + secret.string(), "ftp://127.0.0.1:9/x"};
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        receiver->replies.clear();
        send({HttpMethod::Get, address, {}, {}, "bad"});
        // Even a failure known at once must wait for the main thread's tasks, so callers need not
        // expect a callback before `send` returns.
        EXPECT_TRUE(receiver->replies.empty()) << "called back inside send";
        ASSERT_TRUE(waitForReplies(1));

        const auto& reply = onlyReply();
        EXPECT_FALSE(reply.succeeded);
        EXPECT_NE(reply.error, "");
        EXPECT_EQ(reply.tag, "bad");
        // The file is readable, so its text would show up here if the client followed the address.
        EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr("secret")));
    }
}

TEST_F(HttpClientTest, AnUntrustedCertificateFails)
{
    const SelfSigned credentials;
    httplib::SSLServer secure(credentials.certificate.get(), credentials.key.get());
    secure.Get("/",
               [](const httplib::Request&, httplib::Response& response) { response.set_content("hi", "text/plain"); });
    // Declared after `secure`, so it stops and joins the server's thread before that server is
    // destroyed.
    const Serving serving(secure);

    send({HttpMethod::Get, fmt::format("https://127.0.0.1:{}/", serving.port()), {}, {}, "secure"});
    ASSERT_TRUE(waitForReplies(1));
    const auto& reply = onlyReply();
    EXPECT_FALSE(reply.succeeded);
    // The handshake fails before any HTTP is exchanged, hence no status.
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
}

TEST_F(HttpClientTest, NothingIsDeliveredToADeadTarget)
{
    auto doomed = engine::makeRef<Receiver>();
    bool called = false;
    // The callback sets a local flag and leaves the receiver alone, so a wrong call shows up
    // without touching a destroyed object.
    engine::http::send(get("/echo"), {doomed.get(), [&called](const HttpResponse&) { called = true; }});
    // Drops the last reference while the request is under way. The reply cannot have been
    // delivered yet, because no tasks have run.
    doomed.reset();

    // Proves that the request reached the server, so the silence below does not come from a
    // request that was never sent.
    ASSERT_TRUE(server.waitFor([](const auto& seen) { return seen.echoes == 1; }));
    const auto deadline = Clock::now() + 10s;
    // Waits until the client has nothing left to deliver; checking the flag earlier would prove
    // nothing.
    while (engine::http::pending() > 0 && Clock::now() < deadline) {
        engine::runMainThreadTasks();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(engine::http::pending(), 0u);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ShutdownAbandonsRequestsInFlightPromptlyAndDeliversNothing)
{
    send(get("/stall", "stalled"));
    send(get("/echo", "answered"));
    // One transfer now hangs in the server and the other has been received there, but no tasks
    // have run, so neither reply has been delivered.
    ASSERT_TRUE(server.waitFor([](const auto& seen) { return seen.stalls == 1 && seen.echoes == 1; }));

    const auto started = Clock::now();
    engine::http::shutdown();
    // Far below the stall timeout, which is all that would end the stalled transfer otherwise.
    EXPECT_LT(Clock::now() - started, 5s);
    EXPECT_EQ(engine::http::pending(), 0u);
    // A few frames give any task that outlived the shutdown the chance to show itself.
    for (int frame = 0; frame < 3; ++frame)
        engine::runMainThreadTasks();
    EXPECT_TRUE(receiver->replies.empty());

    // A send after shutdown starts afresh.
    send(get("/echo", "again"));
    ASSERT_TRUE(waitForReplies(1));
    // `onlyReply` expects a single one, so the two abandoned requests must not turn up late
    // either.
    EXPECT_EQ(onlyReply().tag, "again");
    EXPECT_TRUE(onlyReply().succeeded);
}

}
