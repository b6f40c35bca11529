// The engine's renderer on the Java side: it tells the game each time its GL surface is made.
package org.orv.client;

public final class OrvRenderer {
    private OrvRenderer() {}

    public static native void nativeInit(int width, int height);
}
