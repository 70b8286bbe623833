package net.dravo.tarnix.payment.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class VerifyAgeListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess(((Number) v[0]).intValue(), (String) v[1], ((Number) v[2]).doubleValue());
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(int group, String date, double limit);

    private native void nativeOnFailure(int code, String message);
}
