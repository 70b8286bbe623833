package net.dravo.tarnix.moderation;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;

import platform.testing.Answer;
import platform.testing.Signing;
import platform.testing.StandIn;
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

    private KeywordFilter() {
        TestControl.onReset(() -> {
            authorized = false;
            cacheEnabled = true;
        });
    }

    public static KeywordFilter getInstance() {
        if (StandIn.scriptedNull(CLS, "getInstance")) return null;
        return INSTANCE;
    }

    public void authorize(String json, KeywordFilterListener listener) {
        TestControl.record(CLS, "authorize", json, StandIn.listenerName(listener));
        Answer.of(CLS, "authorize").post(() -> {
            authorized = true;
            listener.onSuccess();
        }, listener::onFailure);
    }

    public void queryXuid(int type, KeywordFilterListener listener) {
        TestControl.record(CLS, "queryXuid", type, StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryXuid");
        String xuid = a.text(0, "xuid-" + getUuidValue());
        String xappid = a.text(1, StandIn.setting("moderationAppId", "moderation-app"));
        a.post(() -> listener.onSuccess(xuid, xappid), listener::onFailure);
    }

    public void registerXuid(String xuid, String xappid, KeywordFilterListener listener) {
        TestControl.record(CLS, "registerXuid", xuid, xappid, StandIn.listenerName(listener));
        Answer.of(CLS, "registerXuid").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public String sign(String text) {
        TestControl.record(CLS, "sign", text);
        return StandIn.scripted(CLS, "sign", Signing.hmacHex(StandIn.setting("moderationSigningKey", DEFAULT_SIGNING_KEY), text));
    }

    public boolean isAuthorized() {
        TestControl.record(CLS, "isAuthorized");
        return StandIn.scriptedFlag(CLS, "isAuthorized", authorized);
    }

    public String getUuid() {
        TestControl.record(CLS, "getUuid");
        return StandIn.scripted(CLS, "getUuid", getUuidValue());
    }

    private static String getUuidValue() {
        return StandIn.setting("moderationUuid", "00000000-0000-4000-8000-000000000001");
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
        TestControl.record(CLS, "queryKeywordList", StandIn.listenerName(listener));
        Answer.of(CLS, "queryKeywordList").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public void filter(String text, FilteringResultListener listener) {
        TestControl.record(CLS, "filter", text, StandIn.listenerName(listener));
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
}
