// The package download that every device offers: a plain HTTP(S) download into one fixed file of the writable
// folder, stored without any execute permission. Nothing here installs or runs it.
#include "platform/Device.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/http/HttpClient.h"

#include <fmt/format.h>

namespace platform {
namespace {

/// Holds the download's state; it is the reply's target, so it lives for the whole run.
class PackageDownload : public engine::Object {
public:
    static PackageDownload& instance()
    {
        static const engine::Ref<PackageDownload> download = engine::make<PackageDownload>();
        return *download;
    }

    void start(const std::string& address)
    {
        if (!isWebAddress(address)) {
            engine::logError("refused to download a package from an address that is not http or https");
            return;
        }
        if (running_)
            return;
        running_ = true;
        fraction_ = 0;
        engine::HttpRequest request;
        request.url = address;
        engine::http::send(std::move(request), {this, &PackageDownload::finished});
    }

    double fraction() const { return fraction_; }

private:
    void finished(const engine::HttpResponse& reply)
    {
        running_ = false;
        const std::string folder = engine::files::writablePath();
        if (!reply.succeeded || folder.empty()) {
            engine::logError("the package download failed");
            return;
        }
        // Read and write for the owner only: a downloaded program must never become runnable by accident.
        if (!engine::files::writeAtomically(folder + kPackageFileName, reply.body, 0600)) {
            engine::logError("the downloaded package could not be stored");
            return;
        }
        fraction_ = 1;
        engine::log("package stored as {}", kPackageFileName);
    }

    bool running_ = false;
    double fraction_ = 0;
};

}

void Device::downloadPackage(const std::string& address)
{
    PackageDownload::instance().start(address);
}

std::string Device::packageProgress() const
{
    return fmt::format("{}", PackageDownload::instance().fraction());
}

void Device::storePurchase(const std::string& /*text*/)
{
    engine::logError("this device has no store to pay through");
}

void Device::playCgVideo()
{
    engine::logError("this device has no video player");
}

}
