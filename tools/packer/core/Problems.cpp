/*
 * Builds records of mistakes; a SourceError carries its Problem for collecting and the same
 * "file:line: reason" text in what(), so both ways of reporting read alike.
 */
#include "tools/packer/core/Problems.h"

namespace packer {

std::string Problem::text() const
{
    return fmt::format("{}:{}: {}", file, line, reason);
}

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)), problem_{file.string(), line, reason}
{}

void Problems::add(const std::filesystem::path& file, int line, std::string reason)
{
    problems_.push_back({file.string(), line, std::move(reason)});
}

}
