package net.dravo.tarnix.payment.depositbook;

/** A transaction record of an older form, without the formatted price. */
public class TransactionWithoutPrice {
    private final int type;
    private final String date;
    private final String reason;
    private final long charge;
    private final long free;
    private final double price;
    private final String chargeExpirationDate;
    private final String freeExpirationDate;

    public TransactionWithoutPrice(int type, String date, String reason, long charge, long free, double price,
                                   String chargeExpirationDate, String freeExpirationDate) {
        this.type = type;
        this.date = date;
        this.reason = reason;
        this.charge = charge;
        this.free = free;
        this.price = price;
        this.chargeExpirationDate = chargeExpirationDate;
        this.freeExpirationDate = freeExpirationDate;
    }

    public int getType() {
        return type;
    }

    public String getDate() {
        return date;
    }

    public String getReason() {
        return reason;
    }

    public long getCharge() {
        return charge;
    }

    public long getFree() {
        return free;
    }

    public double getPrice() {
        return price;
    }

    public String getChargeExpirationDate() {
        return chargeExpirationDate;
    }

    public String getFreeExpirationDate() {
        return freeExpirationDate;
    }
}
