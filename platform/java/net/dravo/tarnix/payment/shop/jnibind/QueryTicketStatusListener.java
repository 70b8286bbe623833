package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryTicketStatusListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((Object[]) v[0]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(Object[] tickets);

    private native void nativeOnFailure(int code, String message);
}
