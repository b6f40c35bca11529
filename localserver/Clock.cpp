#include "localserver/Clock.h"

#include <chrono>

namespace localserver {

int64_t Clock::systemNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::nowMs() const
{
    return stopped_.load() ? stoppedAt_.load() : systemNowMs();
}

void Clock::set(int64_t epochMs)
{
    stoppedAt_.store(epochMs);
    stopped_.store(true);
}

void Clock::advance(int64_t ms)
{
    // A test moves the clock from one thread, so reading and then setting is enough.
    set(nowMs() + ms);
}

void Clock::release()
{
    stopped_.store(false);
}

}
