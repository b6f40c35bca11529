// Loads the game's bridge library into this JVM and checks both directions: the wrapper's native methods reach the
// game's event table, and the game's calls reach the static Java methods with the right names, signatures and texts.

import com.vizovuraror1.OrvClient;
import java.io.File;
import java.nio.file.Files;
import java.util.List;
import org.orv.client.OrvBridge;
import org.orv.client.wrapper;

public final class BridgeCheck {
    static native void installRecorder();
    static native String events();
    static native String call(String which, String argument);

    private static int passed = 0;
    private static int failed = 0;

    private static void expect(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            ++passed;
        } else {
            ++failed;
            System.out.println("FAILED " + what + ": got <" + actual + ">, expected <" + expected + ">");
        }
    }

    private static String call(String which) {
        return call(which, "");
    }

    public static void main(String[] args) throws Exception {
        // The two libraries are named by their files, which the build hands over.
        System.load(args[0]);
        System.load(args[1]);

        // Java to the game: before the game installs its events every native method is harmless.
        wrapper.nativeLogin();
        expect("events before install", events(), "");
        installRecorder();
        wrapper.nativeInitPlugins();
        wrapper.nativeUnLoadPlugins();
        wrapper.nativeLogin();
        wrapper.nativeLogout();
        wrapper.nativeDestroy();
        wrapper.nativePause();
        wrapper.nativeStartSession();
        wrapper.nativeStopSession();
        wrapper.nativeExit();
        wrapper.nativeswitchAccount();
        expect("native methods", events(),
               "initPlugins,unloadPlugins,login,logout,destroy,pause,startSession,stopSession,switchAccount");
        org.orv.client.OrvRenderer.nativeInit(1080, 1920);
        expect("the renderer's init", events().endsWith(",rendererInit 1080x1920"), true);
        Thread other = new Thread(wrapper::nativeswitchAccount);
        other.start();
        other.join();
        expect("a native method on another thread", events().endsWith(",switchAccount@other"), true);

        // The game to Java: texts come back, a missing method or class gives the empty text.
        System.setProperty("orv.deviceUid", "uid-密-42");
        System.setProperty("orv.deviceName", "bench phone");
        expect("device type", call("deviceType"), System.getProperty("os.arch"));
        expect("device uid", call("deviceUid"), "uid-密-42");
        expect("device name", call("deviceName"), "bench phone");
        expect("system info", call("systemInfo").startsWith(System.getProperty("os.name")), true);
        expect("missing method", call("missing"), "");
        expect("missing class", call("missingClass"), "");
        expect("sub channel is not asked of Java", call("subChannel"), "");
        expect("update path without one", call("updateResPath"), "");
        File data = Files.createTempDirectory("bridge").toFile();
        System.setProperty("orv.updateResPath", new File(data, "update").getPath());
        expect("update path", call("updateResPath"), new File(data, "update").getPath() + "/");
        expect("download progress", call("downloadPer"), "0.0");
        call("cgVideo");
        expect("cut-scene video asked of the video class", org.orv.client.OrvClient.videoRequests(), 1);

        // Only web addresses leave the game, each as one text.
        call("openURL", "https://example.org/notes?a=1&b=2");
        call("openURL", "javascript:alert(1)");
        call("openURL", "file:///etc/passwd");
        call("openURL", "http://x/ ; rm -rf /");
        expect("opened links", OrvBridge.openedLinks(), List.of("https://example.org/notes?a=1&b=2"));
        call("downloadApk", "file:///etc/passwd");
        Thread.sleep(100);
        expect("no package from a file address", new File(data, OrvBridge.PACKAGE_FILE).exists(), false);
        call("purchase", "diamonds 60");
        expect("store purchase", OrvBridge.purchases(), List.of("diamonds 60"));

        // The app's client: the order keys in their order, the signed text, the dialog's texts swapped, the exit.
        call("setPreSign", "mhtOrderNo=o 1&x");
        call("setPreSign", "mhtOrderAmt=600");
        expect("order text", call("preMsg"), "mhtOrderNo=o+1%26x&mhtOrderAmt=600");
        call("postNowSdk", "signed=abc");
        call("dialog", "second");
        call("exit");
        call("switchAccount");
        expect("client calls", OrvClient.events(),
               List.of("postNowSdk:signed=abc", "showDialogX:second|first", "Exit", "switchAccount"));
        expect("the account switch comes back as a native call", events().endsWith(",switchAccount"), true);

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
