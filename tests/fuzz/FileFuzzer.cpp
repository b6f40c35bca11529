// libFuzzer's entry for the parsers of files and login replies.
#include "tests/fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::feedFile(data, size);
    return 0;
}
