package net.dravo.tarnix.moderation;

/** Verdict of a keyword check. */
public interface FilteringResultListener {
    void onCompleted(int result);
}
