package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class GetPurchaseAlertSettingListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((Boolean) v[0], ((Number) v[1]).doubleValue());
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(boolean purchaseAlert, double thresholdAmount);

    private native void nativeOnFailure(int code, String message);
}
