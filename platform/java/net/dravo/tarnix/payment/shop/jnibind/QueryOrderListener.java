package net.dravo.tarnix.payment.shop.jnibind;

import net.dravo.tarnix.payment.shop.OrderListener;

/** Hands the service's answer to the native side. */
public class QueryOrderListener implements OrderListener {
    @Override
    public void onSuccess(Object... v) {
        nativeOnSuccess((String) v[0], (String) v[1]);
    }

    @Override
    public void onSuccessNeedsCaution(Object... v) {
        nativeOnSuccessNeedsCaution((String) v[0], (String) v[1]);
    }

    @Override
    public void onFailure(int code, String message) {
        nativeOnFailure(code, message);
    }

    private native void nativeOnSuccess(String purchaseId, String productId);

    private native void nativeOnSuccessNeedsCaution(String purchaseId, String productId);

    private native void nativeOnFailure(int code, String message);
}
