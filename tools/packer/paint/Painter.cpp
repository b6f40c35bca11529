/*
 * Keeps the registered painters in one list and runs the one a recipe names. PainterRegistration
 * objects fill the list, and findPainter searches it by name. paintRecipe checks the recipe first,
 * so a painter is not started with keys it does not list.
 */
#include "tools/packer/paint/Painter.h"

namespace packer {

namespace {

std::vector<Painter>& painters()
{
    // Built on first use, so a registration that runs during static initialisation in another
    // source file finds the list ready whatever the order.
    static std::vector<Painter> all;
    return all;
}

}

PainterRegistration::PainterRegistration(Painter painter)
{
    painters().push_back(std::move(painter));
}

// The pointer leads into the vector, so a later registration may leave it dangling.
const Painter* findPainter(std::string_view name)
{
    for (const Painter& painter : painters()) {
        if (painter.name == name)
            return &painter;
    }
    return nullptr;
}

void checkRecipe(const Recipe& recipe)
{
    const Painter* painter = findPainter(recipe.painter());
    if (painter == nullptr) {
        std::vector<std::string_view> names;
        for (const Painter& known : painters())
            names.push_back(known.name);
        std::sort(names.begin(), names.end());
        recipe.fail(fmt::format("no painter '{}'; there are: {}", recipe.painter(), fmt::join(names, ", ")));
    }
    for (const auto& [key, value] : recipe.values()) {
        if (std::find(painter->keys.begin(), painter->keys.end(), key) == painter->keys.end())
            recipe.fail(fmt::format("the painter {} takes no '{}'; it takes: {}", painter->name, key,
                                    fmt::join(painter->keys, ", ")));
    }
    if (recipe.width() == 0)
        recipe.fail(fmt::format("give the size after the painter, as in '{} 64x64'", painter->name));
    // Colours are checked now rather than when painting, so that one run reports them with every other mistake.
    for (const char* key : {"color", "to", "border", "rim", "outline", "trim", "skin", "boot", "gem"})
        recipe.colour(key, {});
}

Canvas paintRecipe(const Recipe& recipe)
{
    checkRecipe(recipe);
    const Painter* painter = findPainter(recipe.painter());
    int width = painter->widthFor != nullptr ? painter->widthFor(recipe) : recipe.width();
    Canvas canvas(width, recipe.height());
    painter->paint(canvas, recipe);
    // A cairo context keeps its error state, so one check after painting covers the calls made on
    // it.
    cairo_status_t status = cairo_status(canvas.cr());
    if (status != CAIRO_STATUS_SUCCESS)
        recipe.fail(fmt::format("painting failed: {}", cairo_status_to_string(status)));
    return canvas;
}

bool mayTrim(const Recipe& recipe)
{
    const Painter* painter = findPainter(recipe.painter());
    return painter == nullptr || painter->trimmed;
}

}
