// The sign-in services on the real HTTP client, against a login server on a loopback port whose answers each test
// chooses, with an update folder and a package of its own, a test device and a record of every log line.
#pragma once

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/file/Files.h"
#include "engine/http/HttpClient.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZUCSdk.h"
#include "login/update/ZResUpdateManager.h"
#include "platform/AppClient.h"
#include "platform/ChannelSdk.h"
#include "tests/support/engine/TempDir.h"
#include "tests/support/game/TestDevice.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace logintest {

using namespace std::chrono_literals;

/// Answers each path with what the test put in `routes`; a path without a route gets 404. Records every request.
class FakeLoginServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Binding happens before the thread starts, so the port is known by the time base() can be
    // called. The handler runs on the HTTP server's threads while the test runs on its own, hence
    // the lock around the routes and records.
    FakeLoginServer()
    {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer;
            {
                const std::lock_guard lock(mutex_);
                // The target keeps the query, while the route is looked up by path alone:
                // "/login?name=a" is recorded whole and answered by the route "/login".
                targets_.push_back(request.target);
                bodies_.push_back(request.body);
                const auto route = routes_.find(request.path);
                if (route != routes_.end())
                    answer = route->second;
            }
            // The answer was copied under the lock and runs outside it, so a slow one does not
            // block the accessors, and one that calls route() or targets() does not deadlock.
            if (answer)
                answer(request, response);
            else
                response.status = 404;
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    // Stopping has no effect on a server that is not running yet. Without the wait, a very short
    // test could call stop too early, and join would then hang on a thread that goes on listening.
    ~FakeLoginServer()
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        server_.stop();
        thread_.join();
    }

    FakeLoginServer(const FakeLoginServer&) = delete;
    FakeLoginServer& operator=(const FakeLoginServer&) = delete;

    // Ends in a slash, whereas route keys begin with one: base() + "login" reaches the route
    // "/login".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Replaces any earlier answer for the path, so a test can change it between requests.
    void route(const std::string& path, Answer answer)
    {
        const std::lock_guard lock(mutex_);
        routes_[path] = std::move(answer);
    }
    /// Answers a path with a fixed body.
    void reply(const std::string& path, std::string body)
    {
        route(path, [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
    }

    // Returns a copy, because a request may add to the list while the test reads it.
    std::vector<std::string> targets() const
    {
        const std::lock_guard lock(mutex_);
        return targets_;
    }
    std::vector<std::string> bodies() const
    {
        const std::lock_guard lock(mutex_);
        return bodies_;
    }
    // Clears only the records; the routes stay in force.
    void forget()
    {
        const std::lock_guard lock(mutex_);
        targets_.clear();
        bodies_.clear();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards routes_, targets_ and bodies_; mutable so that the const accessors can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, Answer> routes_;
    std::vector<std::string> targets_;
    std::vector<std::string> bodies_;
};

/// Records what a login route reports.
class ResultRecorder : public engine::Object {
public:
    // A null pointer means success and is stored as an empty string, so failures has one entry per
    // call and its indexes match the order of calls. succeeded tells about the latest call only.
    void onResult(const std::string* failure)
    {
        ++calls;
        failures.push_back(failure ? *failure : std::string());
        succeeded = failure == nullptr;
    }

    int calls = 0;
    bool succeeded = false;
    std::vector<std::string> failures;
};

// The services are singletons that outlive a test, so the constructor points them at this test's
// folders, device and server, and the destructor takes them all down again. Tests start requests,
// let pumpUntil or settle run the main thread's work, and then check the results, the server's
// records or the log.
class LoginTest : public ::testing::Test {
protected:
    LoginTest()
    {
        engine::setLogSink([this](engine::LogKind, std::string_view line) {
            const std::lock_guard lock(logMutex);
            log.emplace_back(line);
        });
        updateDir = folder.path() / "data" / "update";
        packageDir = folder.path() / "package";
        std::filesystem::create_directories(updateDir);
        std::filesystem::create_directories(packageDir);
        engine::files::setUpdateResPath(updateDir.string());
        engine::files::setPackagePath(packageDir.string());
        engine::files::setWritablePath((folder.path() / "data").string());
        writeTexts();
        auto testDevice = std::make_unique<support::TestDevice>();
        // Ownership passes to the platform two lines down; this plain pointer stays valid until
        // the destructor sets the device to null.
        device = testDevice.get();
        platform::setDevice(std::move(testDevice));
        ZUtility::instance()->setLoginBase(server.base());
        UCSdk::reset();
    }

    ~LoginTest() override
    {
        ZPurchaseManager::destroy();
        ZAccountManager::destroy();
        ZResUpdateManager::destroy();
        ZQuDaoSdkManager::destroy();
        ZSingleton<ZAnySdkManager>::destroy();
        ZPlayerManager::destroy();
        ZNetManager::destroy();
        ZStringManager::destroy();
        ZUtility::destroy();
        // HTTP is shut down before the queued tasks are discarded, so a late answer cannot queue a
        // task that the next test would run.
        engine::http::shutdown();
        engine::discardMainThreadTasks();
        platform::setDevice(nullptr);
        platform::setUcSdk(nullptr);
        platform::setPluginFramework(nullptr);
        platform::setAppClient(nullptr);
        // The sink captures this fixture, so it must be gone before the members are destroyed.
        // Clearing it last still records what the teardown logs.
        engine::setLogSink({});
    }

    /// The display texts that the services show, each reading as its key in capitals.
    void writeTexts() const
    {
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        // A test that checks a text under another key has to add the key here, or the table will
        // not hold it.
        for (const char* key : {"dengluyichang", "lianwangcuowu", "lianjiecuowu", "shangpinbucunzai", "weihu",
                                "tuijian", "xinqu", "liuchang", "yongji", "baoman"}) {
            std::string upper = key;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            plist += std::string("  <key>") + key + "</key>\n  <string>" + upper + "</string>\n";
        }
        plist += "</dict>\n</plist>\n";
        std::filesystem::create_directories(packageDir / "str");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(packageDir / "str" / "string.plist", std::ios::binary) << plist;
    }

    /// Runs the main thread's work until `done` holds; false after five seconds.
    static bool pumpUntil(const std::function<bool()>& done)
    {
        // The condition is tested before any work is run, so one that already holds returns true
        // without running a single task. Tasks run on the calling thread, and the short sleep
        // gives the network threads time to answer.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            engine::runMainThreadTasks();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// Runs the main thread's work until every request has been answered.
    static bool settle()
    {
        return pumpUntil([] { return engine::http::pending() == 0; });
    }

    static std::string text(const char* key) { return ZStringManager::instance()->getStr(key); }

    std::string wholeLog() const
    {
        const std::lock_guard lock(logMutex);
        std::string all;
        for (const auto& line : log)
            all += line + "\n";
        return all;
    }

    /// Reads a file below the update folder; empty when it is missing.
    std::string updateFile(const std::string& name) const
    {
        // A missing file leaves the stream failed, its iterator equals the end at once, and the
        // string comes out empty.
        std::ifstream file(updateDir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    support::TempDir folder;
    std::filesystem::path updateDir;
    std::filesystem::path packageDir;
    FakeLoginServer server;
    support::TestDevice* device = nullptr;
    mutable std::mutex logMutex;
    std::vector<std::string> log;
};

}
