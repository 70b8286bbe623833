package net.dravo.tarnix.payment.depositbook.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryBalanceListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess(((Number) v[0]).longValue(), ((Number) v[1]).longValue(), ((Number) v[2]).longValue());
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(long charge, long free, long total);

    private native void nativeOnFailure(int code, String message);
}
