package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryProductListListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess(((Number) v[0]).intValue(), (Object[]) v[1]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(int welcome, Object[] products);

    private native void nativeOnFailure(int code, String message);
}
