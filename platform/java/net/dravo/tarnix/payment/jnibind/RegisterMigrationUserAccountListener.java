package net.dravo.tarnix.payment.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class RegisterMigrationUserAccountListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess();
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess();

    private native void nativeOnFailure(int code, String message);
}
