package net.corvane.tovra;

import platform.testing.TestControl;

/**
 * The activity's in-app web view, as far as the native side can see it: show, post and dismiss
 * and the domain lists are recorded (class "WebView"); the page showing is the one opened last
 * until a test navigates elsewhere. Tests raise the page events with event(kind[, text]), which
 * calls the core's exports on the calling thread.
 */
public final class WebViewStandIn {
    private static final String CLS = "WebView";
    private static String url = "";

    private WebViewStandIn() {}

    static synchronized void open(String method, String pageUrl, String body, int a, int b, int c, int d) {
        if (body == null) TestControl.record(CLS, method, pageUrl, a, b, c, d);
        else TestControl.record(CLS, method, pageUrl, body, a, b, c, d);
        url = pageUrl == null ? "" : pageUrl;
    }

    static synchronized void dismiss() {
        TestControl.record(CLS, "dismissWebView");
        url = "";
    }

    static void domains(String method, String json) {
        TestControl.record(CLS, method, json);
    }

    static synchronized String currentUrl() {
        return url;
    }

    /** The page navigates to another address (a link, a redirect). */
    public static synchronized void navigate(String pageUrl) {
        url = pageUrl == null ? "" : pageUrl;
    }

    /** Kinds: "started", "finished", "error", "dismiss", "bridge" (with the text). */
    public static void event(String kind, String text) {
        switch (kind) {
            case "started": TovraActivity.onPageStarted(); break;
            case "finished": TovraActivity.onPageFinished(); break;
            case "error": TovraActivity.onError(); break;
            case "dismiss": TovraActivity.onWebViewDismiss(); break;
            case "bridge": TovraActivity.onNativeBridge(text); break;
            default: throw new IllegalArgumentException("unknown web view event " + kind);
        }
    }
}
