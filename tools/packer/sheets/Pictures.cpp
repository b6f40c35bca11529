// Pictures: every folder content/pictures/NAME/ is the sheet pic/NAME; each of its files maps frame names to
// one-line recipes, so that features add frames to a sheet in files of their own.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/core/Yaml.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/sheets/Frames.h"
#include "tools/packer/sheets/Sheet.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

// Gathered from all files of one folder, then kept by the job, which paints the recipes when it
// runs.
struct SheetSource {
    std::string name;
    std::vector<fs::path> files;
    std::vector<std::pair<std::string, Recipe>> recipes;
};

// Adds one file's frames to the sheet. An empty file is allowed and adds none. When an entry
// throws, the entries before it stay both claimed and listed.
void readPictures(const YamlFile& source, SheetSource& sheet, Catalogue& catalogue)
{
    if (!source.root().IsDefined() || source.root().IsNull())
        return;
    source.needMap(source.root(), "a pictures file");
    std::string plist = fmt::format("pic/{}.plist", sheet.name);
    for (const auto& pair : source.root()) {
        std::string frame = source.text(pair.first);
        int line = YamlFile::lineOf(pair.first);
        Recipe recipe = Recipe::parse(source.text(pair.second), source.path(), line);
        checkRecipe(recipe);
        // Claimed before it is listed: a name that is already taken, in this sheet or another,
        // throws here and its recipe is not added.
        claimFrame(catalogue, frame, plist, source.path(), line);
        sheet.recipes.emplace_back(frame, std::move(recipe));
    }
}

}

void addPictures(const fs::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs)
{
    if (!fs::is_directory(folder))
        return;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory())
            folders.push_back(entry.path());
    // A directory is iterated in no fixed order. Sorting keeps the order of the jobs the same from
    // run to run, and also which of two sheets claims a shared frame name first.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders) {
        auto sheet = std::make_shared<SheetSource>();
        sheet->name = sub.filename().string();
        sheet->files = sourcesIn(sub);
        if (!isPlainName(sheet->name)) {
            problems.add(sub, 0, "a sheet folder is named with letters, digits, '_' and '-'");
            // Skips the whole folder, so none of its frames are claimed and no job is made.
            continue;
        }
        for (const fs::path& file : sheet->files)
            problems.guard([&] { readPictures(YamlFile::load(file), *sheet, catalogue); });
        // Registered under the same "pic/NAME.plist" that `readPictures` gives to claimFrame, even
        // if no recipe was read.
        catalogue.sheets.insert(fmt::format("pic/{}.plist", sheet->name));
        // The lambda holds the shared pointer, so the recipes outlive this loop; painting and
        // packing wait until the job runs.
        jobs.push_back({fmt::format("pic/{}", sheet->name), sheet->files, "", [sheet] {
                            std::vector<Picture> pictures;
                            for (const auto& [frame, recipe] : sheet->recipes)
                                pictures.push_back({frame, paintRecipe(recipe), mayTrim(recipe)});
                            return sheetOutputs(fmt::format("pic/{}", sheet->name), pictures);
                        }});
    }
}

}
