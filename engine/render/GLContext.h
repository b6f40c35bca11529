// What the drawing code shares about the GL context: whether there is one, and which one it is.
#pragma once

namespace engine::gl {

/// Changes whenever the context is replaced. GL names made under an older generation belong to a dead context: they
/// are made again, and never deleted, since the same numbers may now name objects of the new context.
unsigned generation();

/// Starts a new generation, after the host has made a new context.
void newGeneration();

/// True when a GL context is current on this thread.
bool hasContext();

/// The largest texture side the context takes.
int maxTextureSize();

}
