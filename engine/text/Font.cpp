/*
 * Opens TrueType faces on demand and shares them through one process-wide map keyed by resolved
 * path, pixel size and outline width. `get` starts SDL_ttf on first use, then finds the file, then
 * looks in the map. The map and its users own a face together, and it closes with its last holder.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

namespace engine {
namespace {

using Key = std::tuple<std::string, int, int>;

std::map<Key, std::shared_ptr<FontFace>>& fonts()
{
    static std::map<Key, std::shared_ptr<FontFace>> cache;
    return cache;
}

bool ttfReady()
{
    // Runs once: a failed start is logged once, and every later `get` returns null.
    static const bool ready = [] {
        if (TTF_Init() == 0)
            return true;
        logError("cannot start the font renderer: {}", TTF_GetError());
        return false;
    }();
    return ready;
}

}

FontFace::~FontFace()
{
    TTF_CloseFont(font_);
}

int FontFace::lineSkip() const
{
    return TTF_FontLineSkip(font_);
}

int FontFace::height() const
{
    return TTF_FontHeight(font_);
}

FontCache& FontCache::instance()
{
    static FontCache cache;
    return cache;
}

std::shared_ptr<FontFace> FontCache::get(std::string_view name, int pixels, int outline)
{
    if (name.empty() || pixels <= 0 || outline < 0 || !ttfReady())
        return nullptr;
    const auto path = files::find(name);
    if (!path)
        return nullptr;
    const Key key{*path, pixels, outline};
    auto& cache = fonts();
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(path->c_str(), pixels);
    if (!font)
        return nullptr;
    // The outline is a setting of the open font itself, so each width needs its own face.
    TTF_SetFontOutline(font, outline);
    auto face = std::make_shared<FontFace>(font);
    cache.emplace(key, face);
    return face;
}

void FontCache::clear()
{
    fonts().clear();
}

size_t FontCache::count() const
{
    return fonts().size();
}

}
