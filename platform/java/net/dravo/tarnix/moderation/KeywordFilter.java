package net.dravo.tarnix.moderation;

import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;

import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;

import net.corvane.tovra.TovraActivity;
import platform.testing.Answer;
import platform.testing.TestControl;

/**
 * Desktop stand-in of the moderation service. Every call is recorded in TestControl under
 * "KeywordFilter" (a request's listener class name is its last argument); requests answer
 * through platform.testing.Answer scripts under "KeywordFilter.<method>", after the call has
 * returned. Without a script:
 *  - authorize succeeds and marks the installation authorised; resetAuthorization clears it;
 *  - queryXuid answers ("xuid-" + uuid, the moderation app id);
 *  - sign answers the lowercase hex HMAC-SHA256 of the text under the activity's
 *    "moderationSigningKey" setting (a test default otherwise);
 *  - filter answers 2 when the text holds none of the keywords, else 1.
 * Scripting "KeywordFilter.getInstance" to "~" makes the service missing; the synchronous
 * calls take a scripted value as their result ("~" is null).
 */
public final class KeywordFilter {
    private static final String CLS = "KeywordFilter";
    private static final String DEFAULT_SIGNING_KEY = "stand-in-signing-key";
    private static final KeywordFilter INSTANCE = new KeywordFilter();

    private volatile boolean authorized;
    private volatile boolean cacheEnabled = true;
    private final List<String> keywords = new ArrayList<>(Arrays.asList("badword", "cheat"));

    private KeywordFilter() {}

    public static KeywordFilter getInstance() {
        if ("~".equals(TestControl.answer(CLS + ".getInstance"))) return null;
        return INSTANCE;
    }

    private static String setting(String key, String fallback) {
        TovraActivity a = TovraActivity.getCurrent();
        String v = a != null ? a.configValue(key) : null;
        return v != null ? v : fallback;
    }

    private static String listenerName(Object listener) {
        return listener == null ? null : listener.getClass().getName();
    }

    /** A scripted synchronous result: the script's text ("~" is null), else `fallback`. */
    private static String scripted(String method, String fallback) {
        String key = CLS + "." + method;
        if (!TestControl.hasAnswer(key)) return fallback;
        String v = TestControl.answer(key);
        return v == null || "~".equals(v) ? null : v;
    }

    public void authorize(String json, KeywordFilterListener listener) {
        TestControl.record(CLS, "authorize", json, listenerName(listener));
        Answer.of(CLS, "authorize").post(() -> {
            authorized = true;
            listener.onSuccess();
        }, listener::onFailure);
    }

    public void queryXuid(int type, KeywordFilterListener listener) {
        TestControl.record(CLS, "queryXuid", type, listenerName(listener));
        Answer a = Answer.of(CLS, "queryXuid");
        String xuid = a.text(0, "xuid-" + getUuidValue());
        String xappid = a.text(1, setting("moderationAppId", "moderation-app"));
        a.post(() -> listener.onSuccess(xuid, xappid), listener::onFailure);
    }

    public void registerXuid(String xuid, String xappid, KeywordFilterListener listener) {
        TestControl.record(CLS, "registerXuid", xuid, xappid, listenerName(listener));
        Answer.of(CLS, "registerXuid").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public String sign(String text) {
        TestControl.record(CLS, "sign", text);
        String key = CLS + ".sign";
        if (TestControl.hasAnswer(key)) return scripted("sign", null);
        return hmacHex(setting("moderationSigningKey", DEFAULT_SIGNING_KEY), text == null ? "" : text);
    }

    public boolean isAuthorized() {
        TestControl.record(CLS, "isAuthorized");
        String v = scripted("isAuthorized", null);
        return v != null ? Boolean.parseBoolean(v) : authorized;
    }

    public String getUuid() {
        TestControl.record(CLS, "getUuid");
        return scripted("getUuid", getUuidValue());
    }

    private static String getUuidValue() {
        return setting("moderationUuid", "00000000-0000-4000-8000-000000000001");
    }

    public void resetAuthorization() {
        TestControl.record(CLS, "resetAuthorization");
        authorized = false;
    }

    public void setCacheEnabled(boolean enabled) {
        TestControl.record(CLS, "setCacheEnabled", enabled);
        cacheEnabled = enabled;
    }

    public boolean isCacheEnabled() {
        return cacheEnabled;
    }

    public void queryKeywordList(KeywordFilterListener listener) {
        TestControl.record(CLS, "queryKeywordList", listenerName(listener));
        Answer.of(CLS, "queryKeywordList").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public void filter(String text, FilteringResultListener listener) {
        TestControl.record(CLS, "filter", text, listenerName(listener));
        Answer a = Answer.of(CLS, "filter");
        int verdict = (int) a.number(0, verdictOf(text));
        a.post(() -> listener.onCompleted(verdict));
    }

    private int verdictOf(String text) {
        String t = text == null ? "" : text.toLowerCase(Locale.ROOT);
        synchronized (keywords) {
            for (String k : keywords) {
                if (t.contains(k)) return 1;
            }
        }
        return 2;
    }

    static String hmacHex(String key, String text) {
        try {
            Mac mac = Mac.getInstance("HmacSHA256");
            mac.init(new SecretKeySpec(key.getBytes(StandardCharsets.UTF_8), "HmacSHA256"));
            byte[] d = mac.doFinal(text.getBytes(StandardCharsets.UTF_8));
            StringBuilder sb = new StringBuilder(d.length * 2);
            for (byte b : d) sb.append(String.format("%02x", b & 0xff));
            return sb.toString();
        } catch (GeneralSecurityException e) {
            throw new IllegalStateException(e);
        }
    }
}
