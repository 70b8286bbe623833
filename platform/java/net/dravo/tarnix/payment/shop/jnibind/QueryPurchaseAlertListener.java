package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryPurchaseAlertListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess(((Number) v[0]).doubleValue(), ((Number) v[1]).doubleValue(), ((Number) v[2]).doubleValue(), (Boolean) v[3], (Boolean) v[4]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(double totalAmount, double thresholdAmount, double price, boolean purchaseAlert, boolean displayAlert);

    private native void nativeOnFailure(int code, String message);
}
