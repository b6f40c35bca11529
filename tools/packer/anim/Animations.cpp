// Animations: content/animations/rigs/NAME.yaml are the shared rigs; every other file below content/animations/ is
// one figure, ea/STEM.ExportJson with its sheet ea/STEM.plist, made from a rig with its own head, colours and weapon.
// Figures below content/animations/cg/ are the cut-scenes, packed the same way under cg/.
#include "tools/packer/anim/ExportJson.h"
#include "tools/packer/anim/Rig.h"
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/sheets/Frames.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

// Runs as the job that addAnimations queues. The sheet's frames are named with frameName, which
// exportJson also uses for each bone's picture, so the names in the JSON match those in the sheet.
std::vector<Output> buildVariant(const Rig& rig, const Variant& variant)
{
    std::vector<Picture> pictures;
    for (const BoneRecipe& picture : variant.pictures)
        pictures.push_back(
            {frameName(variant.name, picture.bone), paintRecipe(picture.recipe), mayTrim(picture.recipe)});
    std::vector<Output> outputs = sheetOutputs(variant.folder + variant.name, pictures);
    outputs.push_back({variant.folder + variant.name + ".ExportJson", exportJson(rig, variant)});
    return outputs;
}

}

void addAnimations(const fs::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs)
{
    // The rigs are read in a first pass because readVariant looks its rig up by name. A rig whose
    // reading throws never enters the map.
    const fs::path rigFolder = folder / "rigs";
    std::map<std::string, Rig> rigs;
    for (const fs::path& file : sourcesIn(rigFolder))
        problems.guard([&] {
            Rig rig = readRig(YamlFile::load(file));
            rigs.emplace(rig.name, std::move(rig));
        });
    for (const fs::path& file : sourcesIn(folder)) {
        // sourcesIn walks subfolders too, so the rigs turn up again here and must not be taken for
        // figures.
        if (file.parent_path() == rigFolder)
            continue;
        problems.guard([&] {
            auto variant = std::make_shared<Variant>(readVariant(YamlFile::load(file), rigs));
            if (file.parent_path() == folder / "cg")
                variant->folder = "cg/";
            std::string sheet = variant->folder + variant->name + ".plist";
            std::string animation = variant->folder + variant->name + ".ExportJson";
            // The output name comes from the file's stem alone, so a/lion.yaml and b/lion.yaml
            // would both make ea/lion.ExportJson; the second one fails here.
            if (!catalogue.animations.insert(animation).second)
                throw SourceError(file, 1, fmt::format("another file already makes {}", animation));
            for (const BoneRecipe& picture : variant->pictures)
                claimFrame(catalogue, frameName(variant->name, picture.bone), sheet, file, picture.recipe.line());
            catalogue.sheets.insert(sheet);
            // The job gets its own copy, because the local map of rigs is gone once this function
            // returns. The lookup cannot miss, since readVariant took variant->rig from this map.
            auto rig = std::make_shared<Rig>(rigs.at(variant->rig));
            jobs.push_back({variant->folder + variant->name, {rig->file, file}, "", [rig, variant] {
                                return buildVariant(*rig, *variant);
                            }});
        });
    }
}

}
