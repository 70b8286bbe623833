package net.dravo.tarnix.moderation.jnibind;

import net.dravo.tarnix.moderation.FilteringResultListener;

/** Hands the verdict of a keyword check to the native side. */
public class FilterListener implements FilteringResultListener {
    @Override
    public void onCompleted(int result) {
        nativeOnCompleted(result);
    }

    private native void nativeOnCompleted(int result);
}
