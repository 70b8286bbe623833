package net.corvane.tovra;

import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.HashMap;
import java.util.Map;

import platform.testing.NativeSettings;
import platform.testing.TestControl;

/**
 * Desktop stand-in of the game activity. The native core calls its static methods through JNI.
 *
 * One instance is current at a time: the host creates it with a data folder and an optional
 * config file of "key=value" lines ('#' starts a comment). The activity makes the folder's
 * "asset-data" and "json" directories (unless the config names others) and answers from, in
 * this order: an answer scripted through TestControl under "TovraActivity.<method>", the
 * config file, a default. Every call is recorded in TestControl.
 *
 * The stand-in parent SDK services read their settings from the same config: "paymentAppId",
 * "paymentSigningKey", "paymentUuid", "moderationAppId", "moderationSigningKey",
 * "moderationUuid" and "storeCountry" (test defaults otherwise).
 *
 * Loading the class loads the core library named by the system property "tovra.core.library",
 * as an app's activity loads its native library, so the core's exported natives resolve.
 */
public class TovraActivity {
    public static final String CORE_LIBRARY_PROPERTY = "tovra.core.library";
    private static final String CLS = "TovraActivity";

    static {
        String lib = System.getProperty(CORE_LIBRARY_PROPERTY);
        if (lib != null && !lib.isEmpty()) {
            try {
                System.load(lib);
            } catch (UnsatisfiedLinkError e) {
                System.err.println("TovraActivity: cannot load " + lib + ": " + e.getMessage());
            }
        }
    }

    private static volatile TovraActivity current;

    private final String dataDirectory;
    private final Map<String, String> config = new HashMap<>();
    private final String assetDataDirectory;
    private final String jsonDirectory;

    /**
     * Prepares the data folder and becomes the current activity.
     * @param dataDirectory root of the app's private data (created when missing)
     * @param configPath a "key=value" file, or null/"" for the defaults only
     */
    public TovraActivity(String dataDirectory, String configPath) throws IOException {
        this.dataDirectory = stripSlash(dataDirectory);
        if (configPath != null && !configPath.isEmpty() && new File(configPath).isFile()) {
            readConfig(Paths.get(configPath));
        }
        assetDataDirectory = stripSlash(config.getOrDefault("assetDataDirectory",
                this.dataDirectory + "/asset-data"));
        jsonDirectory = stripSlash(config.getOrDefault("jsonDirectory", this.dataDirectory + "/json"));
        Files.createDirectories(Paths.get(assetDataDirectory));
        Files.createDirectories(Paths.get(jsonDirectory));
        current = this;
        // The publisher SDK's wrapper starts with the activity.
        net.corvane.KivoWrapper.start();
        DeviceStandIns.onCreate(this);
    }

    public static TovraActivity getCurrent() {
        return current;
    }

    public String getDataDirectory() {
        return dataDirectory;
    }

    /** A config value, or null. */
    public String configValue(String key) {
        return config.get(key);
    }

    private void readConfig(Path path) throws IOException {
        try (BufferedReader r = Files.newBufferedReader(path, StandardCharsets.UTF_8)) {
            String line;
            while ((line = r.readLine()) != null) {
                String t = line.trim();
                if (t.isEmpty() || t.startsWith("#")) continue;
                int eq = t.indexOf('=');
                if (eq <= 0) continue;
                config.put(t.substring(0, eq).trim(), t.substring(eq + 1).trim());
            }
        }
    }

    private static String stripSlash(String dir) {
        if (dir == null) return "";
        String d = dir;
        while (d.length() > 1 && d.endsWith("/")) d = d.substring(0, d.length() - 1);
        return d;
    }

    /** Scripted answer, then config, then the default. */
    private static String text(String method, String configKey, String fallback) {
        String key = CLS + "." + method;
        if (TestControl.hasAnswer(key)) return TestControl.answer(key);
        TovraActivity a = current;
        if (a != null) {
            String v = a.config.get(configKey);
            if (v != null) return v;
        }
        return fallback;
    }

