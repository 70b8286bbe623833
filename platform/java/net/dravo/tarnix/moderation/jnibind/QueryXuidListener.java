package net.dravo.tarnix.moderation.jnibind;

import net.dravo.tarnix.moderation.KeywordFilterListener;

/** Hands the moderation service's answer (xuid, xappid) to the native side. */
public class QueryXuidListener implements KeywordFilterListener {
    @Override
    public void onSuccess(Object... values) {
        nativeOnSuccess((String) values[0], (String) values[1]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(String xuid, String xappid);

    private native void nativeOnFailure(int code, String message);
}
