/*
 * Loads a YAML file into a node tree and reads values from it, turning a mismatch into a
 * SourceError through fail. Callers check the shape first with needMap or needList, then fetch
 * children with need and convert them with the typed readers. The path is kept beside the tree
 * because a node knows its line but not its file.
 */
#include "tools/packer/core/Yaml.h"

#include "tools/packer/core/Files.h"

namespace packer {

YamlFile YamlFile::load(const std::filesystem::path& path)
{
    std::string text;
    try {
        text = readFile(path);
    } catch (const std::runtime_error& error) {
        throw SourceError(path, 0, "cannot read the file");
    }
    return parse(path, text);
}

YamlFile YamlFile::parse(const std::filesystem::path& path, const std::string& text)
{
    YamlFile file;
    file.path_ = path;
    try {
        file.root_ = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        throw SourceError(path, error.mark.line + 1, error.msg);
    }
    return file;
}

void YamlFile::fail(const YAML::Node& at, const std::string& reason) const
{
    throw SourceError(path_, at.IsDefined() ? lineOf(at) : 0, reason);
}

std::int64_t YamlFile::integer(const YAML::Node& node, std::int64_t min, std::int64_t max) const
{
    std::int64_t value = 0;
    // Digits too large for 64 bits fail the conversion as well, before the range is looked at.
    if (!node.IsScalar() || !YAML::convert<std::int64_t>::decode(node, value))
        fail(node, fmt::format("'{}' is not a whole number", node.IsScalar() ? node.Scalar() : "(not a value)"));
    if (value < min || value > max)
        fail(node, fmt::format("{} is outside {}..{}", value, min, max));
    return value;
}

double YamlFile::number(const YAML::Node& node) const
{
    double value = 0;
    if (!node.IsScalar() || !YAML::convert<double>::decode(node, value))
        fail(node, fmt::format("'{}' is not a number", node.IsScalar() ? node.Scalar() : "(not a value)"));
    return value;
}

std::string YamlFile::text(const YAML::Node& node) const
{
    // No conversion is made: a bare 007 comes back as the text 007.
    if (!node.IsScalar())
        fail(node, "expected a text");
    return node.Scalar();
}

bool YamlFile::flag(const YAML::Node& node) const
{
    bool value = false;
    if (!node.IsScalar() || !YAML::convert<bool>::decode(node, value))
        fail(node, "expected true or false");
    return value;
}

YAML::Node YamlFile::need(const YAML::Node& map, const char* key) const
{
    // The const lookup adds nothing to the map. A key with no value, as in 'box:', counts as
    // missing too, and the complaint points at the map because an absent child has no line.
    YAML::Node child = map[key];
    if (!child.IsDefined() || child.IsNull())
        fail(map, fmt::format("'{}' is missing", key));
    return child;
}

void YamlFile::needMap(const YAML::Node& node, std::string_view what) const
{
    if (!node.IsMap())
        fail(node, fmt::format("{} must be a map of key: value", what));
    // The tree keeps both pairs of {x: 1, x: 2}, so the walk fails at the second x.
    std::set<std::string> keys;
    for (const auto& pair : node) {
        if (pair.first.IsScalar() && !keys.insert(pair.first.Scalar()).second)
            fail(pair.first, fmt::format("'{}' is given twice", pair.first.Scalar()));
    }
}

void YamlFile::needList(const YAML::Node& node, std::string_view what) const
{
    if (!node.IsSequence())
        fail(node, fmt::format("{} must be a list", what));
}

void YamlFile::onlyKeys(const YAML::Node& map, std::initializer_list<std::string_view> allowed) const
{
    for (const auto& pair : map) {
        const std::string& key = pair.first.Scalar();
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(pair.first, fmt::format("unknown key '{}'", key));
    }
}

}
