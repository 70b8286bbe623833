package net.dravo.tarnix.payment.depositbook.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryBalanceListListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess(((Number) v[0]).longValue(), (Object[]) v[1], (Boolean) v[2], ((Number) v[3]).intValue(), ((Number) v[4]).intValue());
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(long totalBalance, Object[] balances, boolean hasMore, int offset, int limit);

    private native void nativeOnFailure(int code, String message);
}
