/*
 * Writes the hash as sixteen lowercase hex digits, zero-padded.
 */
#include "tools/packer/core/Hash.h"

namespace packer {

std::string Hash::hex() const
{
    return fmt::format("{:016x}", value_);
}

}
