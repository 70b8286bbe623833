package net.dravo.tarnix.moderation;

/** Answer of a moderation request: the values of a success, or a code and message. */
public interface KeywordFilterListener {
    void onSuccess(Object... values);

    void onFailure(int code, String message);
}
