package net.dravo.tarnix.payment;

import net.dravo.tarnix.payment.migration.MigrationVerifyResult;
import platform.testing.Answer;
import platform.testing.Signing;
import platform.testing.StandIn;
import platform.testing.TestControl;

/**
 * Desktop stand-in of the payment service. Every call is recorded in TestControl under
 * "Payment" (a request's listener class name is its last argument); requests answer through
 * platform.testing.Answer scripts under "Payment.<method>" after the call has returned, and
 * synchronous calls take a scripted text ("~" is null). Scripting "Payment.getInstance" to
 * "~" makes the service missing. Without a script:
 *  - authorize succeeds and marks the device authorised; resetAuthorization clears it;
 *  - queryXuid answers ("xuid-" + uuid, the payment app id);
 *  - sign answers the lowercase hex HMAC-SHA256 under the "paymentSigningKey" setting;
 *  - verifyAge answers what registerAge stored: group 2 when registered as under 20, else 3,
 *    group 0 before any registration; the date as registered; limit 5000 for group 2, else 0;
 *  - the migration checks answer ("token-" + code, "source-uuid", "source-xuid", 100, 20, 120);
 *  - getError describes every code as ("error " + code, level 1, location 2).
 */
public final class Payment {
    private static final String CLS = "Payment";
    private static final String DEFAULT_SIGNING_KEY = "stand-in-payment-key";
    private static final Payment INSTANCE = new Payment();

    private volatile boolean authorized;
    private volatile boolean ageRegistered;
    private volatile boolean under20;
    private volatile String ageDate = "";

    private Payment() {
        TestControl.onReset(this::resetState);
    }

    private void resetState() {
        authorized = false;
        ageRegistered = false;
        under20 = false;
        ageDate = "";
    }

    public static Payment getInstance() {
        return StandIn.scriptedNull(CLS, "getInstance") ? null : INSTANCE;
    }

    private static String uuidValue() {
        return StandIn.setting("paymentUuid", "00000000-0000-4000-8000-000000000002");
    }

    public String getAppId() {
        TestControl.record(CLS, "getAppId");
        return StandIn.scripted(CLS, "getAppId", StandIn.setting("paymentAppId", "payment-app"));
    }

    public void authorize(String text, PaymentListener listener) {
        TestControl.record(CLS, "authorize", text, StandIn.listenerName(listener));
        Answer.of(CLS, "authorize").post(() -> {
            authorized = true;
            listener.onSuccess();
        }, listener::onFailure);
    }

    public void queryXuid(int type, PaymentListener listener) {
        TestControl.record(CLS, "queryXuid", type, StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "queryXuid");
        String xuid = a.text(0, "xuid-" + uuidValue());
        String xappid = a.text(1, StandIn.setting("paymentAppId", "payment-app"));
        a.post(() -> listener.onSuccess(xuid, xappid), listener::onFailure);
    }

