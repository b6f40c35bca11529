// The mistakes found in the sources, each with its file and line, so that one run can report all of them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace packer {

struct Problem {
    std::string file;
    int line = 0;
    std::string reason;

    /// "file:line: reason", the form that editors and build logs link to.
    std::string text() const;
};

/// Thrown by a loader that cannot go on with the source it is reading.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& reason);

    const Problem& problem() const { return problem_; }

private:
    Problem problem_;
};

class Problems {
public:
    void add(Problem problem) { problems_.push_back(std::move(problem)); }
    void add(const std::filesystem::path& file, int line, std::string reason);
    bool empty() const { return problems_.empty(); }
    const std::vector<Problem>& all() const { return problems_; }

    /// Runs `load`, turning a SourceError into a problem, so that the next source is still read.
    template <typename F>
    void guard(F&& load)
    {
        try {
            load();
        } catch (const SourceError& error) {
            add(error.problem());
        }
    }

private:
    std::vector<Problem> problems_;
};

}
