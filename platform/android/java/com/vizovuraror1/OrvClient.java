// The app's client class: the now-pay order, the account switch, a message dialog and the exit. The order text is
// every key and value set so far, in the order they came, as a form body; a plain JVM has no payment screen, so a
// signed order and the dialogs are recorded for whoever runs the app.
package com.vizovuraror1;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

public final class OrvClient {
    private static final Map<String, String> order = new LinkedHashMap<>();
    private static final List<String> events = new ArrayList<>();

    private OrvClient() {}

    public static synchronized void setPreSign(String key, String value) {
        order.put(key, value);
    }

    public static synchronized String getPreMsg() {
        StringBuilder text = new StringBuilder();
        for (Map.Entry<String, String> field : order.entrySet()) {
            if (text.length() > 0)
                text.append('&');
            text.append(field.getKey()).append('=').append(URLEncoder.encode(field.getValue(), StandardCharsets.UTF_8));
        }
        return text.toString();
    }

    public static synchronized void postNowSdk(String signedText) {
        events.add("postNowSdk:" + signedText);
    }

    public static synchronized void switchAccount() {
        events.add("switchAccount");
        org.orv.client.wrapper.nativeswitchAccount();
    }

    public static synchronized void showDialogX(String second, String first) {
        events.add("showDialogX:" + second + "|" + first);
    }

    public static synchronized void Exit() {
        events.add("Exit");
    }

    public static synchronized List<String> events() {
        return new ArrayList<>(events);
    }
}