    public void registerXuid(String xuid, String xappid, PaymentListener listener) {
        TestControl.record(CLS, "registerXuid", xuid, xappid, StandIn.listenerName(listener));
        Answer.of(CLS, "registerXuid").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public boolean isAuthorized() {
        TestControl.record(CLS, "isAuthorized");
        return StandIn.scriptedFlag(CLS, "isAuthorized", authorized);
    }

    public String getUuid() {
        TestControl.record(CLS, "getUuid");
        return StandIn.scripted(CLS, "getUuid", uuidValue());
    }

    public void resetAuthorization() {
        TestControl.record(CLS, "resetAuthorization");
        authorized = false;
    }

    public String sign(String text) {
        TestControl.record(CLS, "sign", text);
        return StandIn.scripted(CLS, "sign", Signing.hmacHex(StandIn.setting("paymentSigningKey", DEFAULT_SIGNING_KEY), text));
    }

    public void verifyAge(PaymentListener listener) {
        TestControl.record(CLS, "verifyAge", StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "verifyAge");
        int defaultGroup = ageRegistered ? (under20 ? 2 : 3) : 0;
        int group = (int) a.number(0, defaultGroup);
        String date = a.text(1, ageDate);
        double limit = a.decimal(2, defaultGroup == 2 ? 5000.0 : 0.0);
        a.post(() -> listener.onSuccess(group, date, limit), listener::onFailure);
    }

    public void registerAge(boolean isUnder20, String date, PaymentListener listener) {
        TestControl.record(CLS, "registerAge", isUnder20, date, StandIn.listenerName(listener));
        Answer.of(CLS, "registerAge").post(() -> {
            ageRegistered = true;
            under20 = isUnder20;
            ageDate = date == null ? "" : date;
            listener.onSuccess();
        }, listener::onFailure);
    }

    public void requestMigrationCode(int type, PaymentListener listener) {
        TestControl.record(CLS, "requestMigrationCode", type, StandIn.listenerName(listener));
        Answer a = Answer.of(CLS, "requestMigrationCode");
        String code = a.text(0, "MIGR-" + type);
        a.post(() -> listener.onSuccess(code), listener::onFailure);
    }

    public void registerMigrationPassword(String password, PaymentListener listener) {
        TestControl.record(CLS, "registerMigrationPassword", password, StandIn.listenerName(listener));
        Answer.of(CLS, "registerMigrationPassword").post(() -> listener.onSuccess(), listener::onFailure);
    }

    /** The six values of a migration check, scripted or defaulted. */
    private static void postMigrationCheck(String method, String seed, PaymentListener listener) {
        Answer a = Answer.of(CLS, method);
        Object[] v = {a.text(0, "token-" + seed), a.text(1, "source-uuid"), a.text(2, "source-xuid"), a.number(3, 100),
                      a.number(4, 20), a.number(5, 120)};
        a.post(() -> listener.onSuccess(v), listener::onFailure);
    }

    public void verifyMigrationCode(String code, String password, PaymentListener listener) {
        TestControl.record(CLS, "verifyMigrationCode", code, password, StandIn.listenerName(listener));
        postMigrationCheck("verifyMigrationCode", code, listener);
    }

    /** Scripted as "a|b|~" (one name per slot, "~" a null element) or "~" (a null array). */
    public String[] getGoogleAccountNames() {
        TestControl.record(CLS, "getGoogleAccountNames");
        if (StandIn.scriptedNull(CLS, "getGoogleAccountNames")) return null;
        String v = StandIn.scripted(CLS, "getGoogleAccountNames", "player@example.test");
        String[] names = v.split("\\|", -1);
        for (int i = 0; i < names.length; i++) {
            if ("~".equals(names[i])) names[i] = null;
        }
        return names;
    }

    public void registerMigrationUserAccount(String first, String second, PaymentListener listener) {
        TestControl.record(CLS, "registerMigrationUserAccount", first, second, StandIn.listenerName(listener));
        Answer.of(CLS, "registerMigrationUserAccount").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public void verifyMigrationUserAccount(String first, String second, PaymentListener listener) {
        TestControl.record(CLS, "verifyMigrationUserAccount", first, second, StandIn.listenerName(listener));
        postMigrationCheck("verifyMigrationUserAccount", first, listener);
    }

    public void requestMigration(MigrationVerifyResult result, PaymentListener listener) {
        TestControl.record(CLS, "requestMigration", result.getMigrationToken(), result.getSourceUuid(), result.getSourceXuid(),
                           StandIn.listenerName(listener));
        Answer.of(CLS, "requestMigration").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public boolean isDeviceChanged() {
        TestControl.record(CLS, "isDeviceChanged");
        return StandIn.scriptedFlag(CLS, "isDeviceChanged", false);
    }

    public void updateUserToken(PaymentListener listener) {
        TestControl.record(CLS, "updateUserToken", StandIn.listenerName(listener));
        Answer.of(CLS, "updateUserToken").post(() -> listener.onSuccess(), listener::onFailure);
    }

    public PaymentError getError(int code) {
        TestControl.record(CLS, "getError", code);
        if (StandIn.scriptedNull(CLS, "getError")) return null;
        return new PaymentError("error " + code, 1, 2);
    }
}
