// The client's sign-in services against the local server itself: the game server on an in-memory database and the
// sign-in server beside it, serving a resource pack of the test's own.
#pragma once

#include "localserver/Server.h"
#include "localserver/login/LoginServer.h"
#include "tests/login/LoginFixture.h"

namespace logintest {

class SignInServerTest : public LoginTest {
protected:
    SignInServerTest()
    {
        std::filesystem::create_directories(serverPack);
        localserver::LoginOptions options;
        options.resourceRoot = serverPack;
        signIn = std::make_unique<localserver::LoginServer>(game, options);
        ZUtility::instance()->setLoginBase(signIn->base());
    }

    /// A file of the server's pack.
    void writeServerFile(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((serverPack / name).parent_path());
        std::ofstream(serverPack / name, std::ios::binary) << bytes;
    }

    /// An HTTP client of the sign-in server, as a test outside the game would be.
    httplib::Client http() const { return httplib::Client("127.0.0.1", signIn->port()); }

    std::filesystem::path serverPack = folder.path() / "server-pack";
    localserver::Server game{localserver::ServerOptions{{}, 0, false, 1'760'000'000'000}};
    std::unique_ptr<localserver::LoginServer> signIn;
    engine::Ref<ResultRecorder> result = engine::makeRef<ResultRecorder>();
};

}
