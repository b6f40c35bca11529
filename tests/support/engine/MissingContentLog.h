// The record of content that the engine looked for and did not find, for failing a test on any miss it did not expect.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Takes over the engine's log while it lives. Lines of missing content are kept apart; the others are kept too and
/// still go to standard error. When it goes, it fails the running test for every miss that was not declared expected,
/// and puts the default log back. One at a time.
class MissingContentLog {
public:
    MissingContentLog();
    ~MissingContentLog();
    MissingContentLog(const MissingContentLog&) = delete;
    MissingContentLog& operator=(const MissingContentLog&) = delete;

    /// Declares a miss as expected: what the engine logs as "missing WHAT: NAME".
    void expect(std::string_view what, std::string_view name);

    /// Every miss so far, expected or not, as the engine logged it.
    std::vector<std::string> misses() const;
    std::vector<std::string> unexpected() const;
    bool saw(std::string_view what, std::string_view name) const;
    /// Every line that was not a miss, in order.
    std::vector<std::string> lines() const;

    /// Fails the running test for each unexpected miss so far, and forgets them.
    void check();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> misses_;
    std::vector<std::string> expected_;
    std::vector<std::string> lines_;
};

}
