// Forwards a share request to the framework's share plug-in and reports its result. Nothing in the game creates it.
#pragma once

#include "engine/core/Callback.h"
#include "platform/ChannelSdk.h"

#include <cstdint>
#include <memory>

class ZShare final : public platform::ShareResultListener {
public:
    /// Gets the result code: 0 success, 1 failure, 2 cancelled, 3 network error.
    using Result = engine::Callback<const int32_t*>;

    static ZShare* getInstance();
    static void purge();

    /// Listens to the share plug-in, when there is one.
    ZShare();
    ~ZShare();

    void share(const platform::Record& info, Result result);
    void onShareResult(int code, const std::string& message) override;

private:
    Result result_;
    static inline std::unique_ptr<ZShare> instance_;
};
