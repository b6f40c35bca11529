// Texts: every file of content/texts/ is a map of key: text; all are merged into one dictionary.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/core/Yaml.h"
#include "tools/packer/plist/Plist.h"
#include "tools/packer/texts/TextCheck.h"

namespace packer {

namespace {

// Keeps where the key stands, so that a duplicate can be reported with the place of the first one.
struct Entry {
    std::string text;
    std::filesystem::path file;
    int line = 0;
};

void readTexts(const YamlFile& source, std::map<std::string, Entry>& texts)
{
    // A file without content adds no texts; this must come before needMap, since such a root is
    // not a map.
    if (!source.root().IsDefined() || source.root().IsNull())
        return;
    source.needMap(source.root(), "a texts file");
    for (const auto& pair : source.root()) {
        std::string key = source.text(pair.first);
        std::string text = source.text(pair.second);
        if (key.empty())
            source.fail(pair.first, "a text key must not be empty");
        checkText(source, pair.second, text);
        // try_emplace leaves an existing entry alone, so on a duplicate `it` still holds the first
        // file and line. The map spans all files, so repeats across files are caught too.
        auto [it, added] = texts.try_emplace(key, Entry{text, source.path(), YamlFile::lineOf(pair.first)});
        if (!added)
            source.fail(pair.first, fmt::format("the text key '{}' is already given at {}:{}", key,
                                                it->second.file.string(), it->second.line));
    }
}

}

void addTexts(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs)
{
    // The job's lambda copies this pointer, which keeps the map alive after the function returns.
    auto texts = std::make_shared<std::map<std::string, Entry>>();
    std::vector<std::filesystem::path> files = sourcesIn(folder);
    for (const auto& file : files)
        problems.guard([&] { readTexts(YamlFile::load(file), *texts); });
    // Keys are entered here and not in the job, so the catalogue has them before the job runs.
    for (const auto& [key, entry] : *texts)
        catalogue.texts.insert(key);

    jobs.push_back({"str/string", files, "", [texts] {
                        PlistValue dict;
                        for (const auto& [key, entry] : *texts)
                            dict.set(key, PlistValue::string(entry.text));
                        return std::vector<Output>{{"str/string.plist", dict.document()}};
                    }});
}

}
