package net.dravo.tarnix.payment.depositbook;

import net.dravo.tarnix.payment.PaymentListener;
import platform.testing.Answer;
import platform.testing.StandIn;
import platform.testing.TestControl;

/**
 * Desktop stand-in of the deposit book. Calls are recorded under "DepositBook" (the listener
 * class name last) and answered through Answer scripts under "DepositBook.<method>":
 *  - queryBalance: "ok:charge|free|total" (longs; default 100|20|120);
 *  - queryBalanceList: "ok:elements|total|hasMore" (default "nn"|120|false);
 *  - queryHistory: "ok:elements|hasMore" (default "nn"|false).
 * `elements` has one character per array element ('n' normal, '0' null, 'x' of a class
 * lacking a getter; "[]" is the empty array, "~" a null array). Offset and limit are answered as requested.
 * Scripting "DepositBook.getInstance" to "~" makes the service missing.
 */
public final class DepositBook {
    private static final String CLS = "DepositBook";
    private static final DepositBook INSTANCE = new DepositBook();

    private DepositBook() {}

    public static DepositBook getInstance() {
        return StandIn.scriptedNull(CLS, "getInstance") ? null : INSTANCE;
    }

    private void balance(PaymentListener listener) {
        Answer a = Answer.of(CLS, "queryBalance");
        Object[] v = {a.number(0, 100), a.number(1, 20), a.number(2, 120)};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void queryBalance(PaymentListener listener) {
        TestControl.record(CLS, "queryBalance", StandIn.listenerName(listener));
        balance(listener);
    }

    public void queryBalance(int selector, PaymentListener listener) {
        TestControl.record(CLS, "queryBalance", selector, StandIn.listenerName(listener));
        balance(listener);
    }

    private void balanceList(int offset, int limit, PaymentListener listener) {
        Answer a = Answer.of(CLS, "queryBalanceList");
        Object[] items = StandIn.array(a.text(0, "nn"),
                i -> new FixedTermBalance(10L * (i + 1), i + 1, 10L * (i + 1) + i + 1, "charge-expiry-" + i, "free-expiry-" + i),
                i -> new Object());
        Object[] v = {a.number(1, 120), items, a.flag(2, false), offset, limit};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void queryBalanceList(int offset, int limit, PaymentListener listener) {
        TestControl.record(CLS, "queryBalanceList", offset, limit, StandIn.listenerName(listener));
        balanceList(offset, limit, listener);
    }

    public void queryBalanceList(int offset, int limit, int selector, PaymentListener listener) {
        TestControl.record(CLS, "queryBalanceList", offset, limit, selector, StandIn.listenerName(listener));
        balanceList(offset, limit, listener);
    }

    public void queryHistory(int offset, int limit, PaymentListener listener) {
        TestControl.record(CLS, "queryHistory", offset, limit, StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryHistory");
        Object[] items = StandIn.array(a.text(0, "nn"),
                i -> new Transaction(i + 1, "2026-12-0" + (i + 1), "reason-" + i, 5L + i, 7L + i, 1.5 * (i + 1),
                                     "charge-expiry-" + i, "free-expiry-" + i, "$" + (i + 1)),
                i -> new TransactionWithoutPrice(i + 1, "2026-12-0" + (i + 1), "reason-" + i, 5L + i, 7L + i, 1.5,
                                                 "charge-expiry-" + i, "free-expiry-" + i));
        Object[] v = {items, a.flag(1, false), offset, limit};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }
}
