package net.dravo.tarnix.payment;

/** Answer of a payment-side request: the values of a success, or a code and message. */
public interface PaymentListener {
    void onSuccess(Object... values);

    void onFailure(int code, String message);
}
