// The painters that recipes name. Each painter lives in a file of its own below paint/painters/ and registers itself,
// so that a new painter touches no shared file.
#pragma once

#include "tools/packer/paint/Canvas.h"
#include "tools/packer/paint/Recipe.h"

#include <string_view>
#include <vector>

namespace packer {

struct Painter {
    std::string_view name;
    /// The values it reads; a recipe with any other is refused, so that a misspelt key is not ignored.
    std::vector<std::string_view> keys;
    void (*paint)(Canvas& canvas, const Recipe& recipe);
    /// For pictures whose size follows from what they show, such as a strip of digits; otherwise WxH is needed.
    int (*widthFor)(const Recipe& recipe) = nullptr;
    /// False where the picture's exact box matters: the cells of a digit strip, a bar's track against its fill.
    bool trimmed = true;
};

class PainterRegistration {
public:
    explicit PainterRegistration(Painter painter);
};

const Painter* findPainter(std::string_view name);

/// Fails when the painter is unknown, a key is foreign to it, or a size is missing.
void checkRecipe(const Recipe& recipe);

/// Paints the recipe on a canvas of its size.
Canvas paintRecipe(const Recipe& recipe);

/// Whether a sheet may trim the recipe's transparent edges.
bool mayTrim(const Recipe& recipe);

}