    // ---- request header values ----

    public static String getAppVersionName() {
        TestControl.record(CLS, "getAppVersionName");
        return text("getAppVersionName", "appVersionName", "1.0.0");
    }

    public static String getAppVersionCode() {
        TestControl.record(CLS, "getAppVersionCode");
        return text("getAppVersionCode", "appVersionCode", "1");
    }

    public static String getOsVersion() {
        TestControl.record(CLS, "getOsVersion");
        return text("getOsVersion", "osVersion", "13");
    }

    public static String getUserAgent() {
        TestControl.record(CLS, "getUserAgent");
        return text("getUserAgent", "userAgent", "Dalvik/2.1.0 (Linux; U; Android 13; TovraDesktopHost)");
    }

    public static String getSignature() {
        TestControl.record(CLS, "getSignature");
        return text("getSignature", "signature", "");
    }

    // ---- storage ----

    public static String getTovraAssetDataDirectory() {
        TestControl.record(CLS, "getTovraAssetDataDirectory");
        TovraActivity a = current;
        return text("getTovraAssetDataDirectory", "assetDataDirectory",
                a != null ? a.assetDataDirectory : "");
    }

    public static String getTovraJsonDirectory() {
        TestControl.record(CLS, "getTovraJsonDirectory");
        TovraActivity a = current;
        return text("getTovraJsonDirectory", "jsonDirectory", a != null ? a.jsonDirectory : "");
    }

    /** Free bytes of the asset-data folder's file system; a scripted "no value" gives null. */
    public static Long getAvailableSize() {
        TestControl.record(CLS, "getAvailableSize");
        TovraActivity a = current;
        String v = text("getAvailableSize", "availableSize", null);
        if (v == null) {
            if (TestControl.hasAnswer(CLS + ".getAvailableSize")) return null;
            return a != null ? new File(a.assetDataDirectory).getUsableSpace() : 0L;
        }
        try {
            return Long.valueOf(v.trim());
        } catch (NumberFormatException e) {
            return null;
        }
    }

    // ---- settings store ----

    public static void resetUserDefault(String prefix) {
        TestControl.record(CLS, "resetUserDefault", prefix);
        NativeSettings.removeKeysWithPrefix(prefix == null ? "" : prefix);
    }

    public static String[] keysUserDefault(String prefix) {
        TestControl.record(CLS, "keysUserDefault", prefix);
        String[] keys = NativeSettings.keysWithPrefix(prefix == null ? "" : prefix);
        return keys != null ? keys : new String[0];
    }

    // ---- web view, pickers, notifications, outside apps, tracking ----
    // Recorded only: the stand-in shows nothing and opens nothing. The web view's state is
    // kept so tests can see what is shown.

    // Package access: the web view stand-in moves it when a test navigates the page.
    static volatile String webViewUrl;

    /** The URL of the web view on show, or null. */
    public static String shownWebViewUrl() {
        return webViewUrl;
    }

    public static void showWebView(String url, int x, int y, int width, int height) {
        TestControl.record(CLS, "showWebView", url, x, y, width, height);
        webViewUrl = url;
    }

    public static void showWebViewWithMargins(String url, int left, int top, int right, int bottom) {
        TestControl.record(CLS, "showWebViewWithMargins", url, left, top, right, bottom);
        webViewUrl = url;
    }

    public static void postWebViewWithMargins(String url, String body, int left, int top, int right, int bottom) {
        TestControl.record(CLS, "postWebViewWithMargins", url, body, left, top, right, bottom);
        webViewUrl = url;
    }

    public static void dismissWebView() {
        TestControl.record(CLS, "dismissWebView");
        webViewUrl = null;
    }

    public static void setWhiteDomains(String domainsJson) {
        TestControl.record(CLS, "setWhiteDomains", domainsJson);
    }

