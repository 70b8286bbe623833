package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.PaymentListener;

/** Hands the service's answer to the native side. */
public class QueryUnfinishedOrderListener implements PaymentListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((String) v[0], (String) v[1], (String) v[2], (String) v[3]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(String purchaseId, String productId, String receipt, String signature);

    private native void nativeOnFailure(int code, String message);
}
