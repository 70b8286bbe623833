package net.corvane;

import platform.testing.Answer;
import platform.testing.TestControl;

/**
 * Desktop stand-in of the publisher SDK's wrapper. Native code gets the instance through
 * getInstance() and calls the instance methods; every call is recorded in TestControl under
 * "KivoWrapper", and each request answers through the native methods below, after the call has
 * returned (TestControl.post), as scripted through platform.testing.Answer under
 * "KivoWrapper.<method>":
 *  - login: "ok:kind|loginJson" answers onKivoGameStart(kind, 0, loginJson); "fail:status:message"
 *    answers onKivoGameExit(kind 1, status, message); "fail:status:message" scripted under
 *    "KivoWrapper.login.pause" or ".restart" answers through those instead;
 *  - verifyKivoAuth: (0, "") or the failure's (code, message);
 *  - getMyProfile, getProfiles: (0, json) or (code, "");
 *  - getMyFriends, getMyGameFriends: (0, "", json) or (code, message, "");
 *  - getRankingScoreList, getStoreProductList, updateGameToken: their one text;
 *  - sendMessage: (0, text) or (code, message);
 *  - doInAppPurchase: "ok:status|code|message" answers (status, code, message), by default
 *    (0, 0, ""); "fail:code:message" answers (1, code, message);
 *  - leadKivoLogin: the device's (-1, "Not Implemented. Your device is Android") unless scripted;
 *    "ok" answers onKivoLeadLogin(0, ""), "fail:code:message" that failure.
 * The synchronous getters answer a scripted value, else a default ("~" is null).
 * start() is the wrapper's set-up: it calls setupKIVO and reads the settings native code gives.
 */
public final class KivoWrapper {
    private static final String CLS = "KivoWrapper";
    private static final KivoWrapper INSTANCE = new KivoWrapper();

    public static final String DEFAULT_LOGIN =
            "{\"accessToken\":\"access-1\",\"verifyToken\":\"verify-1\",\"loginType\":0,"
            + "\"profileModel\":\"{\\\"displayName\\\":\\\"Player One\\\",\\\"mid\\\":\\\"mid-1\\\","
            + "\\\"pictureUrl\\\":\\\"https://img.invalid/p1.png\\\"}\"}";
    /** The game friends of the sample player: one page of three. */
    public static final String DEFAULT_GAME_FRIENDS =
            "{\"start\":0,\"total\":3,\"count\":3,\"contacts\":["
            + "{\"mid\":\"mid-2\",\"displayName\":\"Player Two\",\"pictureUrl\":\"https://img.invalid/p2.png\"},"
            + "{\"mid\":\"mid-3\",\"displayName\":\"Player Three\",\"pictureUrl\":\"https://img.invalid/p3.png\"},"
            + "{\"mid\":\"mid-4\",\"displayName\":\"Player Four\",\"pictureUrl\":\"https://img.invalid/p4.png\"}]}";
    public static final String DEFAULT_PROFILE =
            "{\"displayName\":\"Player One\",\"mid\":\"mid-1\",\"pictureUrl\":\"https://img.invalid/p1.png\"}";

    private static volatile String appId = "";
    private static volatile String configKey = "";
    private static volatile int timeout;

    /** Public only so the tests' native-link check can make one; the game uses getInstance(). */
    public KivoWrapper() {}

    public static KivoWrapper getInstance() {
        TestControl.record(CLS, "getInstance");
        if (TestControl.hasAnswer(CLS + ".getInstance")) return null;
        return INSTANCE;
    }

    /** The wrapper's start: makes the native provider and reads its settings. */
    public static void start() {
        try {
            setupKIVO();
            appId = getKivoAppId();
            configKey = getKivoConfigKey();
            timeout = getKivoTimeout();
        } catch (UnsatisfiedLinkError e) {
            System.err.println("KivoWrapper: the core's natives are not loaded: " + e.getMessage());
        }
    }

    public static String appId() { return appId; }
    public static String configKey() { return configKey; }
    public static int timeout() { return timeout; }

    // ---- requests ----

    public void login() {
        TestControl.record(CLS, "login");
        Answer pause = Answer.of(CLS, "login.pause");
        Answer restart = Answer.of(CLS, "login.restart");
        if (pause.fails()) {
            pause.post(() -> {}, (c, m) -> onKivoGamePause(1, c, m));
            return;
        }
        if (restart.fails()) {
            restart.post(() -> {}, (c, m) -> onKivoGameRestart(1, c, m));
            return;
        }
        Answer a = Answer.of(CLS, "login");
        int kind = (int) a.number(0, 1);
        String json = a.text(1, DEFAULT_LOGIN);
        a.post(() -> onKivoGameStart(kind, 0, json), (c, m) -> onKivoGameExit(1, c, m));
    }

    public void reset() {
        TestControl.record(CLS, "reset");
    }

    public void verifyKivoAuth() {
        TestControl.record(CLS, "verifyKivoAuth");
        Answer.of(CLS, "verifyKivoAuth").post(() -> onKivoVerifyAuth(0, ""), (c, m) -> onKivoVerifyAuth(c, m));
    }

    public String getGameToken() {
        TestControl.record(CLS, "getGameToken");
        return text("getGameToken", "game-token-1");
    }

    public String getLanguageCode() {
        TestControl.record(CLS, "getLanguageCode");
        return text("getLanguageCode", "ja");
    }

    public String getCountryCode() {
        TestControl.record(CLS, "getCountryCode");
        return text("getCountryCode", "JP");
    }

