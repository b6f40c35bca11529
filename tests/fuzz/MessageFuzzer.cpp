// libFuzzer's entry for the game's registered message handlers.
#include "tests/fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::startMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::feedMessage(data, size);
    return 0;
}
