package net.dravo.tarnix.payment.depositbook;

/** One fixed-term balance of the deposit book. */
public class FixedTermBalance {
    private final long charge;
    private final long free;
    private final long totalAmount;
    private final String chargeExpirationDate;
    private final String freeExpirationDate;

    public FixedTermBalance(long charge, long free, long totalAmount, String chargeExpirationDate, String freeExpirationDate) {
        this.charge = charge;
        this.free = free;
        this.totalAmount = totalAmount;
        this.chargeExpirationDate = chargeExpirationDate;
        this.freeExpirationDate = freeExpirationDate;
    }

    public long getCharge() {
        return charge;
    }

    public long getFree() {
        return free;
    }

    public long getTotalAmount() {
        return totalAmount;
    }

    public String getChargeExpirationDate() {
        return chargeExpirationDate;
    }

    public String getFreeExpirationDate() {
        return freeExpirationDate;
    }
}
