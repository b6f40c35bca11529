/*
 * Turns SIGINT and SIGTERM into a flag that the program polls through stopRequested.
 */
#include "platform/desktop/Signals.h"

#include <csignal>

namespace desktop {
namespace {

// A volatile sig_atomic_t is what a signal handler may portably write.
volatile std::sig_atomic_t stopFlag = 0;

extern "C" void onStopSignal(int)
{
    stopFlag = 1;
}

}

void catchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stopRequested()
{
    return stopFlag != 0;
}

}
