package net.dravo.tarnix.payment;

/** The description of a payment error code. */
public class PaymentError {
    private final String message;
    private final int level;
    private final int location;

    public PaymentError(String message, int level, int location) {
        this.message = message;
        this.level = level;
        this.location = location;
    }

    public String getErrorMessage() {
        return message;
    }

    public int getErrorLevel() {
        return level;
    }

    public int getErrorLocation() {
        return location;
    }
}