    public static void setBlackDomains(String domainsJson) {
        TestControl.record(CLS, "setBlackDomains", domainsJson);
    }

    /** The page the web view shows ("" when none), which the core asks before it passes a
     *  page's message on. */
    public static String getWebViewUrl() {
        String url = webViewUrl;
        return url == null ? "" : url;
    }

    public static void pickImageFromGalleryForAvatar() {
        DeviceStandIns.pick("pickImageFromGalleryForAvatar");
    }

    public static void pickImageFromGalleryForWallpaper() {
        DeviceStandIns.pick("pickImageFromGalleryForWallpaper");
    }

    public static void pickImageFromGalleryForPicture() {
        DeviceStandIns.pick("pickImageFromGalleryForPicture");
    }

    public static void showLocalNotification(String text, int delaySeconds, int id) {
        DeviceStandIns.showNotification(text, delaySeconds, id);
    }

    public static void cancelLocalNotification(int id) {
        DeviceStandIns.cancelNotification(id);
    }

    public static void openUrl(String url) {
        TestControl.record(CLS, "openUrl", url);
    }

    /**
     * Opens another app by its URL scheme. The address is the scheme followed by the parameter
     * percent-encoded (its UTF-8 bytes, all but letters, digits and "-._~"), so a parameter
     * cannot add a path, a query or a fragment of its own. Recorded with the address it opens.
     */
    public static void openUrlScheme(String scheme, String parameter) {
        String address = (scheme == null ? "" : scheme) + encodeParameter(parameter == null ? "" : parameter);
        TestControl.record(CLS, "openUrlScheme", scheme, parameter, address);
    }

    static String encodeParameter(String parameter) {
        StringBuilder out = new StringBuilder();
        for (byte b : parameter.getBytes(StandardCharsets.UTF_8)) {
            int c = b & 0xff;
            boolean unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                    || c == '-' || c == '.' || c == '_' || c == '~';
            if (unreserved) {
                out.append((char) c);
            } else {
                out.append('%').append(Character.toUpperCase(Character.forDigit(c >> 4, 16)))
                        .append(Character.toUpperCase(Character.forDigit(c & 15, 16)));
            }
        }
        return out.toString();
    }

    public static void copyToPasteboard(String text) {
        DeviceStandIns.copy(text);
    }

    public static void shareMedia(String path) {
        TestControl.record(CLS, "shareMedia", path);
    }

    public static void setUserId(String userId) {
        TestControl.record(CLS, "setUserId", userId);
    }

    public static void sendPayment(float amount, String currency, String productId) {
        TestControl.record(CLS, "sendPayment", amount, currency, productId);
    }

    public static void addTDEvent(String database, String table, String json) {
        TestControl.record(CLS, "addTDEvent", database, table, json);
    }

    /** Scripted, then the config's "hasKIVO", else false. */
    public static boolean hasKIVO() {
        TestControl.record(CLS, "hasKIVO");
        return Boolean.parseBoolean(text("hasKIVO", "hasKIVO", "false"));
    }

    // ---- exports of the core (Java_net_corvane_tovra_TovraActivity_*) ----
    static native void onPageStarted();
    static native void onPageFinished();
    static native void onError();
    static native void onWebViewDismiss();
    static native void onNativeBridge(String text);
    static native String getHockeyAppId();
    static native boolean getEnableBreakpad();
    static native boolean getEnableHockeyUpdate();
    static native String getTarNixPaymentAppId();
    static native String getTarNixPaymentAppSecret();
    static native String getTarNixDevelopDomain();
    static native String getTarNixModerationAppId();
    static native String getTarNixModerationAppSecret();
    static native boolean isDevelopBuild();
    static native String getLastUid();
    static native void setupLocalStorage(TovraActivity activity, PackageAssetManager assetManager);
    static native void setUpBreakpad(String dumpDirectory);
    static native void nativeCrash();
    static native String getApiEndPoint();
    static native String getApiKey();
}
