package net.dravo.tarnix.payment.shop;

/** An order handed to the shop for submission. */
public class Order {
    private final String purchaseId;
    private final String productId;
    private final boolean flag;

    public Order(String purchaseId, String productId, boolean flag) {
        this.purchaseId = purchaseId;
        this.productId = productId;
        this.flag = flag;
    }

    public String getPurchaseId() {
        return purchaseId;
    }

    public String getProductId() {
        return productId;
    }

    public boolean getFlag() {
        return flag;
    }
}
