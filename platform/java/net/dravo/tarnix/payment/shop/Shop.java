package net.dravo.tarnix.payment.shop;

import net.dravo.tarnix.payment.PaymentListener;
import org.json.JSONObject;
import platform.testing.Answer;
import platform.testing.StandIn;
import platform.testing.TestControl;

/**
 * Desktop stand-in of the shop. Calls are recorded under "Shop" (the listener class name
 * last; products as their id, orders as their two identifiers and flag) and answered through
 * Answer scripts under "Shop.<method>":
 *  - queryProductList: "ok:elements|welcome|charge" (default "nn"|1; element i is "gem_<i+1>"
 *    with a charge of 100 * (i + 1) unless scripted; 's' in elements is a product whose JSON
 *    form is null);
 *  - queryOrder: "ok:plain|purchaseId|productId", or "ok:caution|..." for the caution answer
 *    (default purchase "purchase-1" and the product's id);
 *  - queryUnfinishedOrder: "ok:purchaseId|productId|receipt|signature";
 *  - confirmPurchaseTransaction: "ok:flag" (default true); queryCountry: "ok:country" ("JP");
 *  - queryPurchaseAlert: "ok:total|threshold|price|alert|display" (default 1000, the stored
 *    threshold, the product's price, false, false);
 *  - getPurchaseAlertSetting answers what updatePurchaseAlertSetting stored (false, 5000);
 *  - queryTicketStatus: "ok:elements" (default "n").
 * `elements` as for the deposit book ('n', '0', 'x', "[]" empty, "~" a null array). Scripting
 * "Shop.getInstance" to "~" makes the service missing.
 */
public final class Shop {
    private static final String CLS = "Shop";
    private static final Shop INSTANCE = new Shop();

    private volatile boolean alertEnabled;
    private volatile double alertThreshold = 5000.0;

    private Shop() {
        TestControl.onReset(() -> {
            alertEnabled = false;
            alertThreshold = 5000.0;
        });
    }

    public static Shop getInstance() {
        return StandIn.scriptedNull(CLS, "getInstance") ? null : INSTANCE;
    }

    private static JSONObject productJson(int i, long charge) {
        int n = i + 1;
        return new JSONObject().put("id", "gem_" + n).put("name", "Gem pack " + n).put("price", 1.5 * n)
                .put("description", "pack " + n).put("thumbnail_url", "https://example.test/p" + n + ".png")
                .put("charge", charge).put("free", 10L * n).put("bonus", (long) n).put("total_amount", charge + 10L * n)
                .put("campaign_type", 1).put("campaign_mode", 2).put("default_id", "default_" + n).put("default_price", 2.5 * n)
                .put("increase_gem", 3L * n).put("priority", n).put("consumable", 1)
                .put("start_datetime", "2026-12-01 00:00:00").put("end_datetime", "2026-12-31 23:59:59")
                .put("formatted_price", "$" + (1.5 * n)).put("country_code", "JP").put("currency_code", "JPY")
                .put("limited_datetime", "2027-01-01 00:00:00").put("limited_count", 3).put("product_type", 4)
                .put("ticket_valid_days", 30).put("ticket_issuing_gem", 50).put("amenity_label", "label " + n);
    }

    public void queryProductList(PaymentListener listener) {
        TestControl.record(CLS, "queryProductList", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryProductList");
        String spec = a.text(0, "nn");
        long charge = a.number(2, -1);
        Object[] items = StandIn.array(spec, i -> {
            JSONObject json = productJson(i, charge >= 0 ? charge : 100L * (i + 1));
            return spec.charAt(i) == 's' ? Product.withoutJson(json) : new Product(json);
        }, i -> new Object());
        Object[] v = {(int) a.number(1, 1), items};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void queryOrder(Product product, OrderListener listener) {
        TestControl.record(CLS, "queryOrder", product.getId(), StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryOrder");
        boolean caution = "caution".equals(a.text(0, "plain"));
        Object[] v = {a.text(1, "purchase-1"), a.text(2, product.getId())};
        a.post(() -> {
            if (caution) listener.onSuccessNeedsCaution(v);
            else listener.onSuccess(v);
        }, listener::onFailure);
    }

    public void queryUnfinishedOrder(PaymentListener listener) {
        TestControl.record(CLS, "queryUnfinishedOrder", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryUnfinishedOrder");
        Object[] v = {a.text(0, "purchase-0"), a.text(1, "gem_1"), a.text(2, "receipt-0"), a.text(3, "signature-0")};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void submit(Order order, PaymentListener listener) {
        TestControl.record(CLS, "submit", order.getPurchaseId(), order.getProductId(), order.getFlag(),
                           StandIn.listenerName(listener));
        Answer.of(CLS, "submit").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public void restorePurchaseTransaction(PaymentListener listener) {
        TestControl.record(CLS, "restorePurchaseTransaction", StandIn.listenerName(listener));
        Answer.of(CLS, "restorePurchaseTransaction").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public void confirmPurchaseTransaction(PaymentListener listener) {
        TestControl.record(CLS, "confirmPurchaseTransaction", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "confirmPurchaseTransaction");
        boolean confirmed = a.flag(0, true);
        a.post(() -> listener.onSuccess(confirmed), listener::onFailure);
    }

    public void queryCountry(PaymentListener listener) {
        TestControl.record(CLS, "queryCountry", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryCountry");
        String country = a.text(0, StandIn.setting("storeCountry", "JP"));
        a.post(() -> listener.onSuccess(country), listener::onFailure);
    }

    public void queryPurchaseAlert(Product product, PaymentListener listener, String charset) {
        TestControl.record(CLS, "queryPurchaseAlert", product.getId(), StandIn.listenerName(listener), charset);
        Answer a = Answer.of(CLS, "queryPurchaseAlert");
        Object[] v = {a.decimal(0, 1000.0), a.decimal(1, alertThreshold), a.decimal(2, product.getPrice()),
                      a.flag(3, false), a.flag(4, false)};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void getPurchaseAlertSetting(PaymentListener listener) {
        TestControl.record(CLS, "getPurchaseAlertSetting", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "getPurchaseAlertSetting");
        Object[] v = {a.flag(0, alertEnabled), a.decimal(1, alertThreshold)};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void updatePurchaseAlertSetting(boolean enabled, double threshold, PaymentListener listener, String charset) {
        TestControl.record(CLS, "updatePurchaseAlertSetting", enabled, threshold, StandIn.listenerName(listener), charset);
        Answer.of(CLS, "updatePurchaseAlertSetting").post(() -> {
            alertEnabled = enabled;
            alertThreshold = threshold;
            listener.onSuccess();
        }, listener::onFailure);
    }

    public void queryTicketStatus(PaymentListener listener) {
        TestControl.record(CLS, "queryTicketStatus", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryTicketStatus");
        Object[] items = StandIn.array(a.text(0, "n"),
                i -> new Ticket(new JSONObject().put("amenity_label", "ticket " + (i + 1))
                        .put("ticket_start_datetime", "2026-12-01 00:00:00").put("ticket_end_datetime", "2026-12-31 00:00:00")
                        .put("allow_next_purchase", 1).put("valid_days", 30)),
                i -> new Object());
        Object[] v = {items};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }
}
