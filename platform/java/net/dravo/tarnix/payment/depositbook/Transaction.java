package net.dravo.tarnix.payment.depositbook;

/** One gem transaction of the deposit book. */
public class Transaction extends TransactionWithoutPrice {
    private final String formattedPrice;

    public Transaction(int type, String date, String reason, long charge, long free, double price, String chargeExpirationDate,
                       String freeExpirationDate, String formattedPrice) {
        super(type, date, reason, charge, free, price, chargeExpirationDate, freeExpirationDate);
        this.formattedPrice = formattedPrice;
    }

    public String getFormattedPrice() {
        return formattedPrice;
    }
}
