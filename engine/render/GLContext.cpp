/*
 * Numbers the GL contexts, so that holders of GL names can tell whether theirs belong to the
 * current one. The texture limit is asked for once per generation; `maxSizeGeneration` starts at 0
 * and `current` at 1, so the first call does ask.
 */
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL_video.h>

namespace engine::gl {
namespace {

unsigned current = 1;
int maxSize = 0;
unsigned maxSizeGeneration = 0;

}

unsigned generation()
{
    return current;
}

void newGeneration()
{
    ++current;
}

bool hasContext()
{
    return SDL_GL_GetCurrentContext() != nullptr;
}

int maxTextureSize()
{
    if (maxSizeGeneration != current) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        maxSizeGeneration = current;
    }
    return maxSize;
}

}
