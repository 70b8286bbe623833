package net.dravo.tarnix.payment.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class VerifyMigrationCodeListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((String) v[0], (String) v[1], (String) v[2], ((Number) v[3]).longValue(), ((Number) v[4]).longValue(), ((Number) v[5]).longValue());
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(String token, String sourceUuid, String sourceXuid, long charge, long free, long total);

    private native void nativeOnFailure(int code, String message);
}
