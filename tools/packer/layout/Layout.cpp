// Layout: content/layout/N.yaml lists the elements of layout file N, each with an id, a short name, a parent and a
// box on the 640 x 960 portrait design.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/core/Yaml.h"
#include "tools/packer/layout/LayoutFile.h"

#include <charconv>

namespace packer {

namespace fs = std::filesystem;

namespace {

// Keeps where the element was read, for complaints that can only be made once other elements are
// known.
struct Placed {
    LayoutElement element;
    fs::path file;
    int line = 0;
};

using Layout = std::map<std::int32_t, Placed>;

// The whole stem must be a number: 102a stops at the a and is refused. The upper limit keeps every
// id within 32 bits, since 2147482 * 1000 + 999 is 2147482999, while the next number would pass
// 2147483647.
std::int32_t fileNumber(const fs::path& file)
{
    std::string stem = file.stem().string();
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    if (error != std::errc() || end != stem.data() + stem.size() || number < 1 || number > 2'147'482)
        throw SourceError(file, 1, "a layout file is named by its number, such as 102.yaml");
    return number;
}

// Tries a number first, so an element whose name is itself a number cannot be reached by name. A
// number may point into another file or at a later element and is checked in checkParents; a name
// must already be in this file's map.
std::int32_t readParent(const YamlFile& source, const YAML::Node& node,
                        const std::map<std::string, std::int32_t>& names)
{
    std::int32_t parent = 0;
    if (YAML::convert<std::int32_t>::decode(node, parent))
        return parent;
    auto named = names.find(source.text(node));
    if (named == names.end())
        source.fail(node, fmt::format("no earlier element of this file is named '{}'", node.Scalar()));
    return named->second;
}

void readLayoutFile(const YamlFile& source, Layout& layout)
{
    // File 102 owns the ids 102000 to 102999.
    const std::int32_t first = fileNumber(source.path()) * 1000;
    if (!source.root().IsDefined() || source.root().IsNull())
        return;
    source.needList(source.root(), "a layout file");
    std::map<std::string, std::int32_t> names;
    for (const YAML::Node& item : source.root()) {
        source.needMap(item, "an element");
        source.onlyKeys(item, {"id", "name", "parent", "box"});
        auto id = static_cast<std::int32_t>(source.integer(source.need(item, "id"), first, first + 999));
        std::string name = source.text(source.need(item, "name"));
        // The name is entered before the parent is read, so an element that names itself as parent
        // is found in the map and then refused by the check on its own id.
        if (!names.try_emplace(name, id).second)
            source.fail(item["name"], fmt::format("another element of this file is named '{}'", name));
        YAML::Node box = source.need(item, "box");
        if (!box.IsSequence() || box.size() != 4)
            source.fail(box, "a box is [x, y, width, height]");
        // Each value is checked against its field's range before the cast, so no cast changes it.
        // A position may be negative, a size may not.
        LayoutElement element{id,
                              readParent(source, source.need(item, "parent"), names),
                              static_cast<std::int16_t>(source.integer(box[0], -32768, 32767)),
                              static_cast<std::int16_t>(source.integer(box[1], -32768, 32767)),
                              static_cast<std::int16_t>(source.integer(box[2], 0, 32767)),
                              static_cast<std::int16_t>(source.integer(box[3], 0, 32767))};
        if (element.parent == id)
            source.fail(item, "an element cannot be its own parent");
        // try_emplace leaves the first element in place, so the complaint can say where that one
        // stands.
        auto [it, added] = layout.try_emplace(id, Placed{element, source.path(), YamlFile::lineOf(item)});
        if (!added)
            source.fail(item, fmt::format("the element {} is already given at {}:{}", id, it->second.file.string(),
                                          it->second.line));
    }
}

// Every parent must exist, and following parents must end at 0 rather than come round again.
void checkParents(const Layout& layout, Problems& problems)
{
    for (const auto& [id, placed] : layout) {
        // With 1 under 2 and 2 under 1, the walk from 1 meets 2, then 1 again, and stops; the walk
        // from 2 adds a problem of its own.
        std::set<std::int32_t> seen{id};
        for (std::int32_t parent = placed.element.parent; parent != 0;) {
            auto found = layout.find(parent);
            if (found == layout.end()) {
                problems.add(placed.file, placed.line, fmt::format("the parent {} is no element", parent));
                break;
            }
            if (!seen.insert(parent).second) {
                problems.add(placed.file, placed.line, fmt::format("the element {} is its own ancestor", id));
                break;
            }
            parent = found->second.element.parent;
        }
    }
}

}

namespace {

// Each element's box on the design, for tables that point at controls; a broken chain of parents ends the sum.
void addScreenBoxes(const Layout& layout, Catalogue& catalogue)
{
    for (const auto& [id, placed] : layout) {
        Catalogue::ScreenBox box{placed.element.x, placed.element.y, placed.element.width, placed.element.height};
        // The set stops the sum at a loop of parents. A child at 10, 20 in a parent at 100, 200
        // that has no parent itself gets 110, 220 and keeps its own size.
        std::set<std::int32_t> seen{id};
        for (std::int32_t parent = placed.element.parent; parent != 0 && seen.insert(parent).second;) {
            auto found = layout.find(parent);
            if (found == layout.end())
                break;
            box.x += found->second.element.x;
            box.y += found->second.element.y;
            parent = found->second.element.parent;
        }
        catalogue.screenBoxes[id] = box;
    }
}

}

void addLayout(const fs::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs)
{
    // Shared, because the job's build runs after this function has returned.
    auto layout = std::make_shared<Layout>();
    std::vector<fs::path> files = sourcesIn(folder);
    for (const auto& file : files)
        problems.guard([&] { readLayoutFile(YamlFile::load(file), *layout); });
    // Waits until the files are read, since a parent may be in another one.
    checkParents(*layout, problems);
    addScreenBoxes(*layout, catalogue);

    jobs.push_back({"ui/ui", files, "", [layout] {
                        std::map<std::int32_t, std::vector<LayoutElement>> byFile;
                        for (const auto& [id, placed] : *layout)
                            byFile[id / 1000 * 1000].push_back(placed.element);
                        return std::vector<Output>{{"ui/ui", writeLayoutFile(byFile)}};
                    }});
}

}
