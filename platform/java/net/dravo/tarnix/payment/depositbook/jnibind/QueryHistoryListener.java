package net.dravo.tarnix.payment.depositbook.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryHistoryListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((Object[]) v[0], (Boolean) v[1], ((Number) v[2]).intValue(), ((Number) v[3]).intValue());
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(Object[] transactions, boolean hasMore, int offset, int limit);

    private native void nativeOnFailure(int code, String message);
}
