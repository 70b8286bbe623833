package net.dravo.tarnix.payment.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryXuidListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((String) v[0], (String) v[1]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(String xuid, String xappid);

    private native void nativeOnFailure(int code, String message);
}
