package net.corvane.tovra;

/**
 * The activity's web view as tests drive it: the page can navigate elsewhere (a link, a
 * redirect), and the page events call the core's exports on the calling thread.
 */
public final class WebViewStandIn {
    private WebViewStandIn() {}

    /** The page navigates to another address. */
    public static void navigate(String pageUrl) {
        TovraActivity.webViewUrl = pageUrl;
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
