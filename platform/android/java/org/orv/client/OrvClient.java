// The engine's video class, which plays the opening cut-scene full screen. A plain JVM has no video player, so the
// requests are counted for whoever runs the app.
package org.orv.client;

public final class OrvClient {
    private static int videoRequests = 0;

    private OrvClient() {}

    public static synchronized void playCgVideo() {
        ++videoRequests;
    }

    public static synchronized int videoRequests() {
        return videoRequests;
    }
}
