// The engine's bridge class: the device services that the game asks for by name. This side of the app describes the
// machine it runs on, stores a downloaded package without ever running it, and records the links and store
// purchases it is handed, since a plain JVM has neither a browser nor a store.
package org.orv.client;

import java.io.File;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.util.ArrayList;
import java.util.List;

public final class OrvBridge {
    /** Below the update folder's parent; the name is fixed, whatever the address says. */
    public static final String PACKAGE_FILE = "downloaded-package.apk";

    private static final List<String> openedLinks = new ArrayList<>();
    private static final List<String> purchases = new ArrayList<>();
    private static volatile double downloaded = 0;

    private OrvBridge() {}

    public static String getDeviceType() {
        return System.getProperty("os.arch", "");
    }

    public static String getDeviceUID() {
        return System.getProperty("orv.deviceUid", "");
    }

    public static String getDeviceName() {
        return System.getProperty("orv.deviceName", "");
    }

    public static String getDeviceSystemInfo() {
        return System.getProperty("os.name", "") + " " + System.getProperty("os.version", "");
    }

    public static String getUpdateResPath() {
        return System.getProperty("orv.updateResPath", "");
    }

    /** Downloads over http or https only, following only such redirects, into one fixed file that is never run. */
    public static void getDownloadUpdate(String address) {
        if (!isWebAddress(address))
            return;
        downloaded = 0;
        Thread worker = new Thread(() -> download(address), "package-download");
        worker.setDaemon(true);
        worker.start();
    }

    public static String getDownloadnPer() {
        return Double.toString(downloaded);
    }

    public static synchronized void openURL(String address) {
        openedLinks.add(address);
    }

    public static synchronized void googlePlayPurchase(String text) {
        purchases.add(text);
    }

    public static synchronized List<String> openedLinks() {
        return new ArrayList<>(openedLinks);
    }

    public static synchronized List<String> purchases() {
        return new ArrayList<>(purchases);
    }

    private static boolean isWebAddress(String address) {
        String lower = address.toLowerCase();
        return (lower.startsWith("http://") || lower.startsWith("https://")) && !address.contains(" ");
    }

    private static void download(String address) {
        File folder = new File(getUpdateResPath()).getAbsoluteFile().getParentFile();
        if (folder == null)
            return;
        File target = new File(folder, PACKAGE_FILE);
        File part = new File(folder, PACKAGE_FILE + ".part");
        try {
            URL url = new URL(address);
            HttpURLConnection connection = (HttpURLConnection) url.openConnection();
            // Redirects are followed by hand, so that none leads to another scheme.
            connection.setInstanceFollowRedirects(false);
            for (int hops = 0; hops < 5 && connection.getResponseCode() / 100 == 3; ++hops) {
                String next = connection.getHeaderField("Location");
                if (next == null || !isWebAddress(new URL(url, next).toString()))
                    return;
                url = new URL(url, next);
                connection = (HttpURLConnection) url.openConnection();
                connection.setInstanceFollowRedirects(false);
            }
            if (connection.getResponseCode() / 100 != 2)
                return;
            long total = connection.getContentLengthLong();
            long received = 0;
            try (InputStream in = connection.getInputStream(); FileOutputStream out = new FileOutputStream(part)) {
                byte[] buffer = new byte[16384];
                for (int n; (n = in.read(buffer)) > 0;) {
                    out.write(buffer, 0, n);
                    received += n;
                    if (total > 0)
                        downloaded = Math.min(1.0, (double) received / total);
                }
            }
            part.setExecutable(false, false);
            part.setReadable(false, false);
            part.setReadable(true, true);
            if (part.renameTo(target))
                downloaded = 1;
        } catch (java.io.IOException ignored) {
            part.delete();
        }
    }
}
