/*
 * Compares each job's fingerprint with the manifest of the last run, builds the changed jobs in
 * memory, and only then touches the output folder. pack collects the jobs and stops at source
 * problems; runJobs builds, looks for clashing paths, writes, deletes stale files, and ends with
 * the resource lists and the manifest. A second manifest, filled during the build, carries new and
 * unchanged entries alike to the later steps.
 */
#include "tools/packer/core/Pack.h"

#include "ZData/format/ZResourceList.h"

#include "tools/packer/core/Files.h"
#include "tools/packer/core/Hash.h"
#include "tools/packer/core/Manifest.h"
#include "tools/packer/core/Modules.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

// Takes contents rather than timestamps, so touching a file makes nothing again. Of an input's
// path only the file name counts, so moving the source folder matters only to a job whose salt
// holds a path.
std::string fingerprint(const Job& job, const PackOptions& options)
{
    Hash hash;
    hash.add(options.toolStamp).add(job.key).add(job.salt);
    for (const fs::path& input : job.inputs)
        hash.add(input.filename().string()).add(readFile(input));
    return hash.hex();
}

// Notices files deleted since the last run. Only presence is tested, and a job without outputs
// passes.
bool allExist(const fs::path& out, const std::vector<std::string>& outputs)
{
    return std::all_of(outputs.begin(), outputs.end(), [&](const std::string& path) { return fs::exists(out / path); });
}

// Makes the jobs whose fingerprint changed, in memory, so that a failure leaves every file as it was.
std::vector<Output> buildChanged(const std::vector<Job>& jobs, const fs::path& out, const PackOptions& options,
                                 Manifest& next, PackReport& report)
{
    Manifest last = Manifest::load(out / Manifest::kFileName);
    std::vector<Output> made;
    for (const Job& job : jobs) {
        // Caught per job, so the others still run and one run reports every failing job.
        try {
            std::string print = fingerprint(job, options);
            const Manifest::Entry* before = last.find(job.key);
            if (before != nullptr && before->fingerprint == print && allExist(out, before->outputs)) {
                // The old entry is carried over; without it removeStale would take the files of a
                // skipped job for stale and delete them.
                next.set(job.key, *before);
                report.skipped.push_back(job.key);
                continue;
            }
            Manifest::Entry entry{print, {}};
            for (Output& output : job.build()) {
                entry.outputs.push_back(output.path);
                made.push_back(std::move(output));
            }
            next.set(job.key, std::move(entry));
            report.built.push_back(job.key);
        } catch (const SourceError& error) {
            report.problems.push_back(error.problem());
        } catch (const std::exception& error) {
            report.problems.push_back({job.key, 0, error.what()});
        }
    }
    return made;
}

// Only a plain relative path inside the output folder: the manifest is a file that anything may have edited.
bool insideOutput(const std::string& path)
{
    fs::path relative(path);
    return !path.empty() && relative.is_relative() &&
           std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

// Compares paths rather than jobs, so a file that went from one job to another stays. fs::remove
// gives false for a file already gone or one it cannot delete, so neither is reported.
void removeStale(const Manifest& last, const Manifest& next, const fs::path& out, PackReport& report)
{
    std::set<std::string> kept;
    for (const auto& [key, entry] : next.entries())
        kept.insert(entry.outputs.begin(), entry.outputs.end());
    for (const auto& [key, entry] : last.entries()) {
        for (const std::string& path : entry.outputs) {
            std::error_code ignored;
            if (!kept.contains(path) && insideOutput(path) && fs::remove(out / path, ignored))
                report.removed.push_back(path);
        }
    }
}

// The package's resource lists, from the files as written, so that a first start finds every file current.
void writeResourceLists(const Manifest& next, const fs::path& out)
{
    // Unchanged files are listed too, so the contents are read back from disk; the set keeps the
    // names sorted.
    std::set<std::string> names;
    for (const auto& [key, entry] : next.entries())
        for (const std::string& path : entry.outputs)
            if (ZResourceList::isListed(path))
                names.insert(path);
    std::string full;
    for (const std::string& name : names)
        full += ZResourceList::entry(name, readFile(out / name));
    writeAtomically(out / ZResourceList::kFullList, full);
    writeAtomically(out / ZResourceList::kBriefList, ZResourceList::briefList(full));
}

}

std::vector<Job> collectJobs(const fs::path& source, Problems& problems)
{
    // The catalogue ends with this function, so a job's build must own or share whatever it needs
    // later.
    Catalogue catalogue;
    Jobs jobs;
    addFonts(source / "fonts", catalogue, problems, jobs);
    addTexts(source / "texts", catalogue, problems, jobs);
    addLayout(source / "layout", catalogue, problems, jobs);
    addPictures(source / "pictures", catalogue, problems, jobs);
    addAnimations(source / "animations", catalogue, problems, jobs);
    addParticles(source / "particles", catalogue, problems, jobs);
    addSounds(source / "sounds", catalogue, problems, jobs);
    addTables(source / "tables", catalogue, problems, jobs);
    return jobs;
}

PackReport runJobs(const std::vector<Job>& jobs, const fs::path& out, const PackOptions& options)
{
    PackReport report;
    Manifest next;
    std::vector<Output> made = buildChanged(jobs, out, options, next, report);
    if (!report.ok())
        return report;

    std::set<std::string> paths;
    for (const auto& [key, entry] : next.entries()) {
        for (const std::string& path : entry.outputs) {
            // Entries come in key order: if jobs a and b both make x, b is the one named. This is
            // checked before writing, since one file would replace the other.
            if (!paths.insert(path).second) {
                report.problems.push_back({path, 0, fmt::format("two sources make this file, one of them {}", key)});
                return report;
            }
        }
    }
    try {
        for (const Output& output : made)
            writeAtomically(out / output.path, output.bytes);
        // Needs the old manifest, so it must come before the new one is written.
        removeStale(Manifest::load(out / Manifest::kFileName), next, out, report);
        writeResourceLists(next, out);
        // Written last, so that if a step above throws, the old fingerprints remain and the next
        // run makes the changed jobs again.
        writeAtomically(out / Manifest::kFileName, next.serialise());
    } catch (const std::exception& error) {
        report.problems.push_back({out.string(), 0, error.what()});
    }
    return report;
}

PackReport pack(const fs::path& source, const fs::path& out, const PackOptions& options)
{
    Problems problems;
    std::vector<Job> jobs = collectJobs(source, problems);
    if (!problems.empty()) {
        PackReport report;
        report.problems = problems.all();
        return report;
    }
    return runJobs(jobs, out, options);
}

}
