package net.dravo.tarnix.payment.shop;

/** Answer of an order query: a success, a success needing caution, or a failure. */
public interface OrderListener {
    void onSuccess(Object... values);

    void onSuccessNeedsCaution(Object... values);

    void onFailure(int code, String message);
}
