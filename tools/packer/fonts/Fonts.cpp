// Fonts: content/fonts/*.yaml lists open fonts to copy into the pack under the file names the game asks for. Each is
// also given to the painters, so that captions are set in the font that the game shows.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Modules.h"
#include "tools/packer/core/Yaml.h"

#include <fontconfig/fontconfig.h>

namespace packer {

namespace fs = std::filesystem;

namespace {

struct Font {
    std::string packedName;
    fs::path from;
};

void readFonts(const YamlFile& source, std::vector<Font>& fonts)
{
    if (!source.root().IsDefined() || source.root().IsNull())
        return;
    source.needList(source.root(), "a fonts file");
    for (const YAML::Node& item : source.root()) {
        source.needMap(item, "a font");
        source.onlyKeys(item, {"file", "from"});
        Font font{source.text(source.need(item, "file")), source.text(source.need(item, "from"))};
        if (!isPlainName(font.packedName))
            source.fail(item["file"], "a font file name is made of letters, digits, '_', '-' and '.'");
        if (font.from.is_relative())
            font.from = source.path().parent_path() / font.from;
        if (!fs::is_regular_file(font.from))
            source.fail(item["from"], fmt::format("no font file {}", font.from.string()));
        if (FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(font.from.c_str())) == FcFalse)
            source.fail(item["from"], fmt::format("{} is no font that can be read", font.from.string()));
        fonts.push_back(std::move(font));
    }
}

}

void addFonts(const fs::path& folder, Catalogue&, Problems& problems, Jobs& jobs)
{
    for (const fs::path& file : sourcesIn(folder)) {
        std::vector<Font> fonts;
        problems.guard([&] { readFonts(YamlFile::load(file), fonts); });
        for (const Font& font : fonts) {
            jobs.push_back({font.packedName, {file, font.from}, font.from.string(), [font] {
                                return std::vector<Output>{{font.packedName, readFile(font.from)}};
                            }});
        }
    }
}

}