    public void updateGameToken() {
        TestControl.record(CLS, "updateGameToken");
        Answer a = Answer.of(CLS, "updateGameToken");
        String token = a.text(0, "game-token-2");
        a.post(() -> onKivoUpdateGameToken(token));
    }

    public void getMyProfile() {
        TestControl.record(CLS, "getMyProfile");
        Answer a = Answer.of(CLS, "getMyProfile");
        String json = a.text(0, DEFAULT_PROFILE);
        a.post(() -> onKivoGetMyProfile(0, json), (c, m) -> onKivoGetMyProfile(c, null));
    }

    public void getProfiles(String ids) {
        TestControl.record(CLS, "getProfiles", ids);
        Answer a = Answer.of(CLS, "getProfiles");
        String json = a.text(0, "{\"profiles\":[]}");
        a.post(() -> onKivoGetProfiles(0, json), (c, m) -> onKivoGetProfiles(c, null));
    }

    public void getMyFriends(int a, int b) {
        TestControl.record(CLS, "getMyFriends", a, b);
        Answer ans = Answer.of(CLS, "getMyFriends");
        String json = ans.text(0, "{\"friends\":[]}");
        ans.post(() -> onKivoGetMyFriends(0, "", json), (c, m) -> onKivoGetMyFriends(c, m, ""));
    }

    public void getMyGameFriends(int a, int b) {
        TestControl.record(CLS, "getMyGameFriends", a, b);
        Answer ans = Answer.of(CLS, "getMyGameFriends");
        String json = ans.text(0, DEFAULT_GAME_FRIENDS);
        ans.post(() -> onKivoGetMyGameFriends(0, "", json), (c, m) -> onKivoGetMyGameFriends(c, m, ""));
    }

    public void getRankingScoreList(int a, int b, int c) {
        TestControl.record(CLS, "getRankingScoreList", a, b, c);
        Answer ans = Answer.of(CLS, "getRankingScoreList");
        String json = ans.text(0, "{\"ranking\":[]}");
        ans.post(() -> onKivoGetRankingScoreList(json));
    }

    public void sendMessage(String ids, String templateId, String p1, String p2, String p3, String p4) {
        TestControl.record(CLS, "sendMessage", ids, templateId, p1, p2, p3, p4);
        Answer a = Answer.of(CLS, "sendMessage");
        String textValue = a.text(0, "sent");
        a.post(() -> onKivoSendMessage(0, textValue), (c, m) -> onKivoSendMessage(c, m));
    }

    public void leadKivoLogin() {
        TestControl.record(CLS, "leadKivoLogin");
        if (!TestControl.hasAnswer(CLS + ".leadKivoLogin")) {
            TestControl.post(() -> onKivoLeadLogin(-1, "Not Implemented. Your device is Android"));
            return;
        }
        Answer.of(CLS, "leadKivoLogin").post(() -> onKivoLeadLogin(0, ""), (c, m) -> onKivoLeadLogin(c, m == null ? "" : m));
    }

    public void showBoard(String kind, String a, String b) {
        TestControl.record(CLS, "showBoard", kind, a, b);
    }

    public void showBoardWithTermId(String kind, String termId, String a) {
        TestControl.record(CLS, "showBoardWithTermId", kind, termId, a);
    }

    public void showNotice(boolean flag) {
        TestControl.record(CLS, "showNotice", flag);
        Answer.of(CLS, "showNotice").post(() -> onKivoNoticeResult(0, 0, "", ""));
    }

    public void getStoreProductList(String ids) {
        TestControl.record(CLS, "getStoreProductList", ids);
        Answer a = Answer.of(CLS, "getStoreProductList");
        String json = a.text(0, "[]");
        a.post(() -> onKivoStoreProductList(json));
    }

    public void doInAppPurchase(String json) {
        TestControl.record(CLS, "doInAppPurchase", json);
        Answer a = Answer.of(CLS, "doInAppPurchase");
        int status = (int) a.number(0, 0);
        int code = (int) a.number(1, 0);
        String message = a.text(2, "");
        a.post(() -> onKivoInAppBillingResult(status, code, message), (c, m) -> onKivoInAppBillingResult(1, c, m));
    }

    private static String text(String method, String fallback) {
        String key = CLS + "." + method;
        if (TestControl.hasAnswer(key)) {
            String v = TestControl.answer(key);
            return "~".equals(v) ? null : v;
        }
        return fallback;
    }

    // ---- the native side ----

    public static native void setupKIVO();
    public static native String getKivoAppId();
    public static native String getKivoConfigKey();
    public static native int getKivoTimeout();
    public static native void onKivoGameStart(int kind, int status, String data);
    public static native void onKivoGameExit(int kind, int status, String message);
    public static native void onKivoGamePause(int kind, int status, String message);
    public static native void onKivoGameRestart(int kind, int status, String message);
    public static native void onKivoGameResume(int kind, int status, String message);
    public static native void onKivoNoticeResult(int kind, int status, String a, String b);
    public static native void onKivoVerifyAuth(int code, String text);
    public static native void onKivoGetMyProfile(int code, String json);
    public static native void onKivoGetProfiles(int code, String json);
    public static native void onKivoGetMyFriends(int code, String message, String json);
    public static native void onKivoGetMyGameFriends(int code, String message, String json);
    public static native void onKivoGetRankingScoreList(String json);
    public static native void onKivoSendMessage(int code, String text);
    public static native void onKivoLeadLogin(int code, String message);
    public static native void onKivoInAppBillingResult(int status, int code, String text);
    public static native void onKivoStoreProductList(String json);
    public static native void onKivoUpdateGameToken(String token);
}
