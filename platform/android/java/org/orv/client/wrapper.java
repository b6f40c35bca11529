// The app's wrapper class: its native methods are the game's, in the library that the app loads.
package org.orv.client;

public final class wrapper {
    private wrapper() {}

    public static native void nativeInitPlugins();
    public static native void nativeUnLoadPlugins();
    public static native void nativeLogin();
    public static native void nativeLogout();
    public static native void nativeDestroy();
    public static native void nativePause();
    public static native void nativeExit();
    public static native void nativeswitchAccount();
    public static native void nativeStartSession();
    public static native void nativeStopSession();
}
