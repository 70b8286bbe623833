package net.dravo.tarnix.moderation.jnibind;

import net.dravo.tarnix.moderation.KeywordFilterListener;

/** Hands the moderation service's answer to the native side. */
public class AuthorizeListener implements KeywordFilterListener {
    @Override
    public void onSuccess(Object... values) {
        nativeOnSuccess();
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess();

    private native void nativeOnFailure(int code, String message);
}
