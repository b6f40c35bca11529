// The rule for every text that goes into a packed file.
#pragma once

#include "tools/packer/core/Yaml.h"

#include <string>

namespace packer {

/// Fails at `at` when `text` is not valid UTF-8 or holds a control character other than a line break or a tab:
/// property lists cannot carry them and no label can show them.
void checkText(const YamlFile& source, const YAML::Node& at, const std::string& text);

}
