package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryCountryListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((String) v[0]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(String country);

    private native void nativeOnFailure(int code, String message);
}
